# What the Wine checks share (scripts/checar-windows.sh, the tests of the
# installer and the signing in tests/pacote/, the Windows start-up benchmark).
# Source it with raiz (the checkout) set; it sets versao (the program's
# version) and pasta (a scratch folder), then:
#   preparar_wine [--copia]
#       a Wine prefix (QUIRAVEL_WINEPREFIX, or the cache's own, made when
#       missing; with --copia a copy of it in the scratch folder, for a check
#       that installs things), a Brazilian user locale for the programs
#       (brasil) and a virtual X display (tela, xvfb_pid); Wine's crash dialog
#       is turned off. The programs run as the Windows user João, as many
#       Brazilian users are named: Wine takes the user from USER, and gives
#       them C:\users\João (perfil), with %APPDATA% and the rest under it.
#       loja is a folder with accents and spaces on that user's desktop,
#       C:\users\João\Área de Trabalho\Notas da Loja, made empty, where a
#       shop keeps its copy of the program; loja_windows is its Windows path.
#   iniciar_programa TITULO PASTA COMANDO...
#       runs COMANDO in PASTA and waits for the window captioned
#       "TITULO <version>"; sets programa, janela and saida (what it wrote).
#   fechar
#       Alt+F4, then the program must end within a minute, with code 0.
#   clicar X Y, copiar_de X Y, digitar TEXTO
#       as a user does, in the window's client area.
#   executar_linha LINHA
#       runs a Windows command line as it is typed in a batch file, and
#       answers its exit code.
#   esperar_wineserver
#       a minute at most for every Wine process of the prefix to end.
#   encerrar_wine
#       for the caller's EXIT trap: ends the program, the display and the Wine
#       processes, and removes the scratch folder.
#   iniciar_cups
#       a print server of the check's own (scripts/servidor-cups.sh), with
#       one queue, which Wine offers as a Windows printer.
#   escolher_arquivo TITULO CAMINHO, esperar_arquivo CAMINHO
#       in Wine's file dialog captioned TITULO, the Windows path CAMINHO
#       pasted into the name box, and Enter; a minute at most for a file.
#   imprimir_para_arquivo CAMINHO
#       Enter in the program's window, "Para arquivo" ticked in the print
#       dialog, and the file CAMINHO given in the file dialog that asks for
#       it; sets oferecido to the name that dialog offered.
# falha TEXTO ends the check with TEXTO.
source "$raiz/scripts/xvfb.sh"

