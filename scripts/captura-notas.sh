#!/usr/bin/env bash
# Starts Quiravel in a virtual X display (Xvfb) beside a register of sample
# notes (app/exemplo/registro_exemplo.cpp), opens the window "Notas emitidas"
# with its button and saves a picture of it:
# scripts/captura-notas.sh [out.png] (default docs/notas.png).
set -euo pipefail
cd "$(dirname "$0")/.."
saida=${1:-docs/notas.png}
source scripts/compilar-alvo.sh
compilar_alvo Quiravel
compilar_alvo registro_exemplo
mkdir -p "$(dirname "$saida")"

source scripts/xvfb.sh
programa=""
xvfb_pid=""
trap 'kill $programa $xvfb_pid 2>/dev/null || true; rm -rf "${copia:-}"' EXIT
iniciar_xvfb 1280x800x24

# A copy in a folder of its own, with its register of notes.
copia=$(mktemp -d)
cp "$build/app/Quiravel" "$build/app/quiravel-registro-sqlite.so" "$copia/"
"$build/app/registro_exemplo" "$copia/quiravel.db"
DISPLAY=$tela LANG=pt_BR.UTF-8 "$copia/Quiravel" >/dev/null 2>&1 &
programa=$!
principal=$(esperar_janela "^Quiravel ")
DISPLAY=$tela xdotool windowactivate --sync "$principal" 2>/dev/null || true
DISPLAY=$tela xdotool key alt+n
janela=$(esperar_janela "^Notas emitidas$")
DISPLAY=$tela xdotool windowactivate --sync "$janela" 2>/dev/null || true
# Captured once two pictures in a row agree: the window has finished painting.
anterior=""
for _ in $(seq 100); do
    DISPLAY=$tela xwd -silent -id "$janela" >"$copia/janela.xwd"
    atual=$(md5sum <"$copia/janela.xwd")
    [ "$atual" = "$anterior" ] && break
    anterior=$atual
    sleep 0.1
done
convert "xwd:$copia/janela.xwd" "$saida"
echo "$saida"
