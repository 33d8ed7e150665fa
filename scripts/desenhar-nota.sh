#!/usr/bin/env bash
# Prints a filled-in sample note to a PDF through the program's print job and
# turns the note's part of the page into docs/nota.png for the README.
set -euo pipefail
cd "$(dirname "$0")/.."
# QUIRAVEL_BUILD names an already configured build folder; by default the preset's.
build=${QUIRAVEL_BUILD:-build/default}
if [ ! -f "$build/build.ninja" ]; then
    cmake --preset default >/dev/null
fi
cmake --build "$build" --target nota_exemplo
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
QT_QPA_PLATFORM=offscreen "$build/printing/nota_exemplo" "$pasta/nota.pdf"
mkdir -p docs
# 150 dpi, the page's top-left 215 × 115 mm: the note with its footer.
pdftoppm -r 150 -png -x 0 -y 0 -W 1270 -H 680 -singlefile "$pasta/nota.pdf" docs/nota
echo "docs/nota.png"
