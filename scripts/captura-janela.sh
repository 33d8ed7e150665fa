#!/usr/bin/env bash
# Starts Quiravel in a virtual X display (Xvfb) and saves a picture of its
# window: scripts/captura-janela.sh [out.png] (default docs/janela.png).
# With QUIRAVEL_ANTES set, runs that command in the display before the capture
# (xdotool typing, say). The program is the one built from the sources as they
# are (built again when they changed), or the one QUIRAVEL_EXE names.
set -euo pipefail
cd "$(dirname "$0")/.."
saida=${1:-docs/janela.png}
exe=${QUIRAVEL_EXE:-}
if [ -z "$exe" ]; then
    source scripts/compilar-alvo.sh
    compilar_alvo Quiravel
    exe=$build/app/Quiravel
fi
mkdir -p "$(dirname "$saida")"

source scripts/xvfb.sh
programa=""
xvfb_pid=""
trap 'kill $programa $xvfb_pid 2>/dev/null || true; rm -rf "${copia:-}"' EXIT
iniciar_xvfb 1024x700x24

# A copy in a folder of its own, with remembered fields to show.
copia=$(mktemp -d)
cp "$exe" "$copia/Quiravel"
printf '[Config]\r\nCredor_Nome=Comércio de Tecidos São João Ltda\r\nCredor_CPF_CNPJ=11.222.333/0001-81\r\nPraca=São Paulo - SP\r\nEmitente_Nome=José da Conceição\r\nEmitente_CPF_CNPJ=111.444.777-35\r\nEmitente_Endereco=Rua das Acácias, 120 - Centro\r\n' >"$copia/quiravel.ini"
DISPLAY=$tela LANG=pt_BR.UTF-8 "$copia/Quiravel" >/dev/null 2>&1 &
programa=$!
janela=$(esperar_janela "^Quiravel ")
# The window is mapped; it is painted once the X server has answered a round
# trip after the program's first paint, which xdotool's activation waits for.
DISPLAY=$tela xdotool windowactivate --sync "$janela" 2>/dev/null || true
if [ -n "${QUIRAVEL_ANTES:-}" ]; then DISPLAY=$tela bash -c "$QUIRAVEL_ANTES"; fi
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
