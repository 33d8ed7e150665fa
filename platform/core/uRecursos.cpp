/*
 * Holds the tables of translatable messages and the list of functions that reach them. A
 * TRegistroRecursos object adds a table's accessor to the list in Registro; TabelasRecursos later
 * calls the accessors and returns the tables sorted. A TRecursoTexto stores only an accessor and a
 * name and looks the name up when a text is asked for, so it finds whatever DefinirAtual last
 * wrote.
 */
#include "platform/core/uRecursos.h"

#include <QString>

#include <algorithm>
#include <stdexcept>

namespace {

// Refusing the point leaves the one that joins module and message as the only one in an
// identifier; refusing capitals matches the lower-case keys of the catalogue.
bool NomeValido(std::string_view nome, bool permitePonto) {
    if (nome.empty()) {
        return false;
    }
    return std::none_of(nome.begin(), nome.end(), [permitePonto](char c) {
        return (c >= 'A' && c <= 'Z') || c == ' ' || c == '\t' || c == '\r' || c == '\n' ||
               (!permitePonto && c == '.');
    });
}

std::vector<TAcessoTabela>& Registro() {
    static std::vector<TAcessoTabela> registro;
    return registro;
}

} // namespace

TTabelaRecursos::TTabelaRecursos(std::string_view modulo,
                                 std::initializer_list<TDefinicaoRecurso> definicoes)
    : TTabelaRecursos(modulo, std::vector<TDefinicaoRecurso>(definicoes)) {}

TTabelaRecursos::TTabelaRecursos(std::string_view modulo,
                                 const std::vector<TDefinicaoRecurso>& definicoes)
    : modulo_(modulo) {
    if (!NomeValido(modulo, false)) {
        throw std::logic_error("resource table: bad module name \"" + modulo_ + "\"");
    }
    recursos_.reserve(definicoes.size());
    for (const auto& definicao : definicoes) {
        if (!NomeValido(definicao.Nome, false)) {
            throw std::logic_error("resource table " + modulo_ + ": bad message name \"" +
                                   std::string(definicao.Nome) + "\"");
        }
        // Searches the names added so far, so a repeat is caught at its second appearance. The
        // test asks whether a position exists, so position 0 counts as found.
        if (Posicao(definicao.Nome)) {
            throw std::logic_error("resource table " + modulo_ + ": \"" +
                                   std::string(definicao.Nome) + "\" declared twice");
        }
        TRecurso recurso;
        recurso.Identificador = modulo_ + '.' + std::string(definicao.Nome);
        recurso.Nome = std::string(definicao.Nome);
        recurso.Padrao = std::string(definicao.Padrao);
        // Starting from the default makes the message readable before any catalogue is applied.
        recurso.Atual = recurso.Padrao;
        recursos_.push_back(std::move(recurso));
    }
}

const std::string& TTabelaRecursos::Identificador(std::size_t posicao) const {
    // at() throws std::out_of_range for a position outside the table, here and in the other
    // methods that take a position.
    return recursos_.at(posicao).Identificador;
}

const std::string& TTabelaRecursos::Nome(std::size_t posicao) const {
    return recursos_.at(posicao).Nome;
}

const std::string& TTabelaRecursos::Padrao(std::size_t posicao) const {
    return recursos_.at(posicao).Padrao;
}

const std::string& TTabelaRecursos::Atual(std::size_t posicao) const {
    return recursos_.at(posicao).Atual;
}

void TTabelaRecursos::DefinirAtual(std::size_t posicao, std::string texto) {
    recursos_.at(posicao).Atual = std::move(texto);
}

std::optional<std::size_t> TTabelaRecursos::Posicao(std::string_view nome) const {
    for (std::size_t i = 0; i < recursos_.size(); ++i) {
        if (recursos_[i].Nome == nome) {
            return i;
        }
    }
    return std::nullopt;
}

void TTabelaRecursos::RestaurarPadroes() {
    for (auto& recurso : recursos_) {
        recurso.Atual = recurso.Padrao;
    }
}

std::size_t TRecursoTexto::Posicao() const {
    // The table compares its names one by one, so reading a text costs a search each time.
    const auto posicao = tabela_().Posicao(nome_);
    if (!posicao) {
        throw std::logic_error("resource string " + tabela_().Modulo() + '.' + std::string(nome_) +
                               " is not declared");
    }
    return *posicao;
}

std::string TRecursoTexto::Texto() const {
    return tabela_().Atual(Posicao());
}

QString TRecursoTexto::TextoQt() const {
    return QString::fromStdString(Texto());
}

std::string TRecursoTexto::Padrao() const {
    return tabela_().Padrao(Posicao());
}

std::string TRecursoTexto::Identificador() const {
    return tabela_().Identificador(Posicao());
}

TRegistroRecursos::TRegistroRecursos(TAcessoTabela tabela) {
    auto& registro = Registro();
    // Compares the accessors without calling them, so registration builds no table.
    if (std::find(registro.begin(), registro.end(), tabela) == registro.end()) {
        registro.push_back(tabela);
    }
}

std::vector<TTabelaRecursos*> TabelasRecursos() {
    std::vector<TTabelaRecursos*> tabelas;
    tabelas.reserve(Registro().size());
    for (const auto acesso : Registro()) {
        TTabelaRecursos* tabela = &acesso();
        // Two accessors may lead to the same table; comparing addresses keeps it from being listed
        // twice and then taken for a module conflict below.
        if (std::find(tabelas.begin(), tabelas.end(), tabela) == tabelas.end()) {
            tabelas.push_back(tabela);
        }
    }
    std::sort(tabelas.begin(), tabelas.end(),
              [](const TTabelaRecursos* a, const TTabelaRecursos* b) {
                  return a->Modulo() < b->Modulo();
              });
    // adjacent_find compares neighbours only, so it relies on the sort having put equal module
    // names side by side.
    const auto repetida = std::adjacent_find(
        tabelas.begin(), tabelas.end(), [](const TTabelaRecursos* a, const TTabelaRecursos* b) {
            return a->Modulo() == b->Modulo();
        });
    if (repetida != tabelas.end()) {
        throw std::logic_error("two resource tables for module " + (*repetida)->Modulo());
    }
    return tabelas;
}
