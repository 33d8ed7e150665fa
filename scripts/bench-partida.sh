#!/usr/bin/env bash
# Start-up benchmark: Quiravel and a bare Qt window, each started 100 times in
# a virtual X display, timed to the mapping of the first window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh scripts/packages.txt scripts/packages-test.txt
cmake --preset default >/dev/null
cmake --build --preset default --target bench_partida
source scripts/xvfb.sh
xvfb_pid=""
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
iniciar_xvfb 1280x800x24
DISPLAY=$tela LANG=pt_BR.UTF-8 build/default/bench/app/bench_partida "$@"
