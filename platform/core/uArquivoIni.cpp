/*
 * Keeps a settings file in memory as leading lines plus sections of lines, and turns it into bytes
 * and back. Interpretar picks the encoding and splits the lines; Texto joins them again in that
 * encoding. Names and values stay in the file's own bytes (UTF-8 for a UTF-16 file): readers
 * decode them on the way out and writers pass through ParaOArquivo on the way in. EscreverTextos
 * and ApagarSecao change the sections first, then call Gravar when the object has a file, and put
 * the old sections back if it throws. Reading and replacing the file on disk are left to
 * LerArquivo and SubstituirArquivo.
 */
#include "platform/core/uArquivoIni.h"

#include "platform/core/uCodigoPagina.h"
#include "platform/core/uErros.h"
#include "platform/core/uRecursos.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <atomic>
#include <optional>

TTabelaRecursos& RecursosArquivoIni() {
    // Built at the first call, so a static object in another file can ask for a text whatever the
    // order of initialization.
    static TTabelaRecursos tabela(
        "uarquivoini",
        {
            {"serroabrirarquivo", "Unable to open file \"%1\""},
            {"serrocriararquivo", "Unable to create file \"%1\""},
            {"serrocriarpasta", "Unable to create directory \"%1\""},
            {"serrolerarquivo", "Unable to read file \"%1\""},
            {"serrogravararquivo", "Unable to write file \"%1\""},
            {"serrosubstituirarquivo", "Unable to replace file \"%1\""},
            {"smotivonaocomum", "it is not a plain file"},
            {"smotivogrande", "it is larger than %1 MiB, more than any settings file"},
            {"smotivoficariagrande", "it would be larger than %1 MiB"},
            {"smotivosomenteleitura", "it is read-only"},
            {"smotivosempermissao", "permission denied"},
            {"smotivopastasempermissao", "its folder does not allow creating files"},
            {"smotivodiscocheio", "the disk is full"},
            {"smotivodiscosomenteleitura", "the disk is read-only"},
            {"smotivolink", "it is a link that does not lead to a plain file of the "
                            "link's owner"},
        });
    return tabela;
}

namespace {

std::atomic<TPausaEscrita> pausaEscrita{nullptr};

} // namespace

TPausaEscrita DefinirPausaEscrita(TPausaEscrita pausa) {
    return pausaEscrita.exchange(pausa);
}

void TArquivoIni::EntreOsPassos() {
    // Loaded once into a local, so the pointer tested is the pointer called even if another thread
    // changes the pause in between.
    if (const TPausaEscrita pausa = pausaEscrita.load(std::memory_order_relaxed)) {
        pausa();
    }
}

std::string MensagemArquivoIni(const TRecursoTexto& passo, const std::string& caminho,
                               const TRecursoTexto* motivo) {
    QString mensagem =
        passo.TextoQt().arg(QDir::toNativeSeparators(QString::fromStdString(caminho)));
    // The limit is filled into the reason before the two texts are joined, so a "%1" that is part
    // of the path is never taken for a place to fill. The limit shows in MiB: 1048576 >> 20 is 1.
    if (motivo != nullptr) {
        QString texto = motivo->TextoQt();
        if (motivo->Nome() == sMotivoGrande.Nome() ||
            motivo->Nome() == sMotivoFicariaGrande.Nome()) {
            texto = texto.arg(TamanhoMaximoIni >> 20);
        }
        mensagem += QStringLiteral(": ") + texto;
    }
    return mensagem.toStdString();
}

