#!/usr/bin/env bash
# Start-up benchmark: Quiravel and a bare Qt window, each started 100 times in
# a virtual X display, timed to the mapping of the first window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target bench_partida
tela=:$((90 + RANDOM % 100))
Xvfb "$tela" -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$tela" >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$tela LANG=pt_BR.UTF-8 build/default/bench/app/bench_partida "$@"
