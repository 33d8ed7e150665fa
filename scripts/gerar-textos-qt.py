#!/usr/bin/env python3
"""Writes the resource strings of Qt's own texts and their catalogues.

Input: translations/textos-qt.tsv, the texts Qt asks to translate in the
program's dialogs and menus, one "context<TAB>source<TAB>disambiguation" per
line (backslash, tab and line break escaped as \\\\, \\t, \\n), as printed by
the collector tools/coletor_textos_qt.cpp (run it under offscreen and
under Xvfb with QT_QPA_PLATFORMTHEME=gnome, and merge the two lists).

Output:
  translations/uTextosQt.cpp  one resource table per Qt context
  translations/<context>.po   one catalogue per context (module = context in
                              lower case); translations already written there
                              are kept, new texts get an empty msgstr to be
                              translated by hand.

    scripts/gerar-textos-qt.py [--traducoes FILE]

FILE (optional) holds more translations as
"context<TAB>source<TAB>translation" lines, escaped like the input.

Message names are "s" and the letters and digits of the source text, numbered
when two texts of a context would get the same name, in sorted order; a new
text can therefore rename a neighbour: look at the diff of uTextosQt.cpp.
"""

import argparse
import os
import re
import sys

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(RAIZ, "scripts"))

from catalogos_po import escrever_po, ler_po, normalizar_pasta  # noqa: E402


def desescapar(texto):
    saida, i = [], 0
    while i < len(texto):
        c = texto[i]
        if c == "\\" and i + 1 < len(texto):
            saida.append({"n": "\n", "t": "\t", "\\": "\\"}.get(texto[i + 1], "\\" + texto[i + 1]))
            i += 2
        else:
            saida.append(c)
            i += 1
    return "".join(saida)


def nome_mensagem(origem, usados):
    base = "s" + re.sub(r"[^a-z0-9]", "", origem.lower())[:40]
    if base == "s":
        base = "stexto"
    nome, n = base, 2
    while nome in usados:
        nome = f"{base}{n}"
        n += 1
    usados.add(nome)
    return nome


def literal_c(texto):
    b = texto.encode("utf-8")
    saida = []
    for byte in b:
        ch = chr(byte)
        if ch == "\\":
            saida.append("\\\\")
        elif ch == '"':
            saida.append('\\"')
        elif ch == "\n":
            saida.append("\\n")
        elif ch == "\t":
            saida.append("\\t")
        elif 32 <= byte < 127:
            saida.append(ch)
        else:
            saida.append(f'\\x{byte:02x}""')
    return '"' + "".join(saida) + '"'


def main():
    argumentos = argparse.ArgumentParser()
    argumentos.add_argument("--traducoes")
    opcoes = argumentos.parse_args()

    textos = []
    with open(os.path.join(RAIZ, "translations", "textos-qt.tsv"), encoding="utf-8") as f:
        for linha in f:
            linha = linha.rstrip("\n")
            if not linha:
                continue
            contexto, origem, desambiguacao = (linha.split("\t") + ["", ""])[:3]
            textos.append((desescapar(contexto), desescapar(origem), desescapar(desambiguacao)))
    textos.sort()

    extras = {}
    if opcoes.traducoes:
        with open(opcoes.traducoes, encoding="utf-8") as f:
            for linha in f:
                linha = linha.rstrip("\n")
                if linha:
                    contexto, origem, traducao = linha.split("\t")
                    extras[(desescapar(contexto), desescapar(origem))] = desescapar(traducao)

    contextos = {}
    for contexto, origem, desambiguacao in textos:
        contextos.setdefault(contexto, []).append((origem, desambiguacao))

    cpp = [
        "// Written by scripts/gerar-textos-qt.py from translations/textos-qt.tsv; do not edit.",
        '#include "translations/uTradutorQt.h"',
        "",
        "namespace {",
        "",
    ]
    tabela_contextos = []
    for contexto, lista in contextos.items():
        modulo = contexto.lower()
        # Identifiers are "module.name" and a reference line reads ":" as ".".
        if not re.fullmatch(r"[a-z][a-z0-9_]*", modulo):
            sys.exit(f"context {contexto!r} does not make a module name")
        caminho_po = os.path.join(RAIZ, "translations", modulo + ".po")
        existentes = {e["id"]: e for e in ler_po(caminho_po)} if os.path.exists(caminho_po) else {}
        usados = set()
        entradas = []
        cpp.append(f"constexpr TTextoQt Textos{contexto}[] = {{")
        for origem, desambiguacao in lista:
            nome = nome_mensagem(origem, usados)
            identificador = f"{modulo}.{nome}"
            traducao = existentes.get(identificador, {}).get("str", "")
            traducao = extras.get((contexto, origem), traducao)
            entradas.append({"id": identificador, "msgid": origem, "str": traducao})
            cpp.append(
                f"    {{{literal_c(nome)}, {literal_c(origem)}, {literal_c(desambiguacao)}}},"
            )
        cpp.append("};")
        cpp.append("")
        cpp.append(f"TTabelaRecursos& Tabela{contexto}() {{")
        cpp.append(
            f"    static TTabelaRecursos tabela({literal_c(modulo)}, "
            f"DefinicoesTextosQt(Textos{contexto}));"
        )
        cpp.append("    return tabela;")
        cpp.append("}")
        cpp.append(f"const TRegistroRecursos registro{contexto}(Tabela{contexto});")
        cpp.append("")
        tabela_contextos.append(contexto)
        escrever_po(caminho_po, entradas)

    cpp.append("constexpr TContextoQt Contextos[] = {")
    for contexto in tabela_contextos:
        cpp.append(f'    {{"{contexto}", Tabela{contexto}, Textos{contexto}}},')
    cpp.append("};")
    cpp.append("")
    cpp.append("} // namespace")
    cpp.append("")
    cpp.append("std::span<const TContextoQt> ContextosQt() { return Contextos; }")
    with open(os.path.join(RAIZ, "translations", "uTextosQt.cpp"), "w", encoding="utf-8") as f:
        f.write("\n".join(cpp) + "\n")
    normalizar_pasta(os.path.join(RAIZ, "translations"))


if __name__ == "__main__":
    main()
