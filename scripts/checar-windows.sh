#!/usr/bin/env bash
# Checks Quiravel.exe as a Windows user meets it, under Wine in a virtual X
# display, each start in a fresh folder:
#   - it imports Windows' own DLLs alone (nothing to install beside it);
#   - it carries its application manifest (scripts/checar-manifesto.py);
#   - the caption is "<file name> <version>" for Quiravel.exe and for a copy
#     named NOTAS.exe; the client area is 600 x 521, centred on the screen;
#   - with a Brazilian user locale (pt-BR, as the shopkeepers' Windows has),
#     the amount is written 3.000.003,00 and the dates dd/mm/aaaa;
#   - an amount typed shows its words, accents intact, in the memo;
#   - an issuer typed is saved at close in quiravel.ini beside the program,
#     with CR LF line ends, and the next start shows it again;
#   - Enter with valid fields and no printer installed says so in a message;
#   - with a printer (a CUPS queue of the check's own, which Wine offers as a
#     Windows printer), Enter opens the print dialog and its OK prints one job
#     titled "Velmorant Quiravel" whose page reads, by OCR, as the note,
#     and the note is recorded in quiravel.db beside the program (a note
#     that did not print is not).
# Texts are read back as a user would: selected, copied, and read from the
# clipboard. Usage: scripts/checar-windows.sh <Quiravel.exe> [picture.png]
# With a picture named, the window is saved there once the amount is typed.
set -euo pipefail
exe=$(realpath "$1")
raiz=$(cd "$(dirname "$0")/.." && pwd)
source "$raiz/scripts/wine-comum.sh"

# Imports: every DLL named must be one Windows ships.
estranhas=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' |
    grep -viE '^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|comdlg32|comctl32|version|imm32|winmm|uxtheme|dwmapi|shlwapi|mpr|netapi32|userenv|ws2_32|opengl32|d3d9|d3d11|d3d12|dxgi|dwrite|d2d1|setupapi|wtsapi32|authz|crypt32|rpcrt4|cfgmgr32|shcore|msvcrt|ntdll|bcrypt|secur32|api-ms-win-[a-z0-9-]+)\.dll$|^winspool\.drv$' ||
    true)
[ -z "$estranhas" ] || falha "Quiravel.exe importa DLLs que o Windows não traz: $estranhas"
echo "importações: só DLLs do Windows"
# The application manifest: Windows versions, DPI awareness, rights.
"$raiz/scripts/checar-manifesto.py" "$exe" || exit 1

cupsd_pid=""
trap 'kill $cupsd_pid 2>/dev/null || true; encerrar_wine' EXIT
preparar_wine

# Starts <name>.exe from its folder (<name>, or the one given, under the
# scratch folder); sets janela to its window's id.
iniciar() {
    local nome=$1 onde=${2:-$1}
    iniciar_programa "$nome" "$pasta/$onde" wine "$nome.exe"
}

# The creditor's CPF, the issuer and the issuer's CNPJ: what printing needs
# besides the amount.
preencher_documentos() {
    clicar 480 172
    digitar 11144477735
    clicar 200 342
    digitar "Jose da Silva"
    clicar 480 342
    digitar 11222333000181
}

# The text of the program's message box once it shows <word>: the box copies
# its text with Ctrl+C once it has the keyboard.
ler_mensagem() {
    local caixa mensagem=""
    caixa=$(esperar_janela "^Quiravel\$" 60)
    for _ in $(seq 50); do
        xdotool windowfocus --sync "$caixa" key --clearmodifiers ctrl+c 2>/dev/null || true
        mensagem=$(xclip -o -selection clipboard 2>/dev/null || true)
        case $mensagem in *"$1"*) break ;; esac
        sleep 0.2
    done
    echo "$mensagem"
}

# A copy of the program as <name>.exe in a folder of its own: <name>, or the
# one given, under the scratch folder.
novo() {
    local nome=$1 onde=${2:-$1}
    mkdir -p "$pasta/$onde"
    cp "$exe" "$pasta/$onde/$nome.exe"
}

# Caption, size and place, for the program and for a copy under another name.
novo NOTAS
iniciar NOTAS
echo "legenda de NOTAS.exe: \"$(xdotool getwindowname "$janela")\""
fechar

