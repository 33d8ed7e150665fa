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

// The loader, steps 1 to 8:
//  1-2. list the resource names whose part before "_" is "ExTranslation";
//  3.   append the bytes of each listed resource, in list order, to one buffer;
//  4.   read the buffer as one merged catalogue;
//  5.   check the format arguments of every entry;
//  6.   (entries are found by identifier only: there is no index by English text);
//  7.   apply the catalogue to every resource string, table by table; a failure
//       here is caught: the diagnostic log gets "Exception while translating:"
//       and the failure's message, the strings not yet visited keep their texts;
//  8.   everything built is released, also when a step fails.
// A failure in steps 1 to 5 leaves the call.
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
