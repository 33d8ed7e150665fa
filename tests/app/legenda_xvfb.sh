#!/usr/bin/env bash
# Starts the real executable in a virtual X display and reads its caption:
# "Quiravel 1.1.0.1", and "NOTAS 1.1.0.1" for a copy stored under that name.
set -euo pipefail
exe=$1
pasta=$(mktemp -d)
tela=:$((200 + RANDOM % 300))
programa=""
trap 'kill $programa $xvfb 2>/dev/null || true; rm -rf "$pasta"' EXIT
Xvfb "$tela" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do xdpyinfo -display "$tela" >/dev/null 2>&1 && break; sleep 0.1; done

legenda_de() {
    local nome=$1 esperado=$2 achado=""
    mkdir -p "$pasta/$nome"
    cp "$exe" "$pasta/$nome/$nome"
    DISPLAY=$tela QT_QPA_PLATFORM=xcb "$pasta/$nome/$nome" >/dev/null 2>&1 &
    programa=$!
    for _ in $(seq 100); do
        achado=$(DISPLAY=$tela xwininfo -root -tree 2>/dev/null | grep -o "\"$nome [^\"]*\"" | head -n1 || true)
        [ -n "$achado" ] && break
        sleep 0.1
    done
    kill "$programa" 2>/dev/null || true
    wait "$programa" 2>/dev/null || true
    if [ "$achado" != "\"$esperado\"" ]; then
        echo "legenda de $nome: esperava \"$esperado\", achei ${achado:-nada}" >&2
        return 1
    fi
    echo "legenda de $nome: $achado"
}

legenda_de Quiravel "Quiravel 1.1.0.1"
legenda_de NOTAS "NOTAS 1.1.0.1"
