#!/usr/bin/env bash
# Builds the fuzz target of the message-catalogue reader with clang (libFuzzer,
# address and undefined-behaviour sanitizers) and runs it for a bounded time.
#   scripts/fuzz-po.sh [seconds]        (default 60)
# The seeds in fuzz/po/corpus stay as they are; what the fuzzer finds goes to
# build/fuzz-po/corpus, a crashing input to build/fuzz-po/.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos=${1:-60}

if ! command -v clang++ >/dev/null 2>&1 ||
    ! compgen -G '/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-*.a' >/dev/null; then
    echo "Instalando clang e libFuzzer"
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        clang libclang-rt-14-dev
fi

saida=build/fuzz-po
CXX=clang++ cmake -S fuzz/po -B "$saida" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$saida" -j2

mkdir -p "$saida/corpus"
cd "$saida"
status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ./fuzz_catalogo_po -max_total_time="$segundos" -max_len=8192 -print_final_stats=1 \
    -dict=../../fuzz/po/po.dict corpus ../../fuzz/po/corpus >fuzz.log 2>&1 || status=$?
execucoes=$(sed -n 's/^stat::number_of_executed_units: *//p' fuzz.log)
if [ "$status" -ne 0 ]; then
    tail -n 40 fuzz.log >&2
    echo "O fuzzer achou uma falha depois de ${execucoes:-?} execuções; veja $saida/fuzz.log" >&2
    exit 1
fi
echo "$execucoes execuções sem falha em $segundos s ($(ls corpus | wc -l) entradas no corpus)"
