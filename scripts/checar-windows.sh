#!/usr/bin/env bash
# Checks Quiravel.exe as a Windows user meets it, under Wine in a virtual X
# display, each start in a fresh folder:
#   - it imports Windows' own DLLs alone (nothing to install beside it);
#   - the caption is "<file name> <version>" for Quiravel.exe and for a copy
#     named NOTAS.exe;
#   - closing the window leaves quiravel.ini beside the program, with CR LF
#     line ends.
# Usage: scripts/checar-windows.sh <Quiravel.exe>
set -euo pipefail
exe=$(realpath "$1")
raiz=$(cd "$(dirname "$0")/.." && pwd)
versao=$(sed -n 's/^project(Quiravel VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")
source "$raiz/scripts/xvfb.sh"

# Imports: every DLL named must be one Windows ships.
estranhas=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' |
    grep -viE '^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comdlg32|comctl32|winspool\.drv|version|imm32|winmm|uxtheme|dwmapi|shlwapi|mpr|netapi32|userenv|ws2_32|opengl32|d3d9|d3d11|d3d12|dxgi|dwrite|d2d1|setupapi|wtsapi32|authz|crypt32|rpcrt4|cfgmgr32|msvcrt|ntdll|bcrypt|secur32|api-ms-win-[a-z0-9-]+)\.dll$|^winspool\.drv$' ||
    true)
if [ -n "$estranhas" ]; then
    echo "Quiravel.exe importa DLLs que o Windows não traz: $estranhas" >&2
    exit 1
fi
echo "importações: só DLLs do Windows"

pasta=$(mktemp -d)
programa=""
xvfb_pid=""
trap 'kill $programa $xvfb_pid 2>/dev/null || true; DISPLAY=${tela:-} wineserver -k 2>/dev/null || true; rm -rf "$pasta"' EXIT
export WINEPREFIX=${QUIRAVEL_WINEPREFIX:-${QUIRAVEL_CACHE:-$HOME/.cache/quiravel}/wine}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
iniciar_xvfb 1280x800x24
[ -d "$WINEPREFIX" ] || DISPLAY=$tela wineboot -i >/dev/null 2>&1

# Starts <name>.exe from its own folder and prints its window's id.
iniciar() {
    local nome=$1
    (cd "$pasta/$nome" && DISPLAY=$tela wine "$nome.exe" >/dev/null 2>&1) &
    programa=$!
    esperar_janela "^$nome " 120
}

fechar() {
    local janela=$1
    DISPLAY=$tela xdotool windowactivate --sync "$janela" key --clearmodifiers alt+F4
    wait "$programa" 2>/dev/null || true
    DISPLAY=$tela wineserver -w
}

for nome in Quiravel NOTAS; do
    mkdir -p "$pasta/$nome"
    cp "$exe" "$pasta/$nome/$nome.exe"
    janela=$(iniciar "$nome")
    legenda=$(DISPLAY=$tela xdotool getwindowname "$janela")
    if [ "$legenda" != "$nome $versao" ]; then
        echo "legenda de $nome.exe: esperava \"$nome $versao\", achei \"$legenda\"" >&2
        exit 1
    fi
    echo "legenda de $nome.exe: \"$legenda\""
    fechar "$janela"
done

# The remembered fields, saved at close beside the program.
ini=$pasta/Quiravel/quiravel.ini
[ -f "$ini" ] || { echo "quiravel.ini não foi gravado ao lado do programa" >&2; exit 1; }
if grep -q $'[^\r]$' "$ini"; then
    echo "quiravel.ini tem linhas sem CR LF" >&2
    exit 1
fi
echo "quiravel.ini gravado ao lado do programa, com CR LF"
