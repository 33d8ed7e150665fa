#!/usr/bin/env bash
# Starts Quiravel in a virtual X display (Xvfb) and saves a picture of its
# window: scripts/captura-janela.sh [out.png] (default docs/janela.png).
# With QUIRAVEL_ANTES set, runs that command in the display before the capture
# (xdotool typing, say).
set -euo pipefail
cd "$(dirname "$0")/.."
saida=${1:-docs/janela.png}
exe=${QUIRAVEL_EXE:-build/default/app/Quiravel}
mkdir -p "$(dirname "$saida")"
[ -x "$exe" ] || { cmake --preset default >/dev/null && cmake --build --preset default --target Quiravel; }

tela=:$((90 + RANDOM % 100))
Xvfb "$tela" -screen 0 1024x700x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
programa=""
trap 'kill $programa $xvfb 2>/dev/null || true; rm -rf "${copia:-}"' EXIT
for _ in $(seq 50); do xdpyinfo -display "$tela" >/dev/null 2>&1 && break; sleep 0.1; done

# A copy in a folder of its own, with remembered fields to show.
copia=$(mktemp -d)
cp "$exe" "$copia/Quiravel"
printf '[Config]\r\nCredor_Nome=Comércio de Tecidos São João Ltda\r\nCredor_CPF_CNPJ=11.222.333/0001-81\r\nPraca=São Paulo - SP\r\nEmitente_Nome=José da Conceição\r\nEmitente_CPF_CNPJ=111.444.777-35\r\nEmitente_Endereco=Rua das Acácias, 120 - Centro\r\n' >"$copia/quiravel.ini"
DISPLAY=$tela LANG=pt_BR.UTF-8 "$copia/Quiravel" >/dev/null 2>&1 &
programa=$!
janela=""
for _ in $(seq 100); do
    janela=$(DISPLAY=$tela xwininfo -root -tree 2>/dev/null | awk '/"Quiravel /{print $1; exit}')
    [ -n "$janela" ] && break
    sleep 0.1
done
[ -n "$janela" ] || { echo "a janela do Quiravel não apareceu" >&2; exit 1; }
sleep 0.5
if [ -n "${QUIRAVEL_ANTES:-}" ]; then DISPLAY=$tela bash -c "$QUIRAVEL_ANTES"; sleep 0.3; fi
DISPLAY=$tela xwd -silent -id "$janela" | convert xwd:- "$saida"
echo "$saida"
