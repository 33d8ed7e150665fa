#!/usr/bin/env bash
# Builds Quiravel.exe for 64-bit Windows on this Debian machine, checks it
# under Wine in a virtual display, and makes the two ways it is handed out:
# the portable dist/Quiravel-<version>-win64.zip and the installer
# dist/Quiravel-<version>-setup.exe (NSIS), checked under Wine too. With a
# certificate (QUIRAVEL_CERTIFICADO and QUIRAVEL_CERTIFICADO_SENHA, see
# scripts/assinar-windows.sh) the exe, the installer and its uninstaller are
# signed; without one nothing is. Signing is checked either way, with a
# throw-away certificate. Installs what is missing; the first run also builds
# Qt for Windows once (scripts/qt-windows.sh, about an hour on two cores),
# which later runs reuse.
set -euo pipefail
cd "$(dirname "$0")"
scripts/compilar-windows.sh
versao=$(sed -n 's/^project(Quiravel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# The exe handed out, signed when a certificate is given, is the one checked.
exe=build/windows/saida/Quiravel.exe
mkdir -p "$(dirname "$exe")"
cp build/windows/app/Quiravel.exe "$exe"
scripts/assinar-windows.sh "$exe"
scripts/checar-windows.sh "$exe"

mkdir -p dist
zip=dist/Quiravel-$versao-win64.zip
rm -f "$zip"
zip -q -j -X "$zip" "$exe"

instalador=dist/Quiravel-$versao-setup.exe
scripts/instalador-windows.sh "$exe" "$instalador" >/dev/null
tests/pacote/instalador_windows.sh "$instalador" "$exe"
tests/pacote/assinatura_windows.sh build/windows/app/Quiravel.exe
echo "$zip"
echo "$instalador"