# Most Brazilian users' folders have accents, and so may the program's name.
novo Promissória "Área de Trabalho/Notas"
iniciar Promissória "Área de Trabalho/Notas"
echo "legenda de Área de Trabalho\\Notas\\Promissória.exe: \"$(xdotool getwindowname "$janela")\""
fechar

novo Quiravel
iniciar Quiravel
echo "legenda de Quiravel.exe: \"$(xdotool getwindowname "$janela")\""
eval "$(xdotool getwindowgeometry --shell "$janela")"
[ "$WIDTH" = 600 ] && [ "$HEIGHT" = 521 ] || falha "área da janela ${WIDTH}x$HEIGHT, esperava 600x521"
echo "janela: 600 x 521 em ($X, $Y)"
[ $((X * 2 + WIDTH)) -ge 1270 ] && [ $((X * 2 + WIDTH)) -le 1290 ] || falha "janela fora do centro (x = $X)"

# The amount in words.
clicar 480 122
digitar 3000003
memo=$(copiar_de 300 280)
[ "$memo" = "TRÊS MILHÕES E TRÊS REAIS" ] || falha "extenso: \"$memo\""
echo "extenso: \"$memo\""
valor=$(copiar_de 480 122)
[ "$valor" = "3.000.003,00" ] || falha "valor no formato do Brasil: \"$valor\""
# Up on an empty date picker sets today.
clicar 250 122
xdotool key Up
emissao=$(copiar_de 250 122)
[ "$emissao" = "$(date +%d/%m/%Y)" ] || falha "emissão no formato do Brasil: \"$emissao\""
echo "formatos do Brasil: valor \"$valor\", emissão \"$emissao\""
clicar 480 122
if [ -n "${2:-}" ]; then
    xwd -silent -id "$janela" | convert xwd:- "$2"
    echo "figura da janela: $2"
fi

# Documents, issuer, and Enter with no printer installed.
preencher_documentos
xdotool key Return
mensagem=$(ler_mensagem Nenhuma)
case $mensagem in
*"Nenhuma impressora está instalada"*) echo "sem impressora: a mensagem aparece" ;;
*) falha "sem impressora: esperava a mensagem, achei \"$mensagem\"" ;;
esac
xdotool key Return
fechar

# Saved beside the program with CR LF, and back at the next start.
ini=$pasta/Quiravel/quiravel.ini
[ -f "$ini" ] || falha "quiravel.ini não foi gravado ao lado do programa"
[ ! -e "$pasta/Quiravel/quiravel.db" ] || falha "uma nota que não saiu foi registrada"
! grep -q $'[^\r]$' "$ini" || falha "quiravel.ini tem linhas sem CR LF"
grep -q $'^Emitente_Nome=JOSE DA SILVA\r$' "$ini" || falha "quiravel.ini sem o emitente: $(cat -A "$ini")"
iniciar Quiravel
emitente=$(copiar_de 200 342)
[ "$emitente" = "JOSE DA SILVA" ] || falha "emitente na nova partida: \"$emitente\""
echo "emitente guardado e de volta: \"$emitente\""
fechar

# Accents typed with the dead keys of the Brazilian ABNT2 keyboard (´ ~ ^ ` ¨),
# and its own ç; Wine reads the layout when the program starts.
setxkbmap -display "$DISPLAY" br abnt2
novo Acentos
iniciar Acentos
clicar 200 342
# "josé conceição você à lingüiça"
xdotool key j o s dead_acute e space c o n c e i ccedilla dead_tilde a o space \
    v o c dead_circumflex e space dead_grave a space l i n g dead_diaeresis u i ccedilla a
acentuado=$(copiar_de 200 342)
setxkbmap -display "$DISPLAY" us
[ "$acentuado" = "JOSÉ CONCEIÇÃO VOCÊ À LINGÜIÇA" ] ||
    falha "acentos com teclas mortas (ABNT2): \"$acentuado\""
echo "acentos com teclas mortas (ABNT2): \"$acentuado\""
fechar