versao=$(sed -n 's/^project(Quiravel VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")
pasta=$(mktemp -d)
programa=""
xvfb_pid=""
cupsd_pid=""

encerrar_wine() {
    kill $programa $xvfb_pid $cupsd_pid 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    # The desktop folder made in a prefix that outlives the check.
    [ -z "${area:-}" ] || rm -rf "$area"
    rm -rf "$pasta"
}

falha() {
    echo "FALHOU: $*" >&2
    exit 1
}

esperar_wineserver() {
    timeout 60 wineserver -w || falha "os processos do Wine não terminaram em 60 s"
}

preparar_wine() {
    local cache
    cache=$(cmake -P "$raiz/cmake/QtWindows.cmake" | sed -n 2p)
    # A prefix belongs to the user it was made for: its registry names that
    # user's folders (Windows' own file dialog fails in a prefix made for
    # another user), so the prefix for João is one of its own.
    export WINEPREFIX=${QUIRAVEL_WINEPREFIX:-$cache/wine-joao}
    if [ "${1:-}" = --copia ]; then
        if [ -d "$WINEPREFIX" ]; then
            cp -a "$WINEPREFIX" "$pasta/wine"
        fi
        WINEPREFIX=$pasta/wine
    fi
    # The Windows user, whose name has an accent.
    export USER=João LOGNAME=João
    # QUIRAVEL_WINEDEBUG turns on Wine's own channels (+loaddll,+seh...) when a
    # fault needs them; their lines go to the programs' output.
    export WINEDEBUG=${QUIRAVEL_WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
    # Wine takes the Windows user locale from the Unix one. The machine need
    # not have pt_BR generated: it is compiled here into the scratch folder.
    mkdir -p "$pasta/locale"
    localedef -i pt_BR -f UTF-8 "$pasta/locale/pt_BR.UTF-8" 2>/dev/null ||
        [ -f "$pasta/locale/pt_BR.UTF-8/LC_CTYPE" ] || falha "não foi possível compilar o local pt_BR"
    brasil=(env LOCPATH="$pasta/locale" LANG=pt_BR.UTF-8 LC_ALL=pt_BR.UTF-8)
    iniciar_xvfb 1280x800x24
    export DISPLAY=$tela
    [ -d "$WINEPREFIX" ] || "${brasil[@]}" wineboot -i >/dev/null 2>&1
    # A program that crashes gets Wine's debugger, which by default shows a
    # dialog and holds the process until someone closes it: the check would
    # wait forever. Without the dialog the debugger writes what it can to the
    # program's output and ends the process.
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
        >/dev/null 2>&1
    esperar_wineserver
    perfil=$WINEPREFIX/drive_c/users/$USER
    [ -d "$perfil" ] || falha "o Wine não fez a pasta do usuário $USER: $(ls "$WINEPREFIX/drive_c/users")"
    area=$perfil/Área\ de\ Trabalho
    rm -rf "$area"
    loja=$area/Notas\ da\ Loja
    loja_windows="C:\\users\\$USER\\Área de Trabalho\\Notas da Loja"
    mkdir -p "$loja"
    local casa
    casa=$("${brasil[@]}" wine cmd /c 'echo %USERNAME% %USERPROFILE% %APPDATA%' 2>/dev/null |
        tr -d '\r' | iconv -f CP1252 -t UTF-8)
    [ "$casa" = "João C:\users\João C:\users\João\AppData\Roaming" ] ||
        falha "o usuário do Windows não é João: \"$casa\""
}

iniciar_programa() {
    local titulo=$1 onde=$2
    shift 2
    saida=$pasta/$titulo.saida
    (cd "$onde" && exec "${brasil[@]}" "$@" >"$saida" 2>&1) &
    programa=$!
    janela=$(esperar_janela "^$titulo $versao\$" 120) || falha "a janela \"$titulo $versao\" não apareceu"
    xdotool windowfocus --sync "$janela" >/dev/null 2>&1 || true
}

# A crash on the way out fails the check with what the program wrote.
fechar() {
    local codigo=0 fim=$((SECONDS + 60))
    xdotool windowfocus --sync "$janela" key --clearmodifiers alt+F4
    while kill -0 "$programa" 2>/dev/null && [ "$SECONDS" -lt "$fim" ]; do
        sleep 0.2
    done
    kill -0 "$programa" 2>/dev/null && falha "o programa não terminou em 60 s depois de Alt+F4"
    wait "$programa" || codigo=$?
    programa=""
    [ "$codigo" = 0 ] || falha "o programa terminou com o código $codigo ao fechar:
$(tail -c 20000 "$saida")"
    esperar_wineserver
}

# The flags of NSIS are read from the raw line: a folder after /D= or _?= goes
# unquoted, spaces and all, as the last argument, where Wine would quote an
# argument with spaces.
executar_linha() {
    printf '@%s\r\n@exit /b %%errorlevel%%\r\n' "$1" >"$pasta/comando.bat"
    "${brasil[@]}" timeout 120 wine cmd /c "$(winepath -w "$pasta/comando.bat")" \
        >>"$pasta/comandos.saida" 2>&1
}

clicar() {
    xdotool mousemove --window "$janela" "$1" "$2" click 1
}

# What the control under (x, y) holds, selected and copied.
copiar_de() {
    clicar "$1" "$2"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    xclip -o -selection clipboard 2>/dev/null || true
}

digitar() {
    xdotool type --delay 30 "$1"
}

# A click in the file name box of Wine's file dialog <id>, at the foot of it.
clicar_nome_arquivo() {
    local WIDTH HEIGHT X Y SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --window "$1" $((WIDTH * 57 / 100)) $((HEIGHT - 41)) click 1
}

# In the file dialog captioned TITLE, the file PATH (a Windows path), pasted
# as a user may paste it into the name box, and Enter.
escolher_arquivo() {
    local caixa
    caixa=$(esperar_janela "$1" 60) || falha "o diálogo \"$1\" não apareceu"
    printf '%s' "$2" | xclip -selection clipboard
    clicar_nome_arquivo "$caixa"
    # Wine's edit box knows no Ctrl+A: the whole name is selected from its start.
    xdotool windowfocus --sync "$caixa" key --clearmodifiers Home shift+End ctrl+v Return
}

# Waits (a minute at most) for the file PATH to exist.
esperar_arquivo() {
    for _ in $(seq 300); do
        [ -s "$1" ] && return 0
        sleep 0.2
    done
    falha "o arquivo não apareceu: $1"
}

iniciar_cups() {
    local servidor=$pasta/cups
    chmod 755 "$pasta" # the server's filters run as another user
    "$raiz/scripts/servidor-cups.sh" "$servidor" >/dev/null 2>&1 &
    cupsd_pid=$!
    export CUPS_SERVER=$servidor/cups.sock
    for _ in $(seq 300); do
        lpstat -r 2>/dev/null | grep -q "is running" && break
        sleep 0.1
    done
    lpstat -r 2>/dev/null | grep -q "is running" || falha "o servidor de impressão de teste não começou"
}

imprimir_para_arquivo() {
    local dialogo caixa
    xdotool windowfocus --sync "$janela" key --clearmodifiers Return
    dialogo=$(esperar_janela "^(Imprimir|Print)\$" 60) || falha "o diálogo de impressão não apareceu"
    # The "Para arquivo" box, at the right of the printer's name.
    xdotool mousemove --window "$dialogo" 287 66 click 1
    xdotool windowfocus --sync "$dialogo" key --clearmodifiers Return
    caixa=$(esperar_janela "^Imprimir para arquivo\$" 60) || falha "\"Para arquivo\" não pediu o arquivo"
    oferecido=""
    clicar_nome_arquivo "$caixa"
    for _ in $(seq 50); do
        xdotool windowfocus --sync "$caixa" key --clearmodifiers Home shift+End ctrl+c 2>/dev/null || true
        oferecido=$(xclip -o -selection clipboard 2>/dev/null || true)
        case $oferecido in *.pdf) break ;; esac
        sleep 0.2
    done
    escolher_arquivo "^Imprimir para arquivo\$" "$1"
}
