#!/usr/bin/env bash
# Builds Quiravel.exe for 64-bit Windows on this Debian machine, checks it
# under Wine in a virtual display and packs it into
# dist/Quiravel-<version>-win64.zip. Installs what is missing; the first run
# also builds Qt for Windows once (scripts/qt-windows.sh, about an hour on two
# cores), which later runs reuse.
set -euo pipefail
cd "$(dirname "$0")"
# The Wine checks use the tests' tools too (Xvfb, xdotool, the CUPS server).
scripts/setup.sh scripts/packages.txt scripts/packages-test.txt scripts/packages-windows.txt
# The packages are there: qt-windows.sh need not look again.
QUIRAVEL_PACOTES_PRONTOS=1 scripts/qt-windows.sh >/dev/null

# The preset finds that Qt itself (cmake/QtWindows.cmake).
cmake --preset windows >/dev/null
cmake --build --preset windows --target Quiravel
exe=build/windows/app/Quiravel.exe

scripts/checar-windows.sh "$exe"

versao=$(sed -n 's/^project(Quiravel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
zip=dist/Quiravel-$versao-win64.zip
mkdir -p dist
rm -f "$zip"
zip -q -j -X "$zip" "$exe"
echo "$zip"
