#!/usr/bin/env bash
# Prints the sample note to a PDF through the program's print job
# (printing/exemplo/) and turns it into the README's picture:
#   scripts/desenhar-exemplo.sh nota    docs/nota.png: the note's part of the page
#   scripts/desenhar-exemplo.sh carne   docs/carne.png: a run of two installments,
#                                       the whole A4 page
#   scripts/desenhar-exemplo.sh recibo  docs/recibo.png: receipts of a partial
#                                       payment and of an installment, the
#                                       whole A4 page
# With no argument, all three. QUIRAVEL_BUILD names an already configured build
# folder; by default the preset's.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/compilar-alvo.sh
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
[ $# -gt 0 ] || set -- nota carne recibo

for exemplo in "$@"; do
    case $exemplo in
    # 150 dpi, the page's top-left 215 × 115 mm: the note with its footer.
    nota) recorte=(-r 150 -x 0 -y 0 -W 1270 -H 680) ;;
    # The whole page at 72 dpi: the two notes and the cut line between them.
    carne) recorte=(-r 72) ;;
    # The whole page at 90 dpi: two receipts, their small print still legible.
    recibo) recorte=(-r 90) ;;
    *)
        echo "uso: scripts/desenhar-exemplo.sh [nota] [carne] [recibo]" >&2
        exit 2
        ;;
    esac
    compilar_alvo "${exemplo}_exemplo"
    QT_QPA_PLATFORM=offscreen "$build/printing/${exemplo}_exemplo" "$pasta/$exemplo.pdf"
    mkdir -p docs
    pdftoppm "${recorte[@]}" -png -singlefile "$pasta/$exemplo.pdf" "docs/$exemplo"
    echo "docs/$exemplo.png"
done