namespace {

const TRegistroRecursos registro(RecursosArquivoIni);

constexpr std::string_view kMarcaBom = "\xEF\xBB\xBF";
constexpr std::string_view kMarcaUtf16LE = "\xFF\xFE";
constexpr std::string_view kMarcaUtf16BE = "\xFE\xFF";
constexpr std::string_view kFimLinha = "\r\n";

EErro Erro(const TRecursoTexto& passo, const std::string& caminho,
           const TRecursoTexto* motivo = nullptr) {
    return EErro(MensagemArquivoIni(passo, caminho, motivo));
}

// Blanks and control characters (every byte up to the space) at both ends.
std::string_view Aparar(std::string_view texto) {
    // The cast matters where char is signed: a byte such as 0xE7 would be negative there, count as
    // a blank and be trimmed off the end of a name or value.
    const auto branco = [](char c) {
        return static_cast<unsigned char>(c) <= ' ';
    };
    while (!texto.empty() && branco(texto.front())) {
        texto.remove_prefix(1);
    }
    while (!texto.empty() && branco(texto.back())) {
        texto.remove_suffix(1);
    }
    return texto;
}

// The UTF-8 text in a QString, every U+FEFF at its start kept (Qt's own
// conversion takes a first one for a byte-order mark and drops it).
QString TextoQt(std::string_view utf8) {
    QString texto;
    while (utf8.starts_with(kMarcaBom)) {
        texto += QChar(0xFEFF);
        utf8.remove_prefix(kMarcaBom.size());
    }
    return texto + QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

bool Ascii(std::string_view t) {
    return std::all_of(t.begin(), t.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Names match without regard to letter case (Unicode, through Qt); a name that
// is not valid UTF-8 is read through the encoding guesser first.
bool MesmoNome(std::string_view a, std::string_view b) {
    if (a == b) {
        return true;
    }
    // Two ASCII names need no conversion: folding A-Z is enough, so "Porta" matches "PORTA". One
    // byte of 0x80 or above in either name sends both through Qt.
    if (Ascii(a) && Ascii(b)) {
        const auto minuscula = [](char c) {
            return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
        };
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [&](char x, char y) { return minuscula(x) == minuscula(y); });
    }
    const QString textoA = TextoQt(Utf8OuCodigoDoSistema(a));
    const QString textoB = TextoQt(Utf8OuCodigoDoSistema(b));
    return textoA.compare(textoB, Qt::CaseInsensitive) == 0;
}

// A text written by the program stays on its own line.
std::string SemQuebraDeLinha(std::string_view texto) {
    std::string resultado(texto);
    // Each break character becomes one blank, so a CR LF pair leaves two and the length stays the
    // same.
    std::replace(resultado.begin(), resultado.end(), '\r', ' ');
    std::replace(resultado.begin(), resultado.end(), '\n', ' ');
    return resultado;
}

std::string_view SemAspas(std::string_view valor) {
    // Two characters are the minimum, or a lone quote would serve as both its opening and its
    // closing one. The value "" reads as empty; "abc' stays as it is.
    if (valor.size() >= 2 && (valor.front() == '"' || valor.front() == '\'') &&
        valor.back() == valor.front()) {
        valor = valor.substr(1, valor.size() - 2);
    }
    return valor;
}

// UTF-16 bytes (without their mark) as UTF-8. A unit that starts no character
// (half a surrogate pair, a last odd byte) reads as U+FFFD; a U+FEFF stays.
std::string DeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string unidades;
    unidades.reserve(bytes.size() / 2 + 1);
    // Stops before a last byte without a partner, which is added below as U+FFFD. The bytes 41 00
    // give 0x0041 in little-endian order and 0x4100 in big-endian order.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        unidades += static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    }
    if (bytes.size() % 2 != 0) {
        unidades += u'\uFFFD';
    }
    const auto alto = [](char16_t u) {
        return u >= 0xD800 && u <= 0xDBFF;
    };
    const auto baixo = [](char16_t u) {
        return u >= 0xDC00 && u <= 0xDFFF;
    };
    for (std::size_t i = 0; i < unidades.size(); ++i) {
        // A high half followed by a low half is a whole character, and the extra step skips the
        // low one so that it isn't judged alone. D83D DE00 stays; D83D 0041 becomes FFFD 0041.
        if (alto(unidades[i]) && i + 1 < unidades.size() && baixo(unidades[i + 1])) {
            ++i;
        } else if (alto(unidades[i]) || baixo(unidades[i])) {
            unidades[i] = u'\uFFFD';
        }
    }
    return QString(reinterpret_cast<const QChar*>(unidades.data()),
                   static_cast<qsizetype>(unidades.size()))
        .toStdString();
}

std::string ParaUtf16(std::string_view utf8, bool bigEndian) {
    const QString texto = TextoQt(utf8);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(texto.size()) * 2);
    // Works on UTF-16 units, so a character outside the basic plane goes out as its two halves in
    // order. U+00E7 gives E7 00 in little-endian order and 00 E7 in big-endian order.
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        const auto alto = static_cast<char>(u >> 8);
        const auto baixo = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? alto : baixo;
        bytes += bigEndian ? baixo : alto;
    }
    return bytes;
}

} // namespace

