#pragma once
// Qt's own user-visible texts (message-box buttons, the edit menus, the
// calendar, the print dialog and the file dialog it can open) as resource
// strings: one table per Qt translation context, module name = the context in
// lower case ("qprintdialog"), default text = Qt's English source text. The
// translator installed by InstalarTradutorQt answers Qt's questions (context,
// source text, disambiguation) with the current text of the matching resource
// string, so Qt's texts follow the catalogues like every other message.
//
// The list of texts is uTextosQt.cpp, written by scripts/gerar-textos-qt.py
// from what Qt really asks while those dialogs are used, as recorded by the
// collector tools/coletor_textos_qt.cpp.

#include "platform/core/uRecursos.h"

#include <QTranslator>

#include <span>
#include <vector>

struct TTextoQt {
    const char* Nome;          // message name in the context's table
    const char* Origem;        // Qt's source text (the default text)
    const char* Desambiguacao; // Qt's disambiguation, usually empty
};

struct TContextoQt {
    const char* Contexto; // Qt's translation context, e.g. "QPrintDialog"
    TAcessoTabela Tabela; // its resource table, module = context in lower case
    std::span<const TTextoQt> Textos;
};

// Every Qt context whose texts the program can show.
std::span<const TContextoQt> ContextosQt();

// Declarations of a context's table, in the order of its texts.
std::vector<TDefinicaoRecurso> DefinicoesTextosQt(std::span<const TTextoQt> textos);

class TTradutorRecursos : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};

// Installs one translator for the running application (needs the
// QApplication); calling it again while that application lives does nothing.
void InstalarTradutorQt();
