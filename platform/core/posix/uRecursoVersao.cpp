/*
 * Finds the file and product versions that an ELF file carries in one of its notes. LerVersaoFixa
 * maps the file, takes word size and byte order from its first bytes and goes through the program
 * headers. Each note segment is handed to ProcurarNoSegmento, which walks its notes until one has
 * the expected type, name and signature. The first match ends the search, and the caller's two
 * versions are written only then.
 */
#include "platform/core/uRecursoVersao.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstring>
#include <span>

namespace {

// Reads unsigned integers of an ELF file in the file's own byte order, with
// every offset checked against the bytes actually read.
class TLeitorElf {
public:
    TLeitorElf(std::span<const unsigned char> dados, bool bigEndian)
        : dados_(dados), bigEndian_(bigEndian) {}

    // The position is tested first so that the subtraction cannot wrap; on failure valor keeps
    // what it had. The most significant byte goes in first: the bytes 34 12, read with width 2,
    // give 0x1234 in little-endian order and 0x3412 in big-endian.
    bool Le(uint64_t posicao, unsigned largura, uint64_t& valor) const {
        if (posicao > dados_.size() || largura > dados_.size() - posicao) {
            return false;
        }
        valor = 0;
        for (unsigned i = 0; i < largura; ++i) {
            const unsigned byte = bigEndian_ ? i : largura - 1 - i;
            valor = (valor << 8) | dados_[static_cast<size_t>(posicao + byte)];
        }
        return true;
    }

private:
    std::span<const unsigned char> dados_;
    bool bigEndian_;
};

// Rounds up to a multiple of 4, the padding of a note's name and descriptor: 5 gives 8, and 8
// stays 8.
uint64_t Alinhado4(uint64_t n) {
    return (n + 3) & ~uint64_t{3};
}

bool ProcurarNoSegmento(const TLeitorElf& leitor, std::span<const unsigned char> dados,
                        uint64_t inicio, uint64_t tamanho, TVersaoArquivo& arquivo,
                        TVersaoArquivo& produto) {
    const uint64_t fim = inicio + tamanho;
    // A sum that wrapped round shows as an end below the start.
    if (fim < inicio || fim > dados.size()) {
        return false;
    }
    uint64_t p = inicio;
    while (p + 12 <= fim) {
        uint64_t tamNome = 0;
        uint64_t tamDescritor = 0;
        uint64_t tipo = 0;
        // These three reads cannot fail: p + 12 is within fim, and fim is within the file.
        leitor.Le(p, 4, tamNome);
        leitor.Le(p + 4, 4, tamDescritor);
        leitor.Le(p + 8, 4, tipo);
        const uint64_t nome = p + 12;
        const uint64_t descritor = nome + Alinhado4(tamNome);
        const uint64_t proxima = descritor + Alinhado4(tamDescritor);
        // The two sizes are 32-bit values, so the 64-bit sums above cannot wrap. A note that runs
        // past the segment ends the walk.
        if (proxima > fim) {
            return false;
        }
        const size_t tamEsperado = sizeof NomeNotaVersao; // with its NUL
        if (tipo == TipoNotaVersao && tamNome == tamEsperado &&
            std::memcmp(&dados[static_cast<size_t>(nome)], NomeNotaVersao, tamEsperado) == 0 &&
            tamDescritor >= 5 * 4) {
            uint64_t assinatura = 0;
            uint64_t palavras[4] = {};
            leitor.Le(descritor, 4, assinatura);
            for (unsigned i = 0; i < 4; ++i) {
                leitor.Le(descritor + 8 + 4 * i, 4, palavras[i]);
            }
            if (assinatura == AssinaturaVersaoFixa) {
                arquivo = {static_cast<uint32_t>(palavras[0]), static_cast<uint32_t>(palavras[1])};
                produto = {static_cast<uint32_t>(palavras[2]), static_cast<uint32_t>(palavras[3])};
                return true;
            }
        }
        p = proxima;
    }
    return false;
}

} // namespace

bool LerVersaoFixa(const std::string& caminho, TVersaoArquivo& arquivo, TVersaoArquivo& produto) {
    if (caminho.empty()) {
        return false;
    }
    // Mapped, not read: only the headers and the notes are touched.
    QFile elf(QString::fromStdString(caminho));
    if (!QFileInfo(elf).isFile() || !elf.open(QIODevice::ReadOnly) || elf.size() < 16) {
        return false;
    }
    // The mapping lasts only as long as elf, so dados and leitor must not outlive it.
    const uchar* mapa = elf.map(0, elf.size());
    if (mapa == nullptr) {
        return false;
    }
    const std::span<const unsigned char> dados(mapa, static_cast<size_t>(elf.size()));
    // The literal is in two parts because an E right after \x7f would be read as another digit of
    // the escape.
    if (std::memcmp(dados.data(),
                    "\x7f"
                    "ELF",
                    4) != 0) {
        return false;
    }
    const bool elf64 = dados[4] == 2;
    const bool bigEndian = dados[5] == 2;
    const TLeitorElf leitor(dados, bigEndian);

    uint64_t inicioCabecalhos = 0;
    uint64_t tamCabecalho = 0;
    uint64_t quantidade = 0;
    const bool ok = elf64 ? leitor.Le(0x20, 8, inicioCabecalhos) &&
                                leitor.Le(0x36, 2, tamCabecalho) && leitor.Le(0x38, 2, quantidade)
                          : leitor.Le(0x1C, 4, inicioCabecalhos) &&
                                leitor.Le(0x2A, 2, tamCabecalho) && leitor.Le(0x2C, 2, quantidade);
    if (!ok) {
        return false;
    }
    constexpr uint64_t PtNote = 4;
    // The count comes from a 2-byte field, which bounds the loop even when the entry size read is
    // 0.
    for (uint64_t i = 0; i < quantidade; ++i) {
        const uint64_t cabecalho = inicioCabecalhos + i * tamCabecalho;
        uint64_t tipo = 0;
        uint64_t deslocamento = 0;
        uint64_t tamanho = 0;
        const bool lido =
            elf64 ? leitor.Le(cabecalho, 4, tipo) && leitor.Le(cabecalho + 0x08, 8, deslocamento) &&
                        leitor.Le(cabecalho + 0x20, 8, tamanho)
                  : leitor.Le(cabecalho, 4, tipo) && leitor.Le(cabecalho + 0x04, 4, deslocamento) &&
                        leitor.Le(cabecalho + 0x10, 4, tamanho);
        if (!lido) {
            return false;
        }
        // A segment with malformed notes, or with none that match, does not end the search: the
        // next header is tried.
        if (tipo == PtNote &&
            ProcurarNoSegmento(leitor, dados, deslocamento, tamanho, arquivo, produto)) {
            return true;
        }
    }
    return false;
}
