#!/usr/bin/env bash
# Starts the real executable in a virtual X display and reads its caption:
# "Quiravel <version>", and "NOTAS <version>" for a copy stored under that name.
# The program reads no command line: started with Qt's own options, it still
# opens its window on the X display, with the same caption.
# Usage: legenda_xvfb.sh <executable> <version>
set -euo pipefail
exe=$1
versao=$2
source "$(dirname "$0")/../../scripts/xvfb.sh"
pasta=$(mktemp -d)
programa=""
xvfb_pid=""
trap 'kill $programa $xvfb_pid 2>/dev/null || true; rm -rf "$pasta"' EXIT
iniciar_xvfb 1280x800x24

# legenda_de <file name> <expected caption> [arguments of the program...]
legenda_de() {
    local nome=$1 esperado=$2 janela achado=""
    shift 2
    local quem="$nome${*:+ $*}"
    mkdir -p "$pasta/$nome"
    cp "$exe" "$pasta/$nome/$nome"
    DISPLAY=$tela QT_QPA_PLATFORM=xcb "$pasta/$nome/$nome" "$@" >/dev/null 2>&1 &
    programa=$!
    if janela=$(esperar_janela "^$nome "); then
        achado=$(DISPLAY=$tela xdotool getwindowname "$janela")
    fi
    kill "$programa" 2>/dev/null || true
    wait "$programa" 2>/dev/null || true
    if [ "$achado" != "$esperado" ]; then
        echo "legenda de $quem: esperava \"$esperado\", achei \"${achado:-nada}\"" >&2
        return 1
    fi
    echo "legenda de $quem: \"$achado\""
}

legenda_de Quiravel "Quiravel $versao"
legenda_de NOTAS "NOTAS $versao"
# Honoured, -platform offscreen would keep the window off the X display.
legenda_de Quiravel "Quiravel $versao" -platform offscreen -style windows -reverse \
    -qwindowtitle OUTRO
