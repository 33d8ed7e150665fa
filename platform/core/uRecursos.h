#pragma once
// Resource strings: the translatable messages of the program.
//
// A resource string has an identifier ("modulo.nome": the module name, a point
// and the message name, all in lower case), a default text compiled in (UTF-8)
// and a current text, equal to the default until the translation step of
// uTraducoes replaces it at start-up. Code reads the current text each time it
// uses the message, so every use after start-up sees the translation.
//
// Resource strings are grouped in one table per module. The translation step
// visits the tables in ascending order of module name (byte-wise, the names
// being lower case) and the strings of a table in declaration order. That
// order is fixed whatever order the tables were registered in.
//
// How a module declares its table (here the currency's names):
//
//     // uMoeda.h
//     #include "platform/core/uRecursos.h"
//     TTabelaRecursos& RecursosMoeda();
//     inline constexpr TRecursoTexto sMoedaSingular{RecursosMoeda, "smoedasingular"};
//     inline constexpr TRecursoTexto sMoedaPlural{RecursosMoeda, "smoedaplural"};
//
//     // uMoeda.cpp
//     TTabelaRecursos& RecursosMoeda() {
//         static TTabelaRecursos tabela("umoeda", {
//             {"smoedasingular", "Real"},
//             {"smoedaplural", "Reais"},
//         });
//         return tabela;
//     }
//     namespace {
//     const TRegistroRecursos registro(RecursosMoeda);
//     }
//
//     // wherever the message is used:
//     const std::string singular = sMoedaSingular.Texto();
//
// The table lives in a function-local static and the registry is one too, so
// the order in which translation units are initialised does not matter: the
// registration object only records the accessor, and the table is built the
// first time anyone asks for it. Handles are constexpr and can be used from
// any translation unit at any time.

#include <QString>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of a table declaration: message name (lower case) and default text.
struct TDefinicaoRecurso {
    std::string_view Nome;
    std::string_view Padrao;
};

// The resource strings of one module, in declaration order.
class TTabelaRecursos {
public:
    // Throws std::logic_error when the module or a message name is empty, holds
    // an upper-case letter, a point or a blank, or when a name repeats.
    TTabelaRecursos(std::string_view modulo, std::initializer_list<TDefinicaoRecurso> definicoes);
    TTabelaRecursos(std::string_view modulo, const std::vector<TDefinicaoRecurso>& definicoes);

    TTabelaRecursos(const TTabelaRecursos&) = delete;
    TTabelaRecursos& operator=(const TTabelaRecursos&) = delete;

    const std::string& Modulo() const { return modulo_; }
    std::size_t Quantidade() const { return recursos_.size(); }

    // Positions are 0-based, in declaration order.
    const std::string& Identificador(std::size_t posicao) const;
    const std::string& Nome(std::size_t posicao) const;
    const std::string& Padrao(std::size_t posicao) const;
    const std::string& Atual(std::size_t posicao) const;
    void DefinirAtual(std::size_t posicao, std::string texto);

    // Position of a message name of this table (not the full identifier).
    std::optional<std::size_t> Posicao(std::string_view nome) const;

    // Every current text back to its default (tests).
    void RestaurarPadroes();

private:
    struct TRecurso {
        std::string Identificador;
        std::string Nome;
        std::string Padrao;
        std::string Atual;
    };
    std::string modulo_;
    std::vector<TRecurso> recursos_;
};

using TAcessoTabela = TTabelaRecursos& (*)();

// A handle to one resource string: its table's accessor and its message name.
class TRecursoTexto {
public:
    constexpr TRecursoTexto(TAcessoTabela tabela, std::string_view nome)
        : tabela_(tabela), nome_(nome) {}

    // Current text (UTF-8). Throws std::logic_error when the table declares
    // no such message, which is a programming error.
    std::string Texto() const;
    QString TextoQt() const;
    std::string Padrao() const;
    std::string Identificador() const;

    TTabelaRecursos& Tabela() const { return tabela_(); }
    std::string_view Nome() const { return nome_; }

private:
    std::size_t Posicao() const;
    TAcessoTabela tabela_;
    std::string_view nome_;
};

// Registers a module's table for the translation step. Declare one object per
// module, at namespace scope in the module's .cpp; registering the same
// accessor twice is harmless.
class TRegistroRecursos {
public:
    explicit TRegistroRecursos(TAcessoTabela tabela);
};

// Every registered table, in visiting order (ascending module name). Throws
// std::logic_error when two different tables claim the same module.
std::vector<TTabelaRecursos*> TabelasRecursos();
