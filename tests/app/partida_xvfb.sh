#!/usr/bin/env bash
# Starts the real executable in a virtual X display and, once its window is
# shown, reads which libraries it has mapped: what only printing needs (the
# print server's client library, with the twenty it brings) and Qt's image
# plugins (with libjpeg) are not loaded at start; Qt Widgets is, which shows
# the map read is the program's own.
# Usage: partida_xvfb.sh <executable>
set -euo pipefail
exe=$1
source "$(dirname "$0")/../../scripts/xvfb.sh"
pasta=$(mktemp -d)
programa=""
xvfb_pid=""
trap 'kill $programa $xvfb_pid 2>/dev/null || true; rm -rf "$pasta"' EXIT
iniciar_xvfb 1280x800x24

cp "$exe" "$pasta/Quiravel"
DISPLAY=$tela QT_QPA_PLATFORM=xcb "$pasta/Quiravel" >/dev/null 2>&1 &
programa=$!
esperar_janela "^Quiravel " >/dev/null
mapas=$(cat "/proc/$programa/maps")

falhas=0
# carregada <expected: sim|não> <pattern of the library's path>
carregada() {
    local esperado=$1 padrao=$2 achado=não
    if grep -qE "$padrao" <<<"$mapas"; then
        achado=sim
    fi
    if [ "$achado" != "$esperado" ]; then
        echo "na partida, $padrao carregada: esperava $esperado, achei $achado" >&2
        falhas=$((falhas + 1))
    else
        echo "na partida, $padrao carregada: $achado"
    fi
}
carregada sim '/libQt6Widgets\.so'
carregada não '/libcups\.so'
carregada não '/libgnutls\.so'
carregada não '/libjpeg\.so'
carregada não '/imageformats/'
[ "$falhas" -eq 0 ]
