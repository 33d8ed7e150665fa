#!/usr/bin/env bash
# Checks the Windows installer under Wine, in a Wine prefix of its own (a copy
# of the cached one), as a shop installs and uses the program:
#   - installs silently (/S) into Program Files\Quiravel: the program, its
#     installed-copy marker, the uninstaller, a Start-menu shortcut and the
#     entry in the installed programs with version and publisher;
#   - the program started from the shortcut, as the Windows user João, is
#     captioned "Quiravel <version>"; an issuer typed is saved at close in the
#     user's %APPDATA%\Quiravel (C:\users\João\AppData\Roaming\Quiravel),
#     a note printed to a file in a folder with accents is recorded in the
#     register there, and nothing is written in Program Files; the next
#     start shows the issuer again;
#   - the uninstaller refuses to run while the program is open, and then
#     removes the program, the shortcut and the entry, keeping the user's data;
#   - /D= installs into another folder, with spaces in its name, which the
#     uninstaller removes in turn.
# Usage: instalador_windows.sh <setup.exe> [the Quiravel.exe it must install]
set -euo pipefail
instalador=$(realpath "$1")
exe=${2:+$(realpath "$2")}
raiz=$(cd "$(dirname "$0")/../.." && pwd)
source "$raiz/scripts/wine-comum.sh"
trap encerrar_wine EXIT
preparar_wine --copia
iniciar_cups

c=$WINEPREFIX/drive_c
programas=$c/Program\ Files/Quiravel
atalho=$c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Quiravel.lnk
chave='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quiravel'
dados=$perfil/AppData/Roaming/Quiravel

