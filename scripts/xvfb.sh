# A virtual X display for the scripts and tests that show the real window.
# Source it, then:
#   iniciar_xvfb 1280x800x24
#       starts Xvfb on a free display that the server picks itself
#       (-displayfd) and returns once the server says it is ready; sets
#       tela (":N") and xvfb_pid. Stop it with: kill "$xvfb_pid".
#   esperar_janela REGEX [SEGUNDOS]
#       waits until a window whose caption matches REGEX is shown on $tela
#       (60 s at most) and prints its id.
# Both wait for the event itself (the server's word; the window, looked for
# again every 0.2 s), never for a fixed time, so a busy machine only makes
# them slower.

iniciar_xvfb() {
    local geometria=$1 fifo numero=""
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$geometria" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    read -r -t 60 numero <"$fifo" || true
    rm -f "$fifo"
    if [ -z "$numero" ]; then
        echo "o Xvfb não ficou pronto" >&2
        return 1
    fi
    tela=:$numero
}

esperar_janela() {
    local padrao=$1 segundos=${2:-60} janela="" fim
    fim=$((SECONDS + segundos))
    # One search at a time: a window that vanishes while xdotool looks at it
    # ends that search with an X error, and the next one looks again.
    while [ -z "$janela" ] && [ "$SECONDS" -lt "$fim" ]; do
        janela=$(DISPLAY=$tela xdotool search --onlyvisible --name "$padrao" 2>/dev/null |
            head -n1) || true
        [ -n "$janela" ] || sleep 0.2
    done
    if [ -z "$janela" ]; then
        echo "nenhuma janela \"$padrao\" apareceu em $segundos s" >&2
        return 1
    fi
    echo "$janela"
}