TArquivoIni::TArquivoIni(std::string caminho) : caminho_(std::move(caminho)), comArquivo_(true) {
    // Without a file the members keep their defaults: no lines, UTF-8, no mark. The first write
    // then creates the file in that form.
    if (const std::optional<std::string> bytes = LerArquivo(caminho_)) {
        Interpretar(*bytes);
    }
}

void TArquivoIni::Interpretar(std::string_view bytes) {
    // Cleared first because the object may have held other content. For UTF-16 it stays false:
    // codificacao_ alone says which mark Texto writes.
    marcaBom_ = false;
    std::string decodificado; // the text of a UTF-16 file, in UTF-8
    if (bytes.starts_with(kMarcaUtf16LE) || bytes.starts_with(kMarcaUtf16BE)) {
        const bool bigEndian = bytes.starts_with(kMarcaUtf16BE);
        codificacao_ = bigEndian ? TCodificacao::Utf16BE : TCodificacao::Utf16LE;
        decodificado = DeUtf16(bytes.substr(kMarcaUtf16LE.size()), bigEndian);
        // From here on the view points into decodificado, which is why that string is declared
        // outside the block: it must live until the last line is split.
        bytes = decodificado;
    } else {
        marcaBom_ = bytes.starts_with(kMarcaBom);
        if (marcaBom_) {
            bytes.remove_prefix(kMarcaBom.size());
        }
        // A UTF-8 mark settles the encoding even when some later bytes are not valid UTF-8;
        // without one, the bytes as a whole decide.
        codificacao_ =
            marcaBom_ || Utf8Valido(bytes) ? TCodificacao::Utf8 : TCodificacao::CodigoDoSistema;
    }
    cabecalho_.clear();
    secoes_.clear();

    std::size_t inicio = 0;
    while (inicio < bytes.size()) {
        std::size_t fim = bytes.find_first_of(kFimLinha, inicio);
        if (fim == std::string_view::npos) {
            fim = bytes.size();
        }
        const std::string_view linha = Aparar(bytes.substr(inicio, fim - inicio));
        // Steps over one break character only. In "a\r\nb" the LF then ends an empty line, which
        // is dropped, so CR, LF and CR LF need no separate cases.
        inicio = fim + 1;
        if (linha.empty()) {
            continue;
        }
        // One character can't be both brackets, so the line has at least two and the length below
        // can't wrap around. "[]" opens a section with an empty name.
        if (linha.front() == '[' && linha.back() == ']') {
            secoes_.push_back({std::string(linha.substr(1, linha.size() - 2)), {}});
            continue;
        }
        // A line up here is kept whole even if it has a "=", so it is written back but no lookup
        // finds it.
        if (secoes_.empty()) {
            cabecalho_.emplace_back(linha);
            continue;
        }
        const std::size_t igual = linha.find('=');
        // Such a line is stored whole in Chave with EhChave false, which keeps it out of every
        // lookup: ";a=1" is no key. Otherwise the first "=" splits, so "a=b=c" gives the key "a"
        // and the value "b=c".
        if (linha.front() == ';' || igual == std::string_view::npos) {
            secoes_.back().Linhas.push_back({std::string(linha), {}, false});
        } else {
            secoes_.back().Linhas.push_back({std::string(Aparar(linha.substr(0, igual))),
                                             std::string(Aparar(linha.substr(igual + 1))), true});
        }
    }
}

