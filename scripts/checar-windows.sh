#!/usr/bin/env bash
# Checks Quiravel.exe as a Windows user meets it, under Wine in a virtual X
# display, as the Windows user João, each start in a fresh folder of the
# user's desktop, C:\users\João\Área de Trabalho\Notas da Loja\<name>:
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
#     that did not print is not);
#   - "Para arquivo" (Print to file) in that dialog asks for the file in the
#     file dialog, offering a name from the note, and the note goes to that
#     PDF in a folder with accents, which the register records as where the
#     note went;
#   - Notas emitidas exports the notes and the payments, makes a backup and
#     restores it, each to a file with accents in a folder with accents,
#     keeping the register replaced beside it.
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

trap encerrar_wine EXIT
preparar_wine

# Starts <name>.exe from its folder (<name>, or the one given, under the
# shop's folder); sets janela to its window's id.
iniciar() {
    local nome=$1 onde=${2:-$1}
    iniciar_programa "$nome" "$loja/$onde" wine "$nome.exe"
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
# its text with Ctrl+C once it has the keyboard. The box is captioned with the
# program's name: Quiravel, or the one given.
ler_mensagem() {
    local caixa mensagem=""
    caixa=$(esperar_janela "^${2:-Quiravel}\$" 60)
    for _ in $(seq 50); do
        xdotool windowfocus --sync "$caixa" key --clearmodifiers ctrl+c 2>/dev/null || true
        mensagem=$(xclip -o -selection clipboard 2>/dev/null || true)
        case $mensagem in *"$1"*) break ;; esac
        sleep 0.2
    done
    echo "$mensagem"
}

# A copy of the program as <name>.exe in a folder of its own: <name>, or the
# one given, under the shop's folder.
novo() {
    local nome=$1 onde=${2:-$1}
    mkdir -p "$loja/$onde"
    cp "$exe" "$loja/$onde/$nome.exe"
}


# Caption, size and place, for the program and for a copy under another name.
novo NOTAS
iniciar NOTAS
echo "legenda de NOTAS.exe: \"$(xdotool getwindowname "$janela")\""
fechar

# Most Brazilian users' folders have accents, and so may the program's name.
novo Promissória
iniciar Promissória
echo "legenda de Notas da Loja\\Promissória\\Promissória.exe: \"$(xdotool getwindowname "$janela")\""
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
ini=$loja/Quiravel/quiravel.ini
[ -f "$ini" ] || falha "quiravel.ini não foi gravado ao lado do programa"
[ ! -e "$loja/Quiravel/quiravel.db" ] || falha "uma nota que não saiu foi registrada"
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
iniciar_cups
servidor=$pasta/cups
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
registro=$loja/Impressao/quiravel.db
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
echo "nota registrada em quiravel.db ao lado do programa, em $loja_windows\\Impressao"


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

# "Para arquivo": the file is asked for, offered with the note's name, and
# the note goes there; the register says so.
impressoes="$loja/Impressões de março"
mkdir -p "$impressoes"
imprimir_para_arquivo "$loja_windows\\Impressões de março\\Nota de João.pdf"
[ "$oferecido" = "Nota - JOSE DA SILVA.pdf" ] || falha "\"Para arquivo\" ofereceu \"$oferecido\""
esperar_arquivo "$impressoes/Nota de João.pdf"
destino=""
for _ in $(seq 100); do
    destino=$(sqlite3 -readonly "$registro" 'SELECT impressora FROM trabalhos ORDER BY id DESC LIMIT 1' \
        2>/dev/null) && [ "$destino" = "$loja_windows\\Impressões de março\\Nota de João.pdf" ] && break
    sleep 0.1
done
[ "$destino" = "$loja_windows\\Impressões de março\\Nota de João.pdf" ] ||
    falha "a nota impressa em arquivo foi registrada como \"$destino\""
lido=$(pdftotext "$impressoes/Nota de João.pdf" - 2>/dev/null | tr -s ' \n' ' ')
case $lido in *"NOTA PROMISSÓRIA"*"JOSE DA SILVA"*) ;; *) falha "o PDF de \"Para arquivo\" não é a nota: $lido" ;; esac
! lpstat -W all -o 2>/dev/null | grep -q '^Quiravel-PDF-3 ' || falha "\"Para arquivo\" mandou a nota à impressora"
echo "\"Para arquivo\": pedido o arquivo (oferecido \"$oferecido\"), a nota em Impressões de março\\Nota de João.pdf, e registrada assim"

