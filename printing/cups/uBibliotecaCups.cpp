/*
 * Loads the CUPS client library at run time and fills a table with the addresses of its calls.
 * BibliotecaCups is the way in: its first call runs Carregar, which opens the library and has
 * Resolver look up one name after another. The result is all or nothing: either a table with every
 * pointer set, or null.
 */
#include "printing/cups/uBibliotecaCups.h"

#include <QLibrary>

namespace {

// TFuncao is deduced from the table's field, so the address gets the signature the CUPS header
// declares. Nothing checks that the name matches the field: a wrong pair of the same type would go
// unnoticed.
template <typename TFuncao> bool Resolver(QLibrary& biblioteca, const char* nome, TFuncao& funcao) {
    funcao = reinterpret_cast<TFuncao>(biblioteca.resolve(nome));
    return funcao != nullptr;
}

const TBibliotecaCups* Carregar() {
    // Its major version is its ABI: the one the headers describe.
    static QLibrary biblioteca(QStringLiteral("cups"), 2);
    if (!biblioteca.load()) {
        return nullptr;
    }
    // Static, because callers keep using its address after this function returns.
    static TBibliotecaCups cups;
    TBibliotecaCups& c = cups;
    // The chain stops at the first name not found, leaving the later fields null. A call added to
    // the struct needs its line here too, or its pointer stays null in a table reported as
    // complete.
    const bool completa = Resolver(biblioteca, "cupsServer", c.cupsServer) &&
                          Resolver(biblioteca, "cupsSetServer", c.cupsSetServer) &&
                          Resolver(biblioteca, "cupsEncryption", c.cupsEncryption) &&
                          Resolver(biblioteca, "cupsSetPasswordCB2", c.cupsSetPasswordCB2) &&
                          Resolver(biblioteca, "cupsLastError", c.cupsLastError) &&
                          Resolver(biblioteca, "cupsLastErrorString", c.cupsLastErrorString) &&
                          Resolver(biblioteca, "ippPort", c.ippPort) &&
                          Resolver(biblioteca, "httpConnect2", c.httpConnect2) &&
                          Resolver(biblioteca, "httpClose", c.httpClose) &&
                          Resolver(biblioteca, "httpSetTimeout", c.httpSetTimeout) &&
                          Resolver(biblioteca, "httpClearFields", c.httpClearFields) &&
                          Resolver(biblioteca, "httpSetField", c.httpSetField) &&
                          Resolver(biblioteca, "httpSetLength", c.httpSetLength) &&
                          Resolver(biblioteca, "httpPost", c.httpPost) &&
                          Resolver(biblioteca, "httpWait", c.httpWait) &&
                          Resolver(biblioteca, "httpUpdate", c.httpUpdate) &&
                          Resolver(biblioteca, "ippNewRequest", c.ippNewRequest) &&
                          Resolver(biblioteca, "ippNew", c.ippNew) &&
                          Resolver(biblioteca, "ippDelete", c.ippDelete) &&
                          Resolver(biblioteca, "ippAddString", c.ippAddString) &&
                          Resolver(biblioteca, "ippLength", c.ippLength) &&
                          Resolver(biblioteca, "ippWrite", c.ippWrite) &&
                          Resolver(biblioteca, "ippRead", c.ippRead) &&
                          Resolver(biblioteca, "ippGetStatusCode", c.ippGetStatusCode) &&
                          Resolver(biblioteca, "ippFirstAttribute", c.ippFirstAttribute) &&
                          Resolver(biblioteca, "ippNextAttribute", c.ippNextAttribute) &&
                          Resolver(biblioteca, "ippGetName", c.ippGetName) &&
                          Resolver(biblioteca, "ippGetString", c.ippGetString);
    // A partly filled table is never handed out, so a caller tests this one pointer and not each
    // field.
    return completa ? &cups : nullptr;
}

} // namespace

const TBibliotecaCups* BibliotecaCups() {
    // Loaded once, whichever thread asks first.
    static const TBibliotecaCups* const cups = Carregar();
    // A null is kept as well: after a failed load, later calls answer null without trying again
    // until the program restarts.
    return cups;
}
