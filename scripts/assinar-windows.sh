#!/usr/bin/env bash
# Signs Windows programs in place (Authenticode, SHA-256) with osslsigncode,
# with the certificate the settings name:
#   QUIRAVEL_CERTIFICADO        the PKCS#12 file (.pfx, .p12): the key and its
#                               certificate chain;
#   QUIRAVEL_CERTIFICADO_SENHA  its password; it goes to osslsigncode through a
#                               pipe, never on a command line, where every user
#                               of the machine could read it;
#   QUIRAVEL_CARIMBO            the RFC 3161 time-stamp server, so that the
#                               signature stays valid after the certificate
#                               expires (default http://timestamp.digicert.com;
#                               empty: no time stamp).
# Usage: assinar-windows.sh <program.exe>...
# With no certificate named it does nothing and says so.
set -euo pipefail
if [ -z "${QUIRAVEL_CERTIFICADO:-}" ]; then
    echo "sem QUIRAVEL_CERTIFICADO: os programas não foram assinados" >&2
    exit 0
fi
[ -r "$QUIRAVEL_CERTIFICADO" ] || {
    echo "o certificado $QUIRAVEL_CERTIFICADO não pode ser lido" >&2
    exit 1
}
servidor_carimbo=${QUIRAVEL_CARIMBO-http://timestamp.digicert.com}
carimbo=()
if [ -n "$servidor_carimbo" ]; then
    carimbo=(-ts "$servidor_carimbo")
fi
temporaria=$(mktemp -d)
trap 'rm -rf "$temporaria"' EXIT
for programa in "$@"; do
    assinado=$temporaria/$(basename "$programa")
    rm -f "$assinado"
    if ! osslsigncode sign -pkcs12 "$QUIRAVEL_CERTIFICADO" \
        -readpass <(printf '%s' "${QUIRAVEL_CERTIFICADO_SENHA:-}") \
        -h sha256 -n "Velmorant Quiravel" "${carimbo[@]}" \
        -in "$programa" -out "$assinado" >"$assinado.saida" 2>&1; then
        cat "$assinado.saida" >&2
        echo "não foi possível assinar $programa" >&2
        exit 1
    fi
    chmod --reference="$programa" "$assinado"
    cp -f "$assinado" "$programa"
    echo "assinado: $programa"
done