std::string TArquivoIni::Texto() const {
    std::string texto;
    for (const std::string& linha : cabecalho_) {
        texto += linha;
        texto += kFimLinha;
    }
    for (std::size_t i = 0; i < secoes_.size(); ++i) {
        if (i > 0) {
            texto += kFimLinha;
        }
        texto += '[';
        texto += secoes_[i].Nome;
        texto += ']';
        texto += kFimLinha;
        for (const TLinha& linha : secoes_[i].Linhas) {
            texto += linha.Chave;
            if (linha.EhChave) {
                texto += '=';
                texto += linha.Valor;
            }
            texto += kFimLinha;
        }
    }
    // The lines are in UTF-8 here, so they are converted as one text. In the code page case they
    // already hold the file's bytes and go out unconverted.
    if (codificacao_ == TCodificacao::Utf16LE || codificacao_ == TCodificacao::Utf16BE) {
        const bool bigEndian = codificacao_ == TCodificacao::Utf16BE;
        return std::string(bigEndian ? kMarcaUtf16BE : kMarcaUtf16LE) + ParaUtf16(texto, bigEndian);
    }
    // A first line that begins with a byte-order mark's own bytes (after
    // blanks that were trimmed away) needs the UTF-8 mark before it, or the
    // next read would take its bytes for the mark and read the line differently.
    const bool linhaComMarca = texto.starts_with(kMarcaBom) || texto.starts_with(kMarcaUtf16LE) ||
                               texto.starts_with(kMarcaUtf16BE);
    if (marcaBom_ || linhaComMarca) {
        texto.insert(0, kMarcaBom);
    }
    return texto;
}

std::size_t TArquivoIni::IndiceSecao(std::string_view nome) const {
    const auto secao = std::find_if(secoes_.begin(), secoes_.end(),
                                    [&](const TSecao& s) { return MesmoNome(s.Nome, nome); });
    return static_cast<std::size_t>(secao - secoes_.begin());
}

std::string TArquivoIni::LerTexto(std::string_view secao, std::string_view chave,
                                  std::string_view padrao) const {
    // Only the first section of that name is searched: a key found just in a later one of the same
    // name gives padrao. A key with an empty value gives the empty text, not padrao.
    if (const std::size_t s = IndiceSecao(secao); s < secoes_.size()) {
        for (const TLinha& linha : secoes_[s].Linhas) {
            if (linha.EhChave && MesmoNome(linha.Chave, chave)) {
                return Utf8OuCodigoDoSistema(SemAspas(linha.Valor));
            }
        }
    }
    return std::string(padrao);
}

bool TArquivoIni::TemChave(std::string_view secao, std::string_view chave) const {
    if (const std::size_t s = IndiceSecao(secao); s < secoes_.size()) {
        return std::any_of(secoes_[s].Linhas.begin(), secoes_[s].Linhas.end(),
                           [&](const TLinha& l) { return l.EhChave && MesmoNome(l.Chave, chave); });
    }
    return false;
}

std::string TArquivoIni::ParaOArquivo(std::string_view texto) const {
    switch (codificacao_) {
    case TCodificacao::Utf16LE:
    case TCodificacao::Utf16BE:
        // The file's text is kept in UTF-8 until it is written.
        return Utf8OuCodigoDoSistema(texto);
    case TCodificacao::CodigoDoSistema:
        // The code page's bytes when they read back as this very text.
        if (const std::optional<std::string> bytes = ParaCodigoDoSistema(texto);
            bytes && Utf8OuCodigoDoSistema(*bytes) == texto) {
            return *bytes;
        }
        // The text then goes in as UTF-8 among code page lines. It still reads back, because names
        // and values are decoded one by one, not the file as a whole.
        break;
    case TCodificacao::Utf8:
        break;
    }
    return std::string(texto);
}

void TArquivoIni::EscreverTexto(std::string_view secao, std::string_view chave,
                                std::string_view valor) {
    EscreverTextos(secao, {{std::string(chave), std::string(valor)}});
}

