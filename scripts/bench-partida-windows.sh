#!/usr/bin/env bash
# Start-up benchmark of the Windows program under Wine: Quiravel.exe and a
# plain MinGW program with one empty window (bench/windows/janela_vazia.c),
# each started 20 times in a virtual X display with a Wine server already up;
# the time to the window and the memory the process holds once it is idle.
# Builds what it needs, Qt for Windows too the first time (./windows.sh).
# Options after the script's name go to the benchmark (--benchmark_...).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/compilar-windows.sh
cmake --preset default >/dev/null
cmake --build --preset default --target bench_partida_wine
vazia=build/windows/bench/janela_vazia.exe
mkdir -p "$(dirname "$vazia")"
x86_64-w64-mingw32-gcc-posix -O2 -s -municode -mwindows bench/windows/janela_vazia.c -o "$vazia"

raiz=$PWD
source scripts/wine-comum.sh
trap encerrar_wine EXIT
preparar_wine
# The server and the desktop process stay up between the starts.
wineserver -p
wine cmd /c exit 0 >/dev/null 2>&1
build/default/bench/app/bench_partida_wine build/windows/app/Quiravel.exe "$vazia" "$@"
