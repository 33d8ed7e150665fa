/*
 * Turns gettext PO text into message entries and gives their translations to the resource tables.
 * Ler cuts the text into lines and fills one pending entry at a time; Guardar stores it in a
 * vector, with a map from normalised identifier to vector index. VerificarFormatos marks entries
 * whose format arguments differ, and AplicarCatalogo reads those marks through TextoCandidato, so
 * the check only has an effect when it runs after reading and before applying.
 */
#include "platform/core/uCatalogoPo.h"

#include "platform/core/uAscii.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool Branco(char c) {
    return c == ' ' || c == '\t';
}

std::string_view SemBrancosIniciais(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && Branco(s[i])) {
        ++i;
    }
    return s.substr(i);
}

std::string_view SemBrancosFinais(std::string_view s) {
    while (!s.empty() && Branco(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Ler stores identifiers in this form and Procurar converts to it, so "uFormPrincipal:sHomePage"
// and "uformprincipal.shomepage" meet under one key. Changing one side alone would make lookups
// miss.
std::string NormalizarIdentificador(std::string_view identificador) {
    std::string resultado(identificador);
    for (char& c : resultado) {
        c = (c == ':') ? '.' : MinusculaAscii(c);
    }
    return resultado;
}

// Decodes the quoted text that begins at the first character of s (a '"').
// Stops at the closing quote; an unclosed text runs to the end of the line.
void DecodificarAspas(std::string_view s, std::string& destino) {
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            return;
        }
        // A backslash at the very end has no partner, so it is kept as plain text; the same test
        // keeps s[++i] below inside the view. Text is appended, which is how continuation lines
        // join the earlier ones.
        if (c != '\\' || i + 1 == s.size()) {
            destino += c;
            continue;
        }
        const char seguinte = s[++i];
        switch (seguinte) {
        case 'n':
            destino += "\r\n";
            break;
        case 't':
            destino += '\t';
            break;
        case '"':
        case '\\':
            destino += seguinte;
            break;
        default: // unknown escape: kept as written
            destino += '\\';
            destino += seguinte;
            break;
        }
    }
}

// "msgid", "msgstr" or "msgctxt" followed by blanks and a quoted text: the
// quoted part, or an empty view when the line has another form.
std::string_view TextoDaPalavra(std::string_view linha, std::string_view palavra) {
    if (linha.substr(0, palavra.size()) != palavra) {
        return {};
    }
    const std::string_view resto = linha.substr(palavra.size());
    // The word must end here: "msgid_plural" starts with "msgid" but leaves "_plural", so it is
    // refused. A quote may follow the word directly.
    if (resto.empty() || (!Branco(resto[0]) && resto[0] != '"')) {
        return {};
    }
    const std::string_view aspas = SemBrancosIniciais(resto);
    if (aspas.empty() || aspas[0] != '"') {
        return {};
    }
    // The view keeps its opening quote, so even an empty quoted text comes back as a non-empty
    // view, which Ler can tell from a refused line.
    return aspas;
}

enum class TCampo { Nenhum, Contexto, Original, Traducao };

// The entry being read. The flags are kept apart from the strings because msgid "" is a field that
// was seen but has no text; campo tells which string a bare quoted line extends.
struct TPendente {
    TEntradaPo entrada;
    bool temContexto = false;
    bool temOriginal = false;
    bool temTraducao = false;
    TCampo campo = TCampo::Nenhum;

    bool Iniciada() const { return temContexto || temOriginal || temTraducao; }
};

bool EhLetraFormato(char c) {
    switch (c) {
    case 'D':
    case 'E':
    case 'F':
    case 'G':
    case 'M':
    case 'N':
    case 'P':
    case 'S':
    case 'U':
    case 'X':
        return true;
    default:
        return false;
    }
}

bool EhPulado(char c) {
    return c == ':' || c == '-' || c == '.' || (c >= '0' && c <= '9');
}

bool ContemSemCaixa(std::string_view texto, std::string_view palavra) {
    if (palavra.size() > texto.size()) {
        return false;
    }
    for (std::size_t i = 0; i + palavra.size() <= texto.size(); ++i) {
        std::size_t j = 0;
        while (j < palavra.size() && MinusculaAscii(texto[i + j]) == palavra[j]) {
            ++j;
        }
        if (j == palavra.size()) {
            return true;
        }
    }
    return false;
}

// The flags without the word "badformat"; the others keep their order,
// separated by ", ".
std::string SemBadformat(std::string_view marcas) {
    std::string resultado;
    std::size_t inicio = 0;
    while (inicio <= marcas.size()) {
        std::size_t fim = marcas.find(',', inicio);
        if (fim == std::string_view::npos) {
            fim = marcas.size();
        }
        const std::string_view palavra =
            SemBrancosFinais(SemBrancosIniciais(marcas.substr(inicio, fim - inicio)));
        if (!palavra.empty() && !(palavra.size() == 9 && ContemSemCaixa(palavra, "badformat"))) {
            if (!resultado.empty()) {
                resultado += ", ";
            }
            resultado += palavra;
        }
        inicio = fim + 1;
    }
    return resultado;
}

} // namespace