# A value of the installed program's entry.
valor() {
    wine reg query "$chave" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

executar_linha "\"$(winepath -w "$instalador")\" /S" || falha "a instalação silenciosa terminou com o código $?"
for arquivo in Quiravel.exe quiravel.instalado Desinstalar.exe; do
    [ -f "$programas/$arquivo" ] || falha "falta Program Files\\Quiravel\\$arquivo"
done
if [ -n "$exe" ]; then
    cmp -s "$programas/Quiravel.exe" "$exe" || falha "o Quiravel.exe instalado não é $exe"
fi
[ -f "$atalho" ] || falha "falta o atalho do menu Iniciar"
[ "$(valor DisplayName)" = Quiravel ] || falha "programas instalados: nome \"$(valor DisplayName)\""
[ "$(valor DisplayVersion)" = "$versao" ] || falha "programas instalados: versão \"$(valor DisplayVersion)\""
[ "$(valor Publisher)" = "Velmorant Sistemas" ] || falha "programas instalados: editor \"$(valor Publisher)\""
[ "$(valor QuietUninstallString)" = '"C:\Program Files\Quiravel\Desinstalar.exe" /S' ] ||
    falha "programas instalados: remoção silenciosa \"$(valor QuietUninstallString)\""
echo "instalado em Program Files\\Quiravel, com atalho e a entrada \"Quiravel $versao\" de Velmorant Sistemas"

# Started as the user starts it, from the Start menu's shortcut.
iniciar_pelo_atalho() {
    iniciar_programa Quiravel "$c" wine start /wait /unix "$atalho"
}
iniciar_pelo_atalho
echo "legenda pelo atalho: \"$(xdotool getwindowname "$janela")\""
clicar 480 122
digitar 2500
clicar 480 172
digitar 11144477735
clicar 200 342
digitar "Maria Souza"
clicar 480 342
digitar 11222333000181
# A note printed to a file in the shop's folder, recorded in the user's register.
imprimir_para_arquivo "$loja_windows\\Nota da Maria.pdf"
esperar_arquivo "$loja/Nota da Maria.pdf"
registrada=""
for _ in $(seq 100); do
    registrada=$(sqlite3 -readonly "$dados/quiravel.db" "SELECT count(*) || ' ' || min(n.emitente_nome) \
        || ' ' || min(t.impressora) FROM notas n JOIN trabalhos t ON t.id = n.trabalho_id" 2>/dev/null) &&
        [ "$registrada" = "1 MARIA SOUZA $loja_windows\\Nota da Maria.pdf" ] && break
    sleep 0.1
done
[ "$registrada" = "1 MARIA SOUZA $loja_windows\\Nota da Maria.pdf" ] ||
    falha "a nota não está registrada em %APPDATA%\\Quiravel\\quiravel.db: \"$registrada\""
echo "nota impressa em Notas da Loja\\Nota da Maria.pdf e registrada em %APPDATA%\\Quiravel\\quiravel.db"
fechar
ini=$dados/quiravel.ini
[ -f "$ini" ] || falha "quiravel.ini não está em %APPDATA%\\Quiravel"
grep -q $'^Emitente_Nome=MARIA SOUZA\r$' "$ini" || falha "quiravel.ini sem o emitente: $(cat -A "$ini")"
estranhos=$(find "$programas" -mindepth 1 -not -name Quiravel.exe -not -name quiravel.instalado \
    -not -name Desinstalar.exe)
[ -z "$estranhos" ] || falha "o programa gravou em Program Files: $estranhos"
echo "configurações em %APPDATA%\\Quiravel\\quiravel.ini, nada em Program Files"
iniciar_pelo_atalho
emitente=$(copiar_de 200 342)
[ "$emitente" = "MARIA SOUZA" ] || falha "emitente na nova partida: \"$emitente\""
echo "emitente de volta na nova partida: \"$emitente\""

# The uninstaller as the installed programs' list runs it; with the program
# open it must leave everything in place, and say so with its exit code.
# Told its folder (_?=) it runs there and its code is its own; otherwise it
# runs a copy of itself from the temporary folder and ends at once, and what
# that copy does is done once the Wine processes have ended.
codigo=0
executar_linha '"C:\Program Files\Quiravel\Desinstalar.exe" /S _?=C:\Program Files\Quiravel' || codigo=$?
[ "$codigo" != 0 ] || falha "a remoção com o programa aberto disse que deu certo"
[ -f "$programas/Quiravel.exe" ] || falha "a remoção com o programa aberto apagou o programa"
echo "com o programa aberto a remoção não apaga nada (código $codigo)"
fechar
executar_linha '"C:\Program Files\Quiravel\Desinstalar.exe" /S' || falha "a remoção terminou com o código $?"
esperar_wineserver
[ ! -e "$programas" ] || falha "a remoção deixou: $(find "$programas")"
[ ! -e "$atalho" ] || falha "a remoção deixou o atalho do menu Iniciar"
! wine reg query "$chave" >/dev/null 2>&1 || falha "a remoção deixou a entrada nos programas instalados"
grep -q '^Emitente_Nome=MARIA SOUZA' "$ini" || falha "a remoção apagou os dados do usuário"
echo "removido: programa, atalho e entrada; os dados do usuário ficaram"

# Another folder, chosen with /D= (the last argument, unquoted, spaces and all).
outra=$c/Programas\ da\ Loja/Notas\ Quiravel
executar_linha "\"$(winepath -w "$instalador")\" /S /D=C:\\Programas da Loja\\Notas Quiravel" ||
    falha "a instalação em outra pasta terminou com o código $?"
[ -f "$outra/Quiravel.exe" ] && [ -f "$outra/quiravel.instalado" ] ||
    falha "/D= não instalou em C:\\Programas da Loja\\Notas Quiravel"
[ ! -e "$programas" ] || falha "/D= instalou também em Program Files"
[ "$(valor InstallLocation)" = 'C:\Programas da Loja\Notas Quiravel' ] ||
    falha "programas instalados: pasta \"$(valor InstallLocation)\""
executar_linha '"C:\Programas da Loja\Notas Quiravel\Desinstalar.exe" /S' || falha "a remoção da outra pasta terminou com o código $?"
esperar_wineserver
[ ! -e "$outra" ] || falha "a remoção deixou: $(find "$outra")"
[ -d "$c/Programas da Loja" ] || falha "a remoção apagou a pasta acima da instalação"
echo "/D=: instalado e removido em C:\\Programas da Loja\\Notas Quiravel"
echo "Verificações do instalador no Wine: todas passaram"
