#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour
# sanitizers) and runs one of them for a bounded time:
#   scripts/fuzz.sh ini [seconds [workers]]   the settings file (read, write, read back)
#   scripts/fuzz.sh po [seconds [workers]]    the message-catalogue reader
#   scripts/fuzz.sh registro [seconds [workers]]
#                                             the check of a backup offered for
#                                             restoring (any bytes as a database file)
#   scripts/fuzz.sh pendentes [seconds [workers]]
#                                             the reader of the file of kept jobs
# Seconds default to 60, workers to 1; with more, that many fuzzer processes
# run side by side on the same corpus (one per core) and the inputs of all are
# counted. The seeds in fuzz/<target>/corpus stay as they are; what the
# fuzzer finds goes to build/fuzz/<target>/corpus, a crashing input to
# build/fuzz/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
alvo=${1:?"uso: scripts/fuzz.sh ini|po|registro|pendentes [segundos [processos]]"}
segundos=${2:-60}
processos=${3:-1}
case "$alvo" in
# Settings files: every branch of the reader and writer is reached by inputs of
# a few hundred bytes (longer ones only repeat loops), and short inputs run
# about twice as fast.
ini) programa=fuzz_arquivo_ini opcoes=(-max_len=1024) ;;
po) programa=fuzz_catalogo_po opcoes=(-max_len=8192 -dict=../../../fuzz/po/po.dict) ;;
# Backups: the seeds are small registers the program wrote (512-byte pages);
# an input is a whole file, so inputs may be as long as the seeds and more.
registro) programa=fuzz_copia_registro opcoes=(-max_len=65536) ;;
# Kept jobs: the seeds are a file of one note and one of a note and a carnê
# of three; a file of a few jobs is a few kilobytes.
pendentes) programa=fuzz_pendentes opcoes=(-max_len=8192) ;;
*) echo "alvo desconhecido: $alvo (ini, po, registro ou pendentes)" >&2; exit 2 ;;
esac

scripts/setup.sh scripts/packages.txt scripts/packages-fuzz.txt

CXX=clang++ cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/fuzz -j2 --target "$programa"

saida=build/fuzz/$alvo
mkdir -p "$saida/corpus"
cd "$saida"
status=0
rm -f fuzz-*.log
paralelo=()
registros=(fuzz.log)
if [ "$processos" -gt 1 ]; then
    # Each process writes fuzz-<n>.log and picks up what the others add to
    # the corpus.
    paralelo=(-jobs="$processos" -workers="$processos")
fi
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ../$programa -max_total_time="$segundos" "${opcoes[@]}" "${paralelo[@]}" -print_final_stats=1 \
    corpus "../../../fuzz/$alvo/corpus" >fuzz.log 2>&1 || status=$?
[ "$processos" -le 1 ] || registros=(fuzz-*.log)
execucoes=$(cat "${registros[@]}" | sed -n 's/^stat::number_of_executed_units: *//p' |
    awk '{ soma += $1 } END { print soma + 0 }')
if [ "$status" -ne 0 ]; then
    for registro in "${registros[@]}"; do
        tail -n 40 "$registro" >&2
    done
    echo "O fuzzer achou uma falha depois de ${execucoes:-?} execuções; veja $saida/${registros[*]}" >&2
    exit 1
fi
echo "$execucoes execuções sem falha em $segundos s com $processos processo(s) ($(ls corpus | wc -l) entradas no corpus)"