void TCatalogoPo::Guardar(TEntradaPo&& entrada) {
    // An entry without identifier is a header: nothing reads it.
    if (entrada.Identificador.empty() || entrada.Traducao.empty()) {
        return;
    }
    // The index is taken before push_back, so it is the place the new entry will get: with three
    // entries stored, the fourth gets 3. The key is copied before entrada is moved from.
    const auto [posicao, nova] =
        porIdentificador_.try_emplace(entrada.Identificador, entradas_.size());
    if (nova) {
        entradas_.push_back(std::move(entrada));
    } else {
        // A repeated identifier overwrites in place, so the first position is kept and the indexes
        // in the map stay valid.
        entradas_[posicao->second] = std::move(entrada);
    }
}

void TCatalogoPo::Ler(std::string_view texto) {
    // About one entry per 90 bytes in real catalogues.
    entradas_.reserve(entradas_.size() + texto.size() / 90);
    porIdentificador_.reserve(porIdentificador_.size() + texto.size() / 90);
    TPendente pendente;
    // Hands over the pending entry and starts a blank one. Without the reset, the identifier,
    // flags and comments of an entry that Guardar drops would pass to the next.
    const auto fechar = [&] {
        if (pendente.Iniciada() || !pendente.entrada.Identificador.empty()) {
            Guardar(std::move(pendente.entrada));
        }
        pendente = TPendente{};
    };

    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        // CR LF counts as two line ends; the empty line between them is skipped below, as blank
        // lines are, without closing the pending entry.
        std::size_t fim = inicio;
        while (fim < texto.size() && texto[fim] != '\r' && texto[fim] != '\n') {
            ++fim;
        }
        const std::string_view linha = SemBrancosIniciais(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
        if (linha.empty()) {
            continue;
        }

        if (linha[0] == '#') {
            // Comment lines come before the fields they describe, so one seen after a field
            // belongs to the next entry. Several in a row gather in the same pending entry.
            if (pendente.temOriginal || pendente.temTraducao || pendente.temContexto) {
                fechar();
            }
            pendente.campo = TCampo::Nenhum;
            const std::string_view resto = linha.size() > 1 ? linha.substr(2) : std::string_view{};
            const char tipo = linha.size() > 1 ? linha[1] : '\0';
            if (tipo == ':') {
                std::string_view id = SemBrancosIniciais(resto);
                std::size_t tamanho = 0;
                while (tamanho < id.size() && !Branco(id[tamanho])) {
                    ++tamanho;
                }
                // The identifier is the first word of the line, and a later "#:" line of the same
                // entry replaces an earlier one.
                if (tamanho > 0) {
                    pendente.entrada.Identificador = NormalizarIdentificador(id.substr(0, tamanho));
                }
            } else if (tipo == ',') {
                pendente.entrada.Marcas = std::string(SemBrancosFinais(SemBrancosIniciais(resto)));
            } else if (tipo == '|') {
                if (!pendente.entrada.OriginalAnterior.empty()) {
                    pendente.entrada.OriginalAnterior += '\n';
                }
                pendente.entrada.OriginalAnterior += SemBrancosIniciais(resto);
            } else {
                if (!pendente.entrada.Comentarios.empty()) {
                    pendente.entrada.Comentarios += '\n';
                }
                pendente.entrada.Comentarios += linha.substr(1);
            }
            continue;
        }

        if (const auto aspas = TextoDaPalavra(linha, "msgctxt"); !aspas.empty()) {
            if (pendente.Iniciada()) {
                fechar();
            }
            pendente.temContexto = true;
            pendente.campo = TCampo::Contexto;
            DecodificarAspas(aspas, pendente.entrada.Contexto);
            continue;
        }
        if (const auto aspas = TextoDaPalavra(linha, "msgid"); !aspas.empty()) {
            // A context alone does not close the entry, because msgctxt precedes the msgid it
            // belongs to.
            if (pendente.temOriginal || pendente.temTraducao) {
                fechar();
            }
            pendente.temOriginal = true;
            pendente.campo = TCampo::Original;
            DecodificarAspas(aspas, pendente.entrada.Original);
            continue;
        }
        if (const auto aspas = TextoDaPalavra(linha, "msgstr"); !aspas.empty()) {
            if (pendente.temTraducao) {
                fechar();
            }
            pendente.temTraducao = true;
            pendente.campo = TCampo::Traducao;
            DecodificarAspas(aspas, pendente.entrada.Traducao);
            continue;
        }
        if (linha[0] == '"' && pendente.campo != TCampo::Nenhum) {
            std::string& destino = pendente.campo == TCampo::Contexto   ? pendente.entrada.Contexto
                                   : pendente.campo == TCampo::Original ? pendente.entrada.Original
                                                                        : pendente.entrada.Traducao;
            DecodificarAspas(linha, destino);
            continue;
        }
        // Any other line closes the pending entry.
        fechar();
    }
    fechar();
}

