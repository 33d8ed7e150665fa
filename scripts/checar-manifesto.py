#!/usr/bin/env python3
"""Checks the application manifest embedded in Quiravel.exe, reading the
executable's resources as Windows does, without running it:

  - there is one manifest, the one Windows reads at process start-up
    (resource type RT_MANIFEST, id 1), and it is well-formed XML (Windows
    refuses to start a program whose manifest is not);
  - it names every Windows version from Vista to 10 as supported (Windows 11
    reports itself as 10), so that GetVersionEx tells the real version;
  - it asks for per-monitor v2 DPI awareness, with true/pm as the older form;
  - it runs as the invoking user (asInvoker), never asking to be raised.

Usage: scripts/checar-manifesto.py <Quiravel.exe>
"""

import struct
import sys
import xml.etree.ElementTree as ET

RT_MANIFEST = 24
CREATEPROCESS_MANIFEST_RESOURCE_ID = 1

# The supportedOS ids Windows defines for each version.
SISTEMAS = {
    "{e2011457-1546-43c5-a5fe-008deee3d3f0}": "Windows Vista",
    "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}": "Windows 7",
    "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}": "Windows 8",
    "{1f676c76-80e1-4239-95bb-83d0f6d0da78}": "Windows 8.1",
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}": "Windows 10 e 11",
}

NS_COMPATIBILIDADE = "urn:schemas-microsoft-com:compatibility.v1"
NS_ASM_V3 = "urn:schemas-microsoft-com:asm.v3"
NS_DPI_2005 = "http://schemas.microsoft.com/SMI/2005/WindowsSettings"
NS_DPI_2016 = "http://schemas.microsoft.com/SMI/2016/WindowsSettings"


class Falha(Exception):
    pass


def recursos_de_manifesto(exe):
    """The manifests of a PE file: a list of (id, bytes)."""
    if exe[:2] != b"MZ":
        raise Falha("não é um executável do Windows")
    pe = struct.unpack_from("<I", exe, 0x3C)[0]
    if exe[pe : pe + 4] != b"PE\0\0":
        raise Falha("não é um executável do Windows (sem cabeçalho PE)")
    secoes, tam_opcional = struct.unpack_from("<2xH12xH", exe, pe + 4)
    opcional = pe + 24
    magico = struct.unpack_from("<H", exe, opcional)[0]
    diretorios = opcional + {0x10B: 96, 0x20B: 112}[magico]
    rva_recursos, tam_recursos = struct.unpack_from("<II", exe, diretorios + 2 * 8)
    if tam_recursos == 0:
        return []

    tabela = opcional + tam_opcional
    mapa = []
    for i in range(secoes):
        tam_virtual, rva, tam_bruto, posicao = struct.unpack_from(
            "<IIII", exe, tabela + i * 40 + 8)
        mapa.append((rva, max(tam_virtual, tam_bruto), posicao))

    def no_arquivo(endereco):
        for rva, tam, posicao in mapa:
            if rva <= endereco < rva + tam:
                return posicao + endereco - rva
        raise Falha(f"endereço 0x{endereco:x} fora das seções")

    raiz = no_arquivo(rva_recursos)

    def entradas(deslocamento):
        nomeadas, numeradas = struct.unpack_from("<12xHH", exe, raiz + deslocamento)
        for i in range(nomeadas + numeradas):
            nome, alvo = struct.unpack_from("<II", exe, raiz + deslocamento + 16 + i * 8)
            # Named entries carry a string offset (high bit set); ids are numbers.
            yield (None if nome & 0x80000000 else nome), alvo

    def subdiretorio(alvo):
        if not alvo & 0x80000000:
            raise Falha("diretório de recursos malformado")
        return alvo & 0x7FFFFFFF

    achados = []
    for tipo, alvo in entradas(0):
        if tipo != RT_MANIFEST:
            continue
        for ident, alvo_nome in entradas(subdiretorio(alvo)):
            for _idioma, alvo_idioma in entradas(subdiretorio(alvo_nome)):
                rva, tam = struct.unpack_from("<II", exe, raiz + alvo_idioma)
                inicio = no_arquivo(rva)
                achados.append((ident, exe[inicio : inicio + tam]))
    return achados


def conferir(caminho):
    with open(caminho, "rb") as f:
        exe = f.read()
    manifestos = recursos_de_manifesto(exe)
    if not manifestos:
        raise Falha("não há manifesto da aplicação")
    if len(manifestos) != 1 or manifestos[0][0] != CREATEPROCESS_MANIFEST_RESOURCE_ID:
        ids = ", ".join(str(i) for i, _ in manifestos)
        raise Falha(f"esperava um só manifesto, de id 1; achei os de id {ids}")
    try:
        raiz = ET.fromstring(manifestos[0][1])
    except ET.ParseError as erro:
        raise Falha(f"o manifesto não é XML válido ({erro}): o Windows não abriria o programa")

    ids = {e.get("Id", "").lower() for e in raiz.iter(f"{{{NS_COMPATIBILIDADE}}}supportedOS")}
    faltam = [nome for guid, nome in SISTEMAS.items() if guid not in ids]
    if faltam:
        raise Falha("o manifesto não declara " + ", ".join(faltam))

    consciencia = [e.text or "" for e in raiz.iter(f"{{{NS_DPI_2016}}}dpiAwareness")]
    primeira = consciencia[0].split(",")[0].strip().lower() if consciencia else ""
    if len(consciencia) != 1 or primeira != "permonitorv2":
        raise Falha(f"dpiAwareness {consciencia}, esperava PerMonitorV2")
    antiga = [(e.text or "").strip().lower() for e in raiz.iter(f"{{{NS_DPI_2005}}}dpiAware")]
    if antiga != ["true/pm"]:
        raise Falha(f"dpiAware {antiga}, esperava true/pm")

    niveis = [e.get("level") for e in raiz.iter(f"{{{NS_ASM_V3}}}requestedExecutionLevel")]
    if niveis != ["asInvoker"]:
        raise Falha(f"requestedExecutionLevel {niveis}, esperava asInvoker")

    print("manifesto: Windows Vista a 11, DPI por monitor (v2), sem pedir administrador")


def main():
    if len(sys.argv) != 2:
        print("uso: scripts/checar-manifesto.py <Quiravel.exe>", file=sys.stderr)
        return 2
    try:
        conferir(sys.argv[1])
    except Falha as falha:
        print(f"FALHOU: {sys.argv[1]}: {falha}", file=sys.stderr)
        return 1
    except (struct.error, KeyError, IndexError):
        print(f"FALHOU: {sys.argv[1]}: executável malformado", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
