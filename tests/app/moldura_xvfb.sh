#!/usr/bin/env bash
# Starts the real executable in a virtual X display whose work area is shorter
# than the window, under a window manager that draws a caption above the
# client (gerente_molduras). The centring puts the client at the top of the
# work area, so the caption first lands above it; once the frame is known the
# window must move down until the frame's top edge is the work area's.
# Usage: moldura_xvfb.sh <executable> <gerente_molduras>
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
}
trap 'encerrar; rm -rf "$pasta"' EXIT

# caption_no_topo <screen> <top of the work area>
caption_no_topo() {
    local geometria=$1 topo=$2 palavra esquerda cima direita baixo linhas=""
    iniciar_xvfb "$geometria"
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
    # A copy of its own for each screen: a child the last one forked (D-Bus's
    # autolaunch, with no session bus) may still hold the last copy's file.
    local copia=$pasta/$geometria/Quiravel
    mkdir -p "$(dirname "$copia")"
    cp "$exe" "$copia"
    DISPLAY=$tela QT_QPA_PLATFORM=xcb "$copia" >/dev/null 2>&1 &
    programa=$!
    # Each placement of the frame, as the manager reports it, until its top
    # edge is the work area's.
    while read -r -t 60 palavra esquerda cima direita baixo <&4; do
        linhas+=" [$esquerda $cima $direita $baixo]"
        if [ "$cima" -eq "$topo" ]; then
            echo "$geometria, área a partir de $topo: moldura$linhas"
            exec 4<&-
            encerrar
            return 0
        fi
    done
    echo "$geometria, área a partir de $topo: a moldura não chegou ao topo:${linhas:- nenhuma}" >&2
    return 1
}

caption_no_topo 1280x500x24 0
# Below a panel 40 px high, published in _NET_WORKAREA.
caption_no_topo 1280x560x24 40