// An identifier already in key form is searched without building a string, which the transparent
// hash allows. The pointer leads into entradas_, so a later Ler may leave it dangling: use it
// before reading more text.
const TEntradaPo* TCatalogoPo::Procurar(std::string_view identificador) const {
    const bool normal = std::none_of(identificador.begin(), identificador.end(),
                                     [](char c) { return c == ':' || (c >= 'A' && c <= 'Z'); });
    const auto posicao = normal ? porIdentificador_.find(identificador)
                                : porIdentificador_.find(NormalizarIdentificador(identificador));
    return posicao == porIdentificador_.end() ? nullptr : &entradas_[posicao->second];
}

void TCatalogoPo::VerificarFormatos() {
    for (auto& entrada : entradas_) {
        if (entrada.Traducao.empty()) {
            continue;
        }
        if (entrada.Original.find('%') == std::string::npos &&
            entrada.Traducao.find('%') == std::string::npos) {
            continue;
        }
        if (FormatoCompativel(entrada.Original, entrada.Traducao)) {
            if (ContemSemCaixa(entrada.Marcas, "badformat")) {
                entrada.Marcas = SemBadformat(entrada.Marcas);
            }
        } else {
            // Replaces whatever flags were there. Either word is enough for TextoCandidato to fall
            // back to the default text.
            entrada.Marcas = "fuzzy, badformat";
        }
    }
}

std::vector<std::string> ArgumentosFormato(std::string_view texto) {
    std::vector<std::string> argumentos;
    std::size_t i = 0;
    while (i < texto.size()) {
        if (texto[i] != '%') {
            ++i;
            continue;
        }
        if (i + 1 < texto.size() && texto[i + 1] == '%') {
            i += 2;
            continue;
        }
        std::size_t j = i + 1;
        // j runs to the possible format letter, while digitos counts only the digits directly
        // after the percent. For "%-8.2f" j reaches f and digitos is 0; for "%1 de" j stops at the
        // blank and digitos is 1.
        while (j < texto.size() && EhPulado(texto[j])) {
            ++j;
        }
        std::size_t digitos = 0;
        while (i + 1 + digitos < texto.size() && texto[i + 1 + digitos] >= '0' &&
               texto[i + 1 + digitos] <= '9') {
            ++digitos;
        }
        const bool letra = j < texto.size() && EhLetraFormato(MaiusculaAscii(texto[j]));
        // A format letter wins over the number: "%1d" gives "D", while "%1 dias" gives "%1".
        if (!letra && digitos > 0) {
            // Qt's positional argument: "%1" whatever follows it.
            argumentos.push_back("%" + std::string(texto.substr(i + 1, digitos)));
            i += 1 + digitos;
        } else if (j == texto.size()) {
            argumentos.emplace_back();
            i = j;
        } else {
            argumentos.emplace_back(1, MaiusculaAscii(texto[j]));
            i = j + 1;
        }
    }
    return argumentos;
}

bool FormatoCompativel(std::string_view original, std::string_view traducao) {
    // The lists are compared position by position, so "%1 de %2" does not match "%2 de %1", while
    // "%d" and "%5d" match because both give "D".
    return original == traducao || ArgumentosFormato(original) == ArgumentosFormato(traducao);
}

std::string TextoCandidato(const TEntradaPo* entrada, const std::string& padrao) {
    std::string candidato = padrao;
    if (entrada != nullptr && !ContemSemCaixa(entrada->Marcas, "fuzzy") &&
        !ContemSemCaixa(entrada->Marcas, "badformat")) {
        candidato = entrada->Traducao;
    }
    const std::size_t n = candidato.size();
    // A text that is nothing but one line break is kept: "\n" fails n > 1 and "\r\n" fails n > 2.
    // "Ola\r\n" has five characters and is cut to three; "Ola\n\n" loses only its last.
    if (n > 1) {
        if (candidato[n - 2] == '\r' && candidato[n - 1] == '\n') {
            if (n > 2) {
                candidato.resize(n - 2);
            }
        } else if (candidato[n - 1] == '\r' || candidato[n - 1] == '\n') {
            candidato.resize(n - 1);
        }
    }
    return candidato;
}

void AplicarCatalogo(const TCatalogoPo& catalogo, const std::vector<TTabelaRecursos*>& tabelas) {
    for (TTabelaRecursos* tabela : tabelas) {
        if (tabela == nullptr) {
            throw std::invalid_argument("resource table missing from the list");
        }
        for (std::size_t i = 0; i < tabela->Quantidade(); ++i) {
            // The fallback is the default text, not the current one, so applying a second
            // catalogue returns strings it does not translate to their non-empty defaults.
            std::string candidato =
                TextoCandidato(catalogo.Procurar(tabela->Identificador(i)), tabela->Padrao(i));
            if (!candidato.empty()) {
                tabela->DefinirAtual(i, std::move(candidato));
            }
        }
    }
}
