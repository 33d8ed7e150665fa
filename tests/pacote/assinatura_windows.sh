#!/usr/bin/env bash
# Signs a copy of Quiravel.exe and an installer made from it as ./windows.sh
# does with the shop's own certificate (scripts/assinar-windows.sh,
# scripts/instalador-windows.sh), with a throw-away one made here by openssl:
# an authority, and under it a code-signing certificate in a PKCS#12 file whose
# password has spaces and symbols, and a time-stamping one, served by a
# time-stamp server of the test's own on the loopback. Checks with
# osslsigncode verify that:
#   - the exe and the installer carry a valid, time-stamped signature;
#   - the uninstaller the installer writes is signed too (installed silently
#     under Wine);
#   - a wrong password fails, and leaves the exe as it was;
#   - without a certificate nothing is signed, and that is no failure.
# Usage: assinatura_windows.sh <Quiravel.exe>
set -euo pipefail
exe=$(realpath "$1")
raiz=$(cd "$(dirname "$0")/../.." && pwd)
source "$raiz/scripts/wine-comum.sh"
carimbo_pid=""
trap 'kill $carimbo_pid 2>/dev/null || true; encerrar_wine' EXIT
cd "$pasta"

openssl req -x509 -newkey rsa:2048 -nodes -keyout ac.key -out ac.pem -days 2 \
    -subj "/CN=AC de teste do Quiravel" -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
# certificado <name> <extended key usage> <subject>: signed by the authority.
certificado() {
    openssl req -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.csr" -subj "/CN=$3" 2>/dev/null
    printf '%s\n' "basicConstraints=CA:FALSE" "keyUsage=critical,digitalSignature" \
        "extendedKeyUsage=critical,$2" >"$1.ext"
    openssl x509 -req -in "$1.csr" -CA ac.pem -CAkey ac.key -CAcreateserial -days 2 \
        -extfile "$1.ext" -out "$1.pem" 2>/dev/null
}
certificado assinatura codeSigning "Velmorant Sistemas (teste)"
certificado carimbo timeStamping "Carimbo de teste"
senha='uma senha com espaços, $HOME, "aspas" e \barras'
# The password reaches openssl through a descriptor, as it reaches osslsigncode.
openssl pkcs12 -export -inkey assinatura.key -in assinatura.pem -certfile ac.pem \
    -out assinatura.p12 -passout fd:3 3<<<"$senha"

cat >carimbo.cnf <<EOF
[carimbo]
serial = $pasta/carimbo.serial
crypto_device = builtin
signer_cert = $pasta/carimbo.pem
certs = $pasta/ac.pem
signer_key = $pasta/carimbo.key
signer_digest = sha256
default_policy = 1.3.6.1.4.1.4146.2.3
digests = sha256, sha384, sha512
accuracy = secs:1
ordering = yes
tsa_name = yes
ess_cert_id_chain = no
ess_cert_id_alg = sha256
EOF
echo 01 >carimbo.serial
python3 "$raiz/tests/pacote/carimbo_local.py" carimbo.cnf carimbo >porta &
carimbo_pid=$!
for _ in $(seq 100); do
    [ -s porta ] && break
    sleep 0.1
done
[ -s porta ] || falha "o servidor de carimbo do tempo não começou"

export QUIRAVEL_CERTIFICADO=$pasta/assinatura.p12 QUIRAVEL_CERTIFICADO_SENHA=$senha
export QUIRAVEL_CARIMBO=http://127.0.0.1:$(cat porta)

# conferir <file>: a valid signature by the test's certificate, time-stamped.
conferir() {
    local relato
    relato=$(osslsigncode verify -CAfile ac.pem -TSA-CAfile ac.pem -in "$1" 2>&1) ||
        falha "a assinatura de $(basename "$1") não confere: $relato"
    case $relato in
    *"Velmorant Sistemas (teste)"*) ;;
    *) falha "$(basename "$1") não foi assinado pelo certificado dado: $relato" ;;
    esac
    case $relato in
    *"Timestamp Server Signature verification: ok"*) ;;
    *) falha "a assinatura de $(basename "$1") não tem o carimbo do tempo: $relato" ;;
    esac
}

cp "$exe" Quiravel.exe
"$raiz/scripts/assinar-windows.sh" Quiravel.exe >/dev/null
conferir Quiravel.exe
echo "Quiravel.exe assinado, com carimbo do tempo"

"$raiz/scripts/instalador-windows.sh" Quiravel.exe setup.exe >/dev/null
conferir setup.exe
echo "instalador assinado, com carimbo do tempo"

preparar_wine --copia
executar_linha "\"$(winepath -w setup.exe)\" /S /D=C:\\Assinado" ||
    falha "a instalação silenciosa terminou com o código $?"
esperar_wineserver
cmp -s "$WINEPREFIX/drive_c/Assinado/Quiravel.exe" Quiravel.exe ||
    falha "o instalador não instalou o Quiravel.exe assinado"
conferir "$WINEPREFIX/drive_c/Assinado/Desinstalar.exe"
echo "o desinstalador que o instalador grava está assinado"

cp "$exe" errada.exe
if QUIRAVEL_CERTIFICADO_SENHA=errada "$raiz/scripts/assinar-windows.sh" errada.exe >/dev/null 2>&1; then
    falha "a assinatura com a senha errada disse que deu certo"
fi
cmp -s errada.exe "$exe" || falha "a assinatura com a senha errada mudou o programa"
echo "senha errada: falha, e o programa fica como estava"

cp "$exe" sem.exe
env -u QUIRAVEL_CERTIFICADO "$raiz/scripts/assinar-windows.sh" sem.exe 2>/dev/null ||
    falha "sem certificado a assinatura falhou"
cmp -s sem.exe "$exe" || falha "sem certificado o programa mudou"
echo "sem certificado: nada assinado"
echo "Verificações da assinatura: todas passaram"
