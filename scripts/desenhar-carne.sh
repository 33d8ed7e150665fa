#!/usr/bin/env bash
# Prints the sample note as a run of two installments to a PDF through the
# program's print job and turns the whole page into docs/carne.png for the README.
set -euo pipefail
cd "$(dirname "$0")/.."
# QUIRAVEL_BUILD names an already configured build folder; by default the preset's.
build=${QUIRAVEL_BUILD:-build/default}
if [ ! -f "$build/build.ninja" ]; then
    cmake --preset default >/dev/null
fi
cmake --build "$build" --target carne_exemplo
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
QT_QPA_PLATFORM=offscreen "$build/printing/carne_exemplo" "$pasta/carne.pdf"
mkdir -p docs
# The whole A4 page at 72 dpi: the two notes and the cut line between them.
pdftoppm -r 72 -png -singlefile "$pasta/carne.pdf" docs/carne
echo "docs/carne.png"
