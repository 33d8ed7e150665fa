// Fuzz target of the settings file: any bytes are written to a real file and
// read; what a write would put in the file must read back to the same
// settings; then a real write of one remembered field through the file must
// leave every other setting as it was and read back to the value written,
// trimmed and without enclosing quotes.

#include "platform/core/uArquivoIni.h"

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

void Exigir(bool condicao, const char* oQue) {
    if (!condicao) {
        std::fprintf(stderr, "falhou: %s\n", oQue);
        std::abort();
    }
}

// A folder of this run, on a memory file system when there is one, removed
// at exit (the text outlives every static destructor).
const std::string& Pasta() {
    static const std::string& pasta = *new std::string([] {
        std::string modelo =
            (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
            "/quiravel-fuzz-XXXXXX";
        Exigir(mkdtemp(modelo.data()) != nullptr, "pasta temporária");
        std::atexit([] { std::filesystem::remove_all(Pasta()); });
        return modelo;
    }());
    return pasta;
}

void GravarBytes(const std::string& caminho, std::string_view bytes) {
    const int fd = open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Exigir(fd >= 0, "abrir a entrada");
    Exigir(write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()),
           "gravar a entrada");
    close(fd);
}

std::string LerBytes(const std::string& caminho) {
    std::string bytes;
    const int fd = open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    Exigir(fd >= 0, "abrir o arquivo gravado");
    char bloco[4096];
    for (ssize_t n; (n = read(fd, bloco, sizeof bloco)) > 0;) {
        bytes.append(bloco, static_cast<std::size_t>(n));
    }
    close(fd);
    return bytes;
}

// What reading gives back for a value the program wrote: no line breaks,
// trimmed, then without enclosing quotes.
std::string Esperado(std::string_view valor) {
    std::string texto(valor);
    for (char& c : texto) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    std::string_view v = texto;
    while (!v.empty() && static_cast<unsigned char>(v.front()) <= ' ') {
        v.remove_prefix(1);
    }
    while (!v.empty() && static_cast<unsigned char>(v.back()) <= ' ') {
        v.remove_suffix(1);
    }
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    return std::string(v);
}

// Names match without regard to letter case; a name that is not valid UTF-8
// matches only itself.
bool MesmoNome(std::string_view a, std::string_view b) {
    const auto qa = QByteArray(a.data(), static_cast<qsizetype>(a.size()));
    const auto qb = QByteArray(b.data(), static_cast<qsizetype>(b.size()));
    if (qa == qb) {
        return true;
    }
    const QString ta = QString::fromUtf8(qa);
    const QString tb = QString::fromUtf8(qb);
    return ta.toUtf8() == qa && tb.toUtf8() == qb && ta.compare(tb, Qt::CaseInsensitive) == 0;
}

// b has the sections and keys of a in the same order and the same values,
// except the one setting the program wrote, which must read as `valor`.
void CompararConfiguracoes(const TArquivoIni& a, const TArquivoIni& b,
                           std::string_view secaoGravada = {}, std::string_view chaveGravada = {},
                           const std::string& valor = {}) {
    Exigir(a.Secoes() == b.Secoes(), "mesmas seções");
    for (const std::string& secao : a.Secoes()) {
        Exigir(a.Chaves(secao) == b.Chaves(secao), "mesmas chaves");
        for (const std::string& chave : a.Chaves(secao)) {
            if (!secaoGravada.empty() && MesmoNome(secao, secaoGravada) &&
                MesmoNome(chave, chaveGravada)) {
                Exigir(b.LerTexto(secao, chave) == valor, "valor gravado");
            } else {
                Exigir(a.LerTexto(secao, chave) == b.LerTexto(secao, chave), "mesmo valor");
            }
        }
    }
}

constexpr std::array<const char*, 6> kChaves{
    "Credor_Nome",   "Credor_CPF_CNPJ",   "Praca",
    "Emitente_Nome", "Emitente_CPF_CNPJ", "Emitente_Endereco"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    const std::string caminho = Pasta() + "/quiravel.ini";
    GravarBytes(caminho, bytes);

    TArquivoIni lido(caminho);
    TArquivoIni copia("");
    copia.Interpretar(lido.Texto());
    CompararConfiguracoes(lido, copia);
    Exigir(copia.Texto() == lido.Texto(), "texto estável");

    // The last part of the input is the value of one of the six fields.
    const std::string valor(bytes.substr(tamanho - tamanho / 3));
    const char* chave = kChaves[tamanho % kChaves.size()];
    lido.EscreverTexto("Config", chave, valor);
    Exigir(LerBytes(caminho) == lido.Texto(), "o arquivo tem o texto gravado");

    const TArquivoIni relido(caminho);
    CompararConfiguracoes(lido, relido, "Config", chave, Esperado(valor));
    Exigir(relido.LerTexto("Config", chave) == Esperado(valor), "valor gravado encontrado");
    // Settings already in the file, other than the one written, are unchanged.
    for (const std::string& secao : copia.Secoes()) {
        for (const std::string& outra : copia.Chaves(secao)) {
            if (!(MesmoNome(secao, "Config") && MesmoNome(outra, chave))) {
                Exigir(relido.LerTexto(secao, outra) == copia.LerTexto(secao, outra),
                       "outras configurações mantidas");
            }
        }
    }
    return 0;
}
