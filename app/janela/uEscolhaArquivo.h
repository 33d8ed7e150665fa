#pragma once
// The file a command reads or writes, chosen by the user in the standard file
// dialog, modal on the window that asks. Tests replace the dialog by a chooser
// of their own.

#include <QString>

#include <functional>
#include <optional>
#include <string>

class QWidget;

struct TPedidoArquivo {
    enum class TModo { Salvar, Abrir };
    TModo Modo = TModo::Salvar;
    QString Titulo;
    // The file offered: a name (in the folder chosen last in this run, or the
    // user's documents) or a whole path.
    QString Sugestao;
    // The dialog's filter list, as QFileDialog takes it ("Planilhas (*.csv)").
    QString Filtros;
    // Added to a name typed without one, when saving ("csv").
    QString Sufixo;
};

// The path chosen; none when the user gives up. Saving over a file that
// exists asks first, in the dialog.
std::optional<std::string> EscolherArquivo(QWidget* pai, const TPedidoArquivo& pedido);

// Tests put a chooser of their own in the dialog's place; an empty function
// restores the dialog. Answers the one it replaces.
using TEscolhaArquivo = std::function<std::optional<std::string>(const TPedidoArquivo&)>;
TEscolhaArquivo DefinirEscolhaArquivo(TEscolhaArquivo escolha);
