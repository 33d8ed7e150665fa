#!/usr/bin/env bash
# Makes the Windows installer of a Quiravel.exe with NSIS
# (resources/windows/quiravel.nsi). With a certificate named (QUIRAVEL_CERTIFICADO,
# see scripts/assinar-windows.sh) the uninstaller it carries and the installer
# itself are signed; the exe given should be signed already.
# Usage: instalador-windows.sh <Quiravel.exe> <setup.exe>
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
exe=$(realpath "$1")
saida=$(realpath -m "$2")
versao=$(sed -n 's/^project(Quiravel VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")
opcoes=(-V2 -DVERSAO="$versao" -DEXE="$exe" -DSAIDA="$saida")
if [ -n "${QUIRAVEL_CERTIFICADO:-}" ]; then
    opcoes+=(-DASSINAR="\"$raiz/scripts/assinar-windows.sh\"")
fi
mkdir -p "$(dirname "$saida")"
makensis "${opcoes[@]}" "$raiz/resources/windows/quiravel.nsi"
if [ -n "${QUIRAVEL_CERTIFICADO:-}" ]; then
    "$raiz/scripts/assinar-windows.sh" "$saida"
fi
echo "$saida"
