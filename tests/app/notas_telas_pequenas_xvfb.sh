#!/usr/bin/env bash
# Starts the real executable under a window manager that frames it
# (gerente_molduras) on screens of several sizes and scales, opens the window
# "Notas emitidas" with its keys (Alt+N) and checks that its frame ends
# inside the work area, and that where the designed window fits it keeps its
# designed client size, 920 x 540.
# Usage: notas_telas_pequenas_xvfb.sh <executable> <gerente_molduras> <the register's module>
set -euo pipefail
exe=$1
gerente=$2
modulo=$3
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
cp "$modulo" "$pasta/Quiravel/"

# na_tela <WxH> <top of the work area> <QT_SCALE_FACTOR> <expected client WxH or "">
na_tela() {
    local geometria=$1 topo=$2 escala=$3 cliente=$4 largura altura fim
    local principal janela x y l a esquerda cima direita baixo
    largura=${geometria%x*}
    altura=${geometria#*x}
    iniciar_xvfb "${geometria}x24"
    : >"$pasta/gerente.txt"
    DISPLAY=$tela "$gerente" "$topo" >"$pasta/gerente.txt" &
    gerente_pid=$!
    fim=$((SECONDS + 60))
    until grep -q '^pronto$' "$pasta/gerente.txt"; do
        if [ "$SECONDS" -ge "$fim" ] || ! kill -0 "$gerente_pid" 2>/dev/null; then
            echo "o gerente de janelas não começou" >&2
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=$tela QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$escala LANG=pt_BR.UTF-8 \
        "$pasta/Quiravel/Quiravel" >/dev/null 2>&1 &
    programa=$!
    principal=$(esperar_janela "^Quiravel ")
    DISPLAY=$tela xdotool windowactivate --sync "$principal" 2>/dev/null || true
    DISPLAY=$tela xdotool key alt+n
    janela=$(esperar_janela "^Notas emitidas$")
    # The client as the X server has it, framed: the frame is the manager's
    # 4 px border around it and its 23 px caption above. Read again until it
    # lies inside the area (the program moves it once it knows its frame).
    local quem="$geometria, área a partir de $topo, escala $escala" dentro="" linhas=""
    fim=$((SECONDS + 60))
    while [ -z "$dentro" ] && [ "$SECONDS" -lt "$fim" ]; do
        read -r x y l a < <(DISPLAY=$tela xwininfo -id "$janela" | awk '
            /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
            /Width:/ { l = $2 } /Height:/ { a = $2 } END { print x, y, l, a }')
        esquerda=$((x - 4)) cima=$((y - 23)) direita=$((x + l + 4)) baixo=$((y + a + 4))
        if [ "$esquerda" -ge 0 ] && [ "$cima" -ge "$topo" ] && [ "$direita" -le "$largura" ] &&
            [ "$baixo" -le "$altura" ]; then
            dentro=sim
        else
            linhas=" [$esquerda $cima $direita $baixo]"
            sleep 0.2
        fi
    done
    if [ -z "$dentro" ]; then
        echo "$quem: a moldura passa da área:$linhas" >&2
        return 1
    fi
    if [ -n "$cliente" ] && [ "${l}x${a}" != "$cliente" ]; then
        echo "$quem: a janela tem ${l}x${a}, e não $cliente" >&2
        return 1
    fi
    echo "$quem: janela ${l}x${a}, moldura [$esquerda $cima $direita $baixo]"
    encerrar
}

# Where it fits, the window is as designed.
na_tela 1920x1080 0 1 920x540
# A 1280-pixel screen at 144 dpi (scale 1.5), and smaller ones.
na_tela 1280x800 0 1.5 ""
na_tela 1280x1024 0 1.5 ""
na_tela 800x480 0 1 ""
na_tela 1024x600 0 1.5 ""
na_tela 1280x800 0 2 ""
# Below a panel 40 px high, published in _NET_WORKAREA.
na_tela 1024x600 40 1 ""
