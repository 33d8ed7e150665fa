#!/usr/bin/env bash
# Installs what is missing (the program's packages and the tests' tools),
# builds Quiravel with its tests and runs the whole suite. With "asan" as argument, builds and runs it under the address and
# undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-default}
scripts/setup.sh scripts/packages.txt scripts/packages-test.txt
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset" -j"$(nproc)"