void TArquivoIni::EscreverTextos(std::string_view secao, const TValores& valores) {
    // A copy for undoing the change, taken before a section or line is touched, so that a failed
    // write leaves memory agreeing with the disk.
    std::vector<TSecao> anteriores = secoes_;
    const std::size_t indice = IndiceSecao(secao);
    // IndiceSecao answers the size when there is no such section, which is exactly the index the
    // appended one gets, so indice is right in both cases.
    if (indice == secoes_.size()) {
        secoes_.push_back({ParaOArquivo(SemQuebraDeLinha(secao)), {}});
    }
    std::vector<TLinha>& linhas = secoes_[indice].Linhas;
    for (const auto& par : valores) {
        const std::string& chave = par.first;
        const std::string& valor = par.second;
        // The search runs anew for each pair and sees the lines just added, so a key given twice
        // in valores makes one line, holding the last value.
        const auto linha = std::find_if(linhas.begin(), linhas.end(), [&](const TLinha& l) {
            return l.EhChave && MesmoNome(l.Chave, chave);
        });
        if (linha != linhas.end()) {
            linha->Valor = ParaOArquivo(SemQuebraDeLinha(valor));
        } else {
            linhas.push_back({ParaOArquivo(SemQuebraDeLinha(chave)),
                              ParaOArquivo(SemQuebraDeLinha(valor)), true});
        }
    }
    if (comArquivo_) {
        try {
            Gravar();
        } catch (...) {
            secoes_ = std::move(anteriores);
            throw;
        }
    }
}

void TArquivoIni::ApagarSecao(std::string_view secao) {
    std::vector<TSecao> anteriores = secoes_;
    // The search already moves the sections to keep forward over the removed ones, so the copy
    // above has to come first. Unlike the lookups, this takes every section of the name.
    const auto fim = std::remove_if(secoes_.begin(), secoes_.end(),
                                    [&](const TSecao& s) { return MesmoNome(s.Nome, secao); });
    // Leaves before Gravar, so a file without the section is not rewritten or created.
    if (fim == secoes_.end()) {
        return;
    }
    secoes_.erase(fim, secoes_.end());
    if (comArquivo_) {
        try {
            Gravar();
        } catch (...) {
            secoes_ = std::move(anteriores);
            throw;
        }
    }
}

std::vector<std::string> TArquivoIni::Secoes() const {
    std::vector<std::string> nomes;
    nomes.reserve(secoes_.size());
    for (const TSecao& s : secoes_) {
        nomes.push_back(Utf8OuCodigoDoSistema(s.Nome));
    }
    return nomes;
}

std::vector<std::string> TArquivoIni::Chaves(std::string_view secao) const {
    std::vector<std::string> nomes;
    if (const std::size_t s = IndiceSecao(secao); s < secoes_.size()) {
        for (const TLinha& linha : secoes_[s].Linhas) {
            if (linha.EhChave) {
                nomes.push_back(Utf8OuCodigoDoSistema(linha.Chave));
            }
        }
    }
    return nomes;
}

std::vector<TArquivoIni::TConfiguracao> TArquivoIni::Configuracoes() const {
    std::vector<TConfiguracao> configuracoes;
    // Sections without keys add nothing but still count in s, so the index stays in step with
    // Secoes().
    for (std::size_t s = 0; s < secoes_.size(); ++s) {
        for (const TLinha& linha : secoes_[s].Linhas) {
            if (linha.EhChave) {
                configuracoes.push_back({s, Utf8OuCodigoDoSistema(linha.Chave),
                                         Utf8OuCodigoDoSistema(SemAspas(linha.Valor))});
            }
        }
    }
    return configuracoes;
}

void TArquivoIni::Gravar() const {
    const std::string texto = Texto();
    // The size is that of the encoded bytes, mark included, and exactly TamanhoMaximoIni is still
    // allowed. It is checked before the folder is made, so a refusal leaves nothing new on disk.
    if (texto.size() > TamanhoMaximoIni) {
        throw Erro(sErroGravarArquivo, caminho_, &sMotivoFicariaGrande);
    }
    const QString pasta = QFileInfo(QString::fromStdString(caminho_)).absolutePath();
    // Makes any missing parent folders too and also succeeds when the folder is already there.
    if (!QDir().mkpath(pasta)) {
        throw Erro(sErroCriarPasta, pasta.toStdString());
    }
    SubstituirArquivo(caminho_, texto);
}
