#pragma once
// Message catalogues in gettext PO text, and their application to the
// resource strings (uRecursos).
//
// Reading accepts any bytes: lines end at CR, LF or both; "#: id" names the
// pending entry (every ":" of the identifier becomes ".", matched in lower
// case); "#, ..." gives its flags, "#| ..." its previous text, other "#" lines
// are comments; msgctxt, msgid and msgstr begin the context, the English text
// and the translation, and a line that is only a quoted text continues the
// one begun last. Escapes: \" \\ \t, and \n gives CR LF. An entry closes at
// the next "#", msgctxt or msgid line once it has a msgid or msgstr, at a
// second msgstr, at any line of another form and at the end of the text. An
// entry with an identifier and a non-empty translation becomes a message entry
// (an entry read later under the same identifier replaces it); an entry
// without identifier is a header and never becomes a message. Unrecognised
// text therefore costs at most the entries it touches.

#include "platform/core/uRecursos.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TEntradaPo {
    std::string Identificador;    // lower case, ":" written as "."
    std::string Original;         // msgid, decoded
    std::string Traducao;         // msgstr, decoded
    std::string Contexto;         // msgctxt, decoded
    std::string Marcas;           // text of the "#," line
    std::string OriginalAnterior; // text of the "#|" lines
    std::string Comentarios;      // other "#" lines, one per line
};

class TCatalogoPo {
public:
    // Reads PO text and merges its entries into this catalogue.
    void Ler(std::string_view texto);

    // The entry with this identifier (any letter case; ":" or "."), or null.
    const TEntradaPo* Procurar(std::string_view identificador) const;

    // Format-argument check of every entry with a translation: an entry whose
    // English text and translation differ in their format arguments is flagged
    // "fuzzy, badformat"; a "badformat" flag on an entry that passes is removed.
    void VerificarFormatos();

    // Entries in the order they were first read.
    const std::vector<TEntradaPo>& Entradas() const { return entradas_; }

private:
    struct THashTexto {
        using is_transparent = void;
        std::size_t operator()(std::string_view texto) const noexcept {
            return std::hash<std::string_view>{}(texto);
        }
    };
    void Guardar(TEntradaPo&& entrada);
    std::vector<TEntradaPo> entradas_;
    std::unordered_map<std::string, std::size_t, THashTexto, std::equal_to<>> porIdentificador_;
};

// The format arguments of a text, in order. For each "%": the characters
// ":-.0123456789" after it are skipped (argument index, flags, width,
// precision) and the next character, upper-cased, is the argument; "%%" is a
// literal percent and adds nothing. When that character is no format letter
// (D E F G M N P S U X) and digits follow the "%", as in Qt's "%1", the
// argument is the "%" with those digits instead, whatever follows them. A "%"
// at the very end gives an empty argument.
std::vector<std::string> ArgumentosFormato(std::string_view texto);

// True when the translation keeps the English text's format arguments (or both
// texts are identical, or neither holds a "%").
bool FormatoCompativel(std::string_view original, std::string_view traducao);

// The text a resource string receives from a catalogue: the entry's
// translation unless it is flagged "fuzzy" or "badformat" (then the default
// text), with one final line break (CR LF, CR or LF) removed.
std::string TextoCandidato(const TEntradaPo* entrada, const std::string& padrao);

// Gives every resource string of the tables, in order, its text from the
// catalogue (TextoCandidato), when that text is not empty. A null table in the
// list is an error (std::invalid_argument) reached only when visited, so the
// tables before it keep what they received.
void AplicarCatalogo(const TCatalogoPo& catalogo, const std::vector<TTabelaRecursos*>& tabelas);
