// Fuzz target of the settings file, in memory. Any bytes are read by the
// file's rules (UTF-16 after its byte-order mark, anything else as bytes whose
// names and values that are not valid UTF-8 read through the encoding
// guesser); what a write would put in the file must read back to the same
// settings and give the same text again. A write of one remembered field must
// then change that setting alone: its value where it stood, or a new key at
// the end of the first "Config" section, or a new section at the end, and read
// back trimmed, without enclosing quotes and, when it is not valid UTF-8,
// through the guesser, whatever the file's encoding. Settings are compared in
// file order, in one pass, rather than looked up one by one.
//
// The file adds only moving those bytes to and from the disk: one input in
// 256, chosen by its bytes so that a failure repeats, also goes through a real
// file, which must read as the bytes did and, after the same write, hold
// exactly the text written in memory.

#include "fuzz/comum/uFuzzArquivos.h"
#include "platform/core/uArquivoIni.h"
#include "platform/core/uCodigoPagina.h"

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzz::Exigir;
using fuzz::GravarBytes;
using fuzz::LerBytes;
using fuzz::Pasta;

// What reading gives back for a value the program wrote: no line breaks,
// trimmed, without enclosing quotes, then through the encoding guesser.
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
    return Utf8OuCodigoDoSistema(v);
}

// Names match without regard to letter case, as the guesser reads them; a
// U+FEFF that starts a name is part of it.
bool MesmoNome(std::string_view a, std::string_view b) {
    const auto texto = [](std::string_view nome) -> QString {
        const std::string utf8 = Utf8OuCodigoDoSistema(nome);
        QString t;
        std::size_t marcas = 0;
        while (utf8.compare(marcas * 3, 3, "\xEF\xBB\xBF") == 0) {
            ++marcas;
        }
        t.fill(QChar(0xFEFF), static_cast<qsizetype>(marcas));
        return t + QString::fromUtf8(utf8.data() + marcas * 3,
                                     static_cast<qsizetype>(utf8.size() - marcas * 3));
    };
    return a == b || texto(a).compare(texto(b), Qt::CaseInsensitive) == 0;
}

using TConfiguracoes = std::vector<TArquivoIni::TConfiguracao>;

// The sections and settings of a content.
struct TConteudo {
    std::vector<std::string> Secoes;
    TConfiguracoes Configuracoes;
    bool operator==(const TConteudo&) const = default;
};

TConteudo Conteudo(const TArquivoIni& ini) {
    return {ini.Secoes(), ini.Configuracoes()};
}

// The content after writing `lido` (the value as it reads back) to the key
// in section "Config": the first section of that name and its first key of
// that name take it; a missing key goes after the section's last setting; a
// missing section goes at the end.
TConteudo DepoisDaEscrita(TConteudo conteudo, const std::string& chave, const std::string& lido) {
    std::size_t secao = 0;
    while (secao < conteudo.Secoes.size() && !MesmoNome(conteudo.Secoes[secao], "Config")) {
        ++secao;
    }
    if (secao == conteudo.Secoes.size()) {
        conteudo.Secoes.emplace_back("Config");
        conteudo.Configuracoes.push_back({secao, chave, lido});
        return conteudo;
    }
    TConfiguracoes& configuracoes = conteudo.Configuracoes;
    auto fimDaSecao = configuracoes.begin();
    for (auto c = configuracoes.begin(); c != configuracoes.end(); ++c) {
        if (c->Secao == secao && MesmoNome(c->Chave, chave)) {
            c->Valor = lido;
            return conteudo;
        }
        if (c->Secao <= secao) {
            fimDaSecao = c + 1;
        }
    }
    configuracoes.insert(fimDaSecao, {secao, chave, lido});
    return conteudo;
}

constexpr std::array<const char*, 6> kChaves{
    "Credor_Nome",   "Credor_CPF_CNPJ",   "Praca",
    "Emitente_Nome", "Emitente_CPF_CNPJ", "Emitente_Endereco"};

// The same content and text through a real file as in memory.
void PeloArquivo(std::string_view bytes, const TConteudo& antes, const char* chave,
                 const std::string& valor, const std::string& textoGravado) {
    const std::string caminho = Pasta() + "/quiravel.ini";
    GravarBytes(caminho, bytes);
    TArquivoIni arquivo(caminho);
    Exigir(Conteudo(arquivo) == antes, "o arquivo lê como os bytes");
    arquivo.EscreverTexto("Config", chave, valor);
    Exigir(LerBytes(caminho) == textoGravado, "o arquivo tem o texto gravado");
}

// FNV-1a: which inputs also go through a real file, the same ones every run.
std::uint32_t Resumo(std::string_view bytes) {
    std::uint32_t h = 2166136261U;
    for (const char c : bytes) {
        h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    TArquivoIni ini;
    ini.Interpretar(bytes);
    const TConteudo antes = Conteudo(ini);
    const std::string texto = ini.Texto();

    TArquivoIni copia;
    copia.Interpretar(texto);
    Exigir(Conteudo(copia) == antes, "o texto lê como os bytes");
    Exigir(copia.Texto() == texto, "texto estável");

    // The last part of the input is the value of one of the six fields.
    const std::string valor(bytes.substr(tamanho - tamanho / 3));
    const char* chave = kChaves[tamanho % kChaves.size()];
    ini.EscreverTexto("Config", chave, valor);
    const std::string textoGravado = ini.Texto();

    TArquivoIni relido;
    relido.Interpretar(textoGravado);
    Exigir(Conteudo(relido) == DepoisDaEscrita(antes, chave, Esperado(valor)),
           "só a configuração gravada mudou");
    Exigir(relido.LerTexto("Config", chave) == Esperado(valor), "valor gravado encontrado");

    if (Resumo(bytes) % 256 == 0) {
        PeloArquivo(bytes, antes, chave, valor, textoGravado);
    }
    return 0;
}