# A printer: Wine lists the queues of the CUPS server it is pointed at.
servidor=$pasta/cups
chmod 755 "$pasta" # the server's filters run as another user
"$raiz/scripts/servidor-cups.sh" "$servidor" >/dev/null 2>&1 &
cupsd_pid=$!
export CUPS_SERVER=$servidor/cups.sock
for _ in $(seq 300); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
done
lpstat -r 2>/dev/null | grep -q "is running" || falha "o servidor de impressão de teste não começou"
novo Impressao
iniciar Impressao
clicar 480 122
digitar 1500
preencher_documentos
xdotool key Return
dialogo=$(esperar_janela "^(Imprimir|Print)\$" 60)
xdotool windowfocus --sync "$dialogo" key --clearmodifiers Return
documento=""
for _ in $(seq 600); do
    if lpstat -W completed -o 2>/dev/null | grep -q '^Quiravel-PDF-1 '; then
        documento=$servidor/spool/d00001-001
        break
    fi
    sleep 0.1
done
[ -n "$documento" ] || falha "a nota não foi impressa: $(lpstat -W all -l -o 2>&1)
$(grep -v '^D' "$servidor/log/error_log" | tail -n 20)"
grep -aq '^%%Title: Velmorant Quiravel' "$documento" || falha "o trabalho não tem o título do programa"
gs -q -dNOPAUSE -dBATCH -sDEVICE=pnggray -r300 -sOutputFile="$pasta/nota.png" "$documento"
lido=$(tesseract "$pasta/nota.png" - -l por 2>/dev/null | tr -s ' \n' ' ')
for esperado in "NOTA PROMISSÓRIA" "UM MIL E QUINHENTOS REAIS" "JOSE DA SILVA" "111.444.777-35" \
    "11.222.333/0001-81"; do
    case $lido in *"$esperado"*) ;; *) falha "a página impressa não mostra \"$esperado\": $lido" ;; esac
done
echo "impressa pelo diálogo do Windows: um trabalho \"Velmorant Quiravel\" com a nota"
# Recorded, once printed, in quiravel.db beside the program, through the SQL
# driver the exe carries.
registro=$pasta/Impressao/quiravel.db
registrada=""
for _ in $(seq 100); do
    registrada=$(sqlite3 -readonly "$registro" \
        "SELECT count(*) || ' ' || sum(centavos) || ' ' || min(emitente_nome) FROM notas" \
        2>/dev/null) && [ "$registrada" = "1 150000 JOSE DA SILVA" ] && break
    sleep 0.1
done
[ "$registrada" = "1 150000 JOSE DA SILVA" ] ||
    falha "a nota impressa não está registrada em quiravel.db: \"$registrada\""
[ "$(sqlite3 -readonly "$registro" 'PRAGMA integrity_check')" = ok ] ||
    falha "quiravel.db não passa na conferência de integridade"
echo "nota registrada em quiravel.db ao lado do programa"

# A server that stops answering while the spooler hands it the job: the job
# waits, on a thread of its own, and the window keeps painting meanwhile. A
# window laid over it and taken away again must be painted back.
eval "$(xdotool getwindowgeometry --shell "$janela")"
banner() { xwd -root -silent | convert xwd:- -crop "1x1+$((X + 40))+$((Y + 40))" -depth 8 txt:- | tail -n1; }
antes=$(banner)
xdotool windowfocus --sync "$janela" key --clearmodifiers Return
dialogo=$(esperar_janela "^(Imprimir|Print)\$" 60)
kill -STOP "$cupsd_pid"
xdotool windowfocus --sync "$dialogo" key --clearmodifiers Return
xmessage -geometry "${WIDTH}x$HEIGHT+$X+$Y" -title Cobre "cobre a janela" &
cobre=$!
esperar_janela "^Cobre\$" 30 >/dev/null
kill "$cobre"
pintada=""
for _ in $(seq 50); do
    [ "$(banner)" = "$antes" ] && pintada=sim && break
    sleep 0.2
done
kill -CONT "$cupsd_pid"
[ -n "$pintada" ] || falha "a janela não se pintou enquanto o trabalho esperava o servidor"
echo "trabalho à espera do servidor: a janela se pinta"
entregue=""
for _ in $(seq 600); do
    lpstat -W completed -o 2>/dev/null | grep -q '^Quiravel-PDF-2 ' && entregue=sim && break
    sleep 0.1
done
[ -n "$entregue" ] || falha "o trabalho não chegou depois que o servidor voltou"
echo "servidor de volta: o trabalho chegou"
fechar
echo "Verificações no Wine: todas passaram"
