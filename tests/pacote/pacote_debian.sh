#!/usr/bin/env bash
# Installs the Debian package on this machine, starts `quiravel` from the PATH
# in a virtual X display and reads its caption, types an issuer and closes the
# program, finds the issuer in ~/.config/quiravel/quiravel.ini, opens the
# window of the issued notes (the register's module loaded then, from beside
# the program), finds nothing new beside the program, then purges the package
# and checks that none of its files is left in the system's folders.
# Needs root (or sudo) and a machine whose quiravel package may be replaced.
# Usage: pacote_debian.sh <.deb> <version>
set -euo pipefail
deb=$(realpath "$1")
versao=$2
raiz=$(cd "$(dirname "$0")/../.." && pwd)
source "$raiz/scripts/xvfb.sh"
source "$raiz/scripts/como-root.sh"

casa=$(mktemp -d)
programa=""
xvfb_pid=""
remover() {
    kill $programa $xvfb_pid 2>/dev/null || true
    como_root env DEBIAN_FRONTEND=noninteractive dpkg --purge quiravel >/dev/null 2>&1 || true
    rm -rf "$casa"
}
trap remover EXIT

como_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
arquivos=$(dpkg-query -L quiravel)

# The layout: the executable named Quiravel beside its marker, the command a link to it.
[ -x /usr/lib/quiravel/Quiravel ] || { echo "falta /usr/lib/quiravel/Quiravel" >&2; exit 1; }
[ -f /usr/lib/quiravel/quiravel.instalado ] || { echo "falta o marcador quiravel.instalado" >&2; exit 1; }
[ "$(readlink -f "$(command -v quiravel)")" = /usr/lib/quiravel/Quiravel ] || {
    echo "quiravel no PATH não leva a /usr/lib/quiravel/Quiravel" >&2
    exit 1
}

falha() {
    echo "$*" >&2
    exit 1
}

iniciar_xvfb 1280x800x24
# A user of its own, with no settings folder named: the program's own default.
iniciar() {
    env -u XDG_CONFIG_HOME HOME="$casa" DISPLAY="$tela" QT_QPA_PLATFORM=xcb quiravel \
        >/dev/null 2>&1 &
    programa=$!
    janela=$(esperar_janela "^Quiravel ") || falha "a janela de quiravel não apareceu"
}
clicar() {
    DISPLAY=$tela xdotool mousemove --window "$janela" "$1" "$2" click 1
}
iniciar
achado=$(DISPLAY=$tela xdotool getwindowname "$janela")
[ "$achado" = "Quiravel $versao" ] ||
    falha "legenda de quiravel: esperava \"Quiravel $versao\", achei \"$achado\""
echo "legenda de quiravel: \"$achado\""

# An issuer typed, and the program closed with its Sair button: the settings
# go to the user's folder, nothing beside the installed program.
clicar 200 342
DISPLAY=$tela xdotool type --delay 30 "Maria Souza"
clicar 518 466
fim=$((SECONDS + 30))
while kill -0 "$programa" 2>/dev/null && [ "$SECONDS" -lt "$fim" ]; do
    sleep 0.2
done
kill -0 "$programa" 2>/dev/null && falha "quiravel não fechou com o botão Sair"
wait "$programa" || falha "quiravel terminou com o código $?"
programa=""
ini=$casa/.config/quiravel/quiravel.ini
[ -f "$ini" ] || falha "as configurações não estão em ~/.config/quiravel/quiravel.ini"
grep -qE $'^Emitente_Nome=MARIA SOUZA\r?$' "$ini" || falha "quiravel.ini sem o emitente: $(cat -A "$ini")"

# The window of the issued notes, opened with its keys: the register's code is
# the package's module beside the program, loaded now and not at start.
iniciar
grep -q '/quiravel-registro-sqlite\.so' "/proc/$programa/maps" &&
    falha "o módulo do registro foi carregado na partida"
DISPLAY=$tela xdotool windowactivate --sync "$janela" 2>/dev/null || true
DISPLAY=$tela xdotool key alt+n
esperar_janela "^Notas emitidas$" >/dev/null || falha "a janela das notas emitidas não apareceu"
grep -q ' /usr/lib/quiravel/quiravel-registro-sqlite\.so$' "/proc/$programa/maps" ||
    falha "a janela das notas abriu sem o módulo do registro de /usr/lib/quiravel"
echo "janela das notas emitidas com o módulo do registro de /usr/lib/quiravel"
kill "$programa"
wait "$programa" 2>/dev/null || true
programa=""
estranhos=$(find /usr/lib/quiravel -mindepth 1 | grep -vxF -f <(echo "$arquivos") || true)
[ -z "$estranhos" ] || falha "o programa gravou na pasta do sistema: $estranhos"
echo "emitente guardado em ~/.config/quiravel/quiravel.ini, nada em /usr/lib/quiravel"

como_root env DEBIAN_FRONTEND=noninteractive dpkg --purge quiravel >/dev/null
restos=$(while read -r f; do
    # Files and links; of the folders, only the package's own (the shared
    # ones, /usr/bin and the like, stay).
    if { [ ! -d "$f" ] && { [ -e "$f" ] || [ -L "$f" ]; }; } || { [ -d "$f" ] && [[ $f == /usr/lib/quiravel* ]]; }; then
        echo "$f"
    fi
done <<<"$arquivos")
if [ -n "$restos" ]; then
    echo "o pacote removido deixou:" >&2
    echo "$restos" >&2
    exit 1
fi
echo "pacote removido sem restos"