# Notas emitidas: both exports, a backup and its restore, to files with
# accents in a folder with accents.
relatorios="$loja/Relatórios de março"
relatorios_windows="$loja_windows\\Relatórios de março"
mkdir -p "$relatorios"
xdotool windowfocus --sync "$janela" key --clearmodifiers alt+n
notas=$(esperar_janela "^Notas emitidas" 60) || falha "a janela Notas emitidas não abriu"
xdotool windowfocus --sync "$notas" key --clearmodifiers alt+e
escolher_arquivo "^Exportar as notas emitidas\$" "$relatorios_windows\\Notas de março — João.csv"
mensagem=$(ler_mensagem exportada Impressao)
case $mensagem in *"foi exportada"*) ;; *) falha "Exportar…: \"$mensagem\"" ;; esac
xdotool key Return
grep -q '"JOSE DA SILVA"' "$relatorios/Notas de março — João.csv" ||
    falha "Exportar… não gravou as notas em Relatórios de março\\Notas de março — João.csv"
echo "Exportar…: Relatórios de março\\Notas de março — João.csv"
xdotool windowfocus --sync "$notas" key --clearmodifiers alt+g
escolher_arquivo "^Exportar os pagamentos\$" "$relatorios_windows\\Pagamentos de março.csv"
mensagem=$(ler_mensagem exportados Impressao)
case $mensagem in *"foram exportados"*) ;; *) falha "Exportar pagamentos…: \"$mensagem\"" ;; esac
xdotool key Return
[ -s "$relatorios/Pagamentos de março.csv" ] ||
    falha "Exportar pagamentos… não gravou Relatórios de março\\Pagamentos de março.csv"
echo "Exportar pagamentos…: Relatórios de março\\Pagamentos de março.csv"
xdotool windowfocus --sync "$notas" key --clearmodifiers alt+s
escolher_arquivo "^Cópia de segurança do registro de notas\$" "$relatorios_windows\\Cópia de segurança.db"
mensagem=$(ler_mensagem gravada Impressao)
case $mensagem in *"foi gravada"*) ;; *) falha "Cópia de segurança…: \"$mensagem\"" ;; esac
xdotool key Return
copia="$relatorios/Cópia de segurança.db"
[ "$(sqlite3 -readonly "$copia" 'PRAGMA integrity_check' 2>&1)" = ok ] &&
    [ "$(sqlite3 -readonly "$copia" 'SELECT count(*) FROM notas')" = 3 ] ||
    falha "Cópia de segurança… não gravou as 3 notas em Relatórios de março\\Cópia de segurança.db"
echo "Cópia de segurança…: Relatórios de março\\Cópia de segurança.db, com as 3 notas"
xdotool windowfocus --sync "$notas" key --clearmodifiers alt+u
escolher_arquivo "^Restaurar uma cópia do registro de notas\$" "$relatorios_windows\\Cópia de segurança.db"
pergunta=$(esperar_janela "^Impressao\$" 60) || falha "Restaurar cópia… não perguntou"
xdotool windowfocus --sync "$pergunta" key --clearmodifiers alt+r
mensagem=$(ler_mensagem restaurada Impressao)
case $mensagem in *"restaurada"*) ;; *) falha "Restaurar cópia…: \"$mensagem\"" ;; esac
xdotool key Return
guardados=$(find "$loja/Impressao" -name 'quiravel.db.*.bak' | wc -l)
[ "$guardados" = 1 ] || falha "Restaurar cópia… não guardou o registro substituído ao lado dele"
[ "$(sqlite3 -readonly "$registro" 'SELECT count(*) FROM notas')" = 3 ] ||
    falha "o registro restaurado não tem as 3 notas"
echo "Restaurar cópia…: o registro de volta, o substituído guardado ao lado"
fechada=""
for _ in $(seq 50); do
    xdotool windowfocus --sync "$notas" key --clearmodifiers Escape 2>/dev/null || true
    sleep 0.2
    xdotool search --onlyvisible --name "^Notas emitidas" >/dev/null 2>&1 || { fechada=sim; break; }
done
[ -n "$fechada" ] || falha "Esc não fechou a janela Notas emitidas"
fechar
echo "Verificações no Wine: todas passaram"
