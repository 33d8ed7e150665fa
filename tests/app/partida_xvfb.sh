#!/usr/bin/env bash
# Starts the real executable in a virtual X display and, once its window is
# shown, reads which libraries it has mapped: what only printing needs (the
# print server's client library, with the twenty it brings), the register's
# code with Qt SQL and SQLite, and Qt's image plugins (with libjpeg) are not
# loaded at start; Qt Widgets is, which shows the map read is the program's
# own. Then it opens the window of the issued notes over a register of
# sample notes: the register's module beside the program is loaded then, with
# Qt SQL and its SQLite driver, and the window comes up. A copy without the
# module says that the register cannot be opened, and goes on.
# Usage: partida_xvfb.sh <executable> <the register's module> <registro_exemplo>
set -euo pipefail
exe=$1
modulo=$2
exemplo=$3
source "$(dirname "$0")/../../scripts/xvfb.sh"
pasta=$(mktemp -d)
programa=""
xvfb_pid=""
trap 'kill $programa $xvfb_pid 2>/dev/null || true; rm -rf "$pasta"' EXIT
iniciar_xvfb 1280x800x24

cp "$exe" "$pasta/Quiravel"
cp "$modulo" "$pasta/"
"$exemplo" "$pasta/quiravel.db"
DISPLAY=$tela QT_QPA_PLATFORM=xcb LANG=pt_BR.UTF-8 "$pasta/Quiravel" >/dev/null 2>&1 &
programa=$!
principal=$(esperar_janela "^Quiravel ")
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
carregada não '/libQt6Sql\.so'
carregada não '/libsqlite3\.so'
carregada não "/$(basename "$modulo")"

DISPLAY=$tela xdotool windowactivate --sync "$principal" 2>/dev/null || true
DISPLAY=$tela xdotool key alt+n
esperar_janela "^Notas emitidas$" >/dev/null
mapas=$(cat "/proc/$programa/maps")
carregada sim "$pasta/$(basename "$modulo")"
carregada sim '/libQt6Sql\.so'
carregada sim '/libsqlite3\.so'
carregada sim '/sqldrivers/libqsqlite\.so'
kill $programa
wait $programa 2>/dev/null || true

# Without the module: the notes window is not opened, and the program says why
# in a message over its window, which stays.
rm "$pasta/$(basename "$modulo")"
DISPLAY=$tela QT_QPA_PLATFORM=xcb LANG=pt_BR.UTF-8 "$pasta/Quiravel" >/dev/null 2>&1 &
programa=$!
principal=$(esperar_janela "^Quiravel ")
DISPLAY=$tela xdotool windowactivate --sync "$principal" 2>/dev/null || true
DISPLAY=$tela xdotool key alt+n
esperar_janela "^Quiravel$" >/dev/null
if DISPLAY=$tela xdotool search --onlyvisible --name "^Notas emitidas$" >/dev/null 2>&1; then
    echo "sem o módulo, a janela das notas abriu" >&2
    falhas=$((falhas + 1))
fi
kill -0 $programa || { echo "sem o módulo, o programa terminou" >&2; falhas=$((falhas + 1)); }
[ "$falhas" -eq 0 ]
