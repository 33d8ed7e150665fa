#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs one of them for a bounded time:
#   scripts/fuzz.sh ini [seconds]   the settings file (read, write, read back)
#   scripts/fuzz.sh po [seconds]    the message-catalogue reader
# Seconds default to 60. The seeds in fuzz/<target>/corpus stay as they are;
# what the fuzzer finds goes to build/fuzz/<target>/corpus, a crashing input
# to build/fuzz/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
alvo=${1:?"uso: scripts/fuzz.sh ini|po [segundos]"}
segundos=${2:-60}
case "$alvo" in
ini) programa=fuzz_arquivo_ini opcoes=(-max_len=4096) ;;
po) programa=fuzz_catalogo_po opcoes=(-max_len=8192 -dict=../../../fuzz/po/po.dict) ;;
*) echo "alvo desconhecido: $alvo (ini ou po)" >&2; exit 2 ;;
esac

if ! command -v clang++ >/dev/null 2>&1 ||
    ! compgen -G '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a' >/dev/null; then
    echo "Instalando clang e libFuzzer"
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        clang libclang-rt-14-dev
fi

CXX=clang++ cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j2 --target "$programa"

saida=build/fuzz/$alvo
mkdir -p "$saida/corpus"
cd "$saida"
status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ../$programa -max_total_time="$segundos" "${opcoes[@]}" -print_final_stats=1 \
    corpus "../../../fuzz/$alvo/corpus" >fuzz.log 2>&1 || status=$?
execucoes=$(sed -n 's/^stat::number_of_executed_units: *//p' fuzz.log)
if [ "$status" -ne 0 ]; then
    tail -n 40 fuzz.log >&2
    echo "O fuzzer achou uma falha depois de ${execucoes:-?} execuções; veja $saida/fuzz.log" >&2
    exit 1
fi
echo "$execucoes execuções sem falha em $segundos s ($(ls corpus | wc -l) entradas no corpus)"
