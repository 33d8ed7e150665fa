"""Reading and writing the program's message catalogues (gettext PO text).

The catalogues are UTF-8 without byte-order mark, every line ended by CR LF.
Each has a header entry, then per message an empty line, a reference line
"#: module.name", a msgctxt line repeating the identifier when the same English
text occurs under more than one identifier (in any of the catalogues), the
msgid and the msgstr. Texts holding a line break or too long for one line are written as an
empty quoted text followed by quoted continuation lines.
"""

import glob
import os

CABECALHO = [
    "Content-Type: text/plain; charset=UTF-8",
    "Project-Id-Version: Quiravel 1.1",
    "POT-Creation-Date: ",
    "PO-Revision-Date: ",
    "Last-Translator: ",
    "Language-Team: ",
    "MIME-Version: 1.0",
    "Content-Transfer-Encoding: 8bit",
    "Language: pt_BR",
    "X-Generator: scripts/catalogos_po.py",
]

LARGURA = 79


def _escapar(texto):
    return texto.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t").replace("\n", "\\n")


def _pedacos(texto):
    """Splits a text after each line break and at blanks to keep lines short."""
    linhas = texto.split("\n")
    pedacos = []
    for i, linha in enumerate(linhas):
        if i < len(linhas) - 1:
            linha += "\n"
        elif linha == "":
            continue
        while len(_escapar(linha)) > LARGURA - 2:
            corte = linha.rfind(" ", 0, LARGURA - 4)
            if corte <= 0:
                break
            pedacos.append(linha[: corte + 1])
            linha = linha[corte + 1 :]
        pedacos.append(linha)
    return pedacos


def _campo(palavra, texto):
    uma = f'{palavra} "{_escapar(texto)}"'
    if "\n" not in texto[:-1] and len(uma) <= LARGURA:
        return [uma]
    return [f'{palavra} ""'] + [f'"{_escapar(p)}"' for p in _pedacos(texto)]


def escrever_po(caminho, entradas, contagem=None):
    """entradas: dicts with "id" (module.name), "msgid" and "str", in file order.
    contagem: how many identifiers each English text has across all catalogues
    (by default, across this file)."""
    if contagem is None:
        contagem = {}
        for e in entradas:
            contagem[e["msgid"]] = contagem.get(e["msgid"], 0) + 1
    linhas = ['msgid ""', 'msgstr ""'] + [f'"{_escapar(c)}\\n"' for c in CABECALHO]
    for e in entradas:
        linhas.append("")
        linhas.append(f"#: {e['id']}")
        if contagem[e["msgid"]] > 1:
            linhas.append(f'msgctxt "{e["id"]}"')
        linhas += _campo("msgid", e["msgid"])
        linhas += _campo("msgstr", e["str"])
    with open(caminho, "wb") as f:
        f.write(("\r\n".join(linhas) + "\r\n").encode("utf-8"))


def _desescapar(texto):
    saida, i = [], 0
    while i < len(texto):
        c = texto[i]
        if c == "\\" and i + 1 < len(texto):
            saida.append({"n": "\n", "t": "\t", '"': '"', "\\": "\\"}.get(texto[i + 1], "\\" + texto[i + 1]))
            i += 2
        else:
            saida.append(c)
            i += 1
    return "".join(saida)


def ler_po(caminho):
    """The message entries of one of our catalogues: dicts with id, msgid, str."""
    with open(caminho, encoding="utf-8") as f:
        linhas = f.read().splitlines()
    entradas, atual, campo = [], None, None
    for linha in linhas + [""]:
        if linha.startswith("#: "):
            atual = {"id": linha[3:].strip(), "msgid": "", "str": ""}
            entradas.append(atual)
            campo = None
        elif atual is None:
            continue
        elif linha.startswith("msgid "):
            campo = "msgid"
            atual[campo] = _desescapar(linha[6:].strip()[1:-1])
        elif linha.startswith("msgstr "):
            campo = "str"
            atual[campo] = _desescapar(linha[7:].strip()[1:-1])
        elif linha.startswith('"') and campo:
            atual[campo] += _desescapar(linha.strip()[1:-1])
        else:
            campo = None
    return entradas


def normalizar_pasta(pasta):
    """Rewrites every catalogue of the folder in the one format, with msgctxt
    wherever an English text has more than one identifier in the folder."""
    caminhos = sorted(glob.glob(os.path.join(pasta, "*.po")))
    todos = {c: ler_po(c) for c in caminhos}
    contagem = {}
    for entradas in todos.values():
        for e in entradas:
            contagem[e["msgid"]] = contagem.get(e["msgid"], 0) + 1
    for caminho, entradas in todos.items():
        escrever_po(caminho, entradas, contagem)
