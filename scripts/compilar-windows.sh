#!/usr/bin/env bash
# Builds Quiravel.exe for 64-bit Windows, build/windows/app/Quiravel.exe, for
# ./windows.sh and the Windows start-up benchmark. Installs what is missing,
# the Wine checks' tools too (Xvfb, xdotool, the CUPS server); the first run
# also builds Qt for Windows once (scripts/qt-windows.sh, about an hour on two
# cores), which later runs reuse.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh scripts/packages.txt scripts/packages-test.txt scripts/packages-windows.txt
# The packages are there: qt-windows.sh need not look again.
QUIRAVEL_PACOTES_PRONTOS=1 scripts/qt-windows.sh >/dev/null
# The preset finds that Qt itself (cmake/QtWindows.cmake).
cmake --preset windows >/dev/null
cmake --build --preset windows --target Quiravel
