#pragma once
// The start-up translation step: the Portuguese message catalogues carried by
// the executable replace the current texts of the resource strings
// (uRecursos), once, before any window exists.
//
// The catalogues are raw-data resources named "EXTRANSLATION_" and a module
// name in upper case, one gettext PO file each, enumerated in ascending name
// order. Any resource whose name, before its first "_" (the whole name when
// there is none), equals "ExTranslation" in any letter case is read as one.

#include "platform/core/uRecursos.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

// Where catalogues come from: the names of the raw-data resources in their
// table order, and the bytes of one of them.
struct TFonteCatalogos {
    std::function<std::vector<std::string>()> Nomes;
    std::function<std::string(const std::string& nome)> Ler;
};

// The diagnostic log: one line per call, never shown to the user.
using TDiagnostico = std::function<void(const std::string& linha)>;

// The executable's raw-data resources: the files of the Qt resource folder
// ":/rcdata" (names sorted byte-wise ascending, as a resource table keeps them).
TFonteCatalogos FonteRecursosExecutavel(const QString& pasta = QStringLiteral(":/rcdata"));

// Qt's debug log (qWarning).
void DiagnosticoQt(const std::string& linha);

// The loader. Every resource whose name before "_" is "ExTranslation" is a
// catalogue; their bytes, in the source's order and with nothing between
// them, are read as one merged catalogue, so a later catalogue's entry wins
// over an earlier one with the same identifier. Entries are found by
// identifier only: no index by English text is ever built. A catalogue that
// cannot be read, or an entry whose format arguments differ from its
// original's, ends the call with that error before any text changes.
// Applying the catalogue to the tables never ends the call: a failure there
// is written to the diagnostic log ("Exception while translating:" and its
// message) and the strings not yet visited keep their texts. Nothing the
// loader builds outlives the call, whichever way it ends.
void CarregarTraducoes(const TFonteCatalogos& fonte,
                       const std::function<std::vector<TTabelaRecursos*>()>& tabelas,
                       const TDiagnostico& diagnostico);

// The start-up call: the executable's catalogues over every registered table,
// diagnostics to Qt's log.
void CarregarTraducoes();

// Start-up in one call, after the QApplication and the window-centring metrics
// exist and before any window is created: CarregarTraducoes(), then installs
// the translator through which Qt's own dialogs and menus read their texts
// from the resource strings.
void IniciarTraducoes();
