#!/usr/bin/env bash
# Starts the real executable under a window manager that frames it
# (gerente_molduras) on screens of several sizes and scales. On each, the
# window's frame must end inside the work area, the window must keep a fixed
# size (minimum and maximum alike, so that no window manager offers to
# maximise it), and where the designed window fits it keeps its designed
# client size, 600 x 521.
# Usage: telas_pequenas_xvfb.sh <executable> <gerente_molduras>
set -euo pipefail
exe=$1
gerente=$2
source "$(dirname "$0")/../../scripts/xvfb.sh"
pasta=$(mktemp -d)
programa=""
gerente_pid=""
xvfb_pid=""
encerrar() {
    kill $programa $gerente_pid $xvfb_pid 2>/dev/null || true
    wait $programa $gerente_pid $xvfb_pid 2>/dev/null || true
    programa="" gerente_pid="" xvfb_pid=""
}
trap 'encerrar; rm -rf "$pasta"' EXIT
mkdir -p "$pasta/Quiravel"
cp "$exe" "$pasta/Quiravel/Quiravel"

# na_tela <WxH> <top of the work area> <QT_SCALE_FACTOR> <expected client WxH or "">
na_tela() {
    local geometria=$1 topo=$2 escala=$3 cliente=$4 largura altura palavra
    local esquerda cima direita baixo linhas="" dentro="" janela tamanho dicas
    largura=${geometria%x*}
    altura=${geometria#*x}
    iniciar_xvfb "${geometria}x24"
    mkfifo "$pasta/gerente"
    DISPLAY=$tela "$gerente" "$topo" >"$pasta/gerente" &
    gerente_pid=$!
    exec 4<"$pasta/gerente"
    rm -f "$pasta/gerente"
    read -r -t 60 palavra <&4 || true
    if [ "${palavra:-}" != pronto ]; then
        echo "o gerente de janelas não começou" >&2
        return 1
    fi
    DISPLAY=$tela QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$escala "$pasta/Quiravel/Quiravel" \
        >/dev/null 2>&1 &
    programa=$!
    # Each placement of the frame, as the manager reports it, until one lies
    # inside the work area.
    while [ -z "$dentro" ] && read -r -t 60 palavra esquerda cima direita baixo <&4; do
        linhas+=" [$esquerda $cima $direita $baixo]"
        if [ "$esquerda" -ge 0 ] && [ "$cima" -ge "$topo" ] && [ "$direita" -le "$largura" ] &&
            [ "$baixo" -le "$altura" ]; then
            dentro=sim
        fi
    done
    exec 4<&-
    local quem="$geometria, área a partir de $topo, escala $escala"
    if [ -z "$dentro" ]; then
        echo "$quem: a moldura não coube na área:${linhas:- nenhuma}" >&2
        return 1
    fi
    janela=$(esperar_janela "^Quiravel ")
    tamanho=$(DISPLAY=$tela xwininfo -id "$janela" |
        awk '/Width:/ { l = $2 } /Height:/ { a = $2 } END { print l "x" a }')
    dicas=$(DISPLAY=$tela xprop -id "$janela" WM_NORMAL_HINTS)
    if [ -n "$cliente" ] && [ "$tamanho" != "$cliente" ]; then
        echo "$quem: a janela tem $tamanho, e não $cliente" >&2
        return 1
    fi
    if ! grep -q "program specified minimum size: ${tamanho/x/ by }" <<<"$dicas" ||
        ! grep -q "program specified maximum size: ${tamanho/x/ by }" <<<"$dicas"; then
        echo "$quem: a janela de $tamanho não tem tamanho fixo: $dicas" >&2
        return 1
    fi
    echo "$quem: janela $tamanho, moldura$linhas"
    encerrar
}

# Where it fits, the window is as designed.
na_tela 1280x800 0 1 600x521
# Where it does not, it fits in the work area.
na_tela 800x480 0 1 ""
na_tela 1024x600 0 1.25 ""
na_tela 1024x600 0 1.5 ""
na_tela 1280x800 0 2 ""
# Below a panel 40 px high, published in _NET_WORKAREA.
na_tela 1024x600 40 1 ""
