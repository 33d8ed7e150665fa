#pragma once
// The dialog "Configurações" of the shop, opened from the window of the
// issued notes, over the settings file: one section under another, each in a
// frame of its own with its title. Its one section now is the late charges
// ("Encargos por atraso"): the fine after the due date and the interest a
// month, in percent with a decimal comma, blank for none, and the clause the
// notes will print with them, shown as typed. A term the rule refuses (a fine
// above 2,00%, a text that is no percentage) is said in the dialog, in red,
// with the rule's reason, as it is typed; Salvar then puts the keyboard back
// in that field and saves nothing. Salvar writes the terms to the file
// (app/config/uConfigEncargos.h) and closes; the notes printed from then on
// take them, those printed before keep theirs. Enter saves, Escape cancels.

#include "platform/core/uRecursos.h"
#include "registro/uEncargos.h"

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The dialog's texts (module "udialogoconfiguracoes").
TTabelaRecursos& RecursosDialogoConfiguracoes();
inline constexpr TRecursoTexto sTituloConfiguracoes{RecursosDialogoConfiguracoes, "stitulo"};
inline constexpr TRecursoTexto sSecaoEncargos{RecursosDialogoConfiguracoes, "sencargos"};
inline constexpr TRecursoTexto sRotuloMulta{RecursosDialogoConfiguracoes, "smulta"};
inline constexpr TRecursoTexto sRotuloJuros{RecursosDialogoConfiguracoes, "sjuros"};
inline constexpr TRecursoTexto sAjudaEncargos{RecursosDialogoConfiguracoes, "sajuda"};
// "%1" the clause (ClausulaEncargos).
inline constexpr TRecursoTexto sClausulaNasNotas{RecursosDialogoConfiguracoes, "sclausula"};
inline constexpr TRecursoTexto sSemClausula{RecursosDialogoConfiguracoes, "ssemclausula"};
inline constexpr TRecursoTexto sBotaoSalvar{RecursosDialogoConfiguracoes, "ssalvar"};
inline constexpr TRecursoTexto sBotaoCancelarConfiguracoes{RecursosDialogoConfiguracoes,
                                                           "scancelar"};

class TDialogoConfiguracoes : public QDialog {
    Q_OBJECT

public:
    // caminhoIni: the settings file, read now (a file that cannot be read is
    // said in the dialog, its fields left blank).
    TDialogoConfiguracoes(std::string caminhoIni, QWidget* pai);

    // The terms as typed; none while a field holds what the rule refuses.
    std::optional<TEncargos> Encargos() const;

    // Handler, public so that the command can be driven as the user does.
    void btnSalvarClick();

private:
    // The clause and the refusals as the fields stand.
    void Atualizar();

    std::string caminhoIni_;
    QString erroArquivo_; // why the file could not be read; empty: it was
    QVBoxLayout* secoes_;
    QLineEdit* edtMulta_;
    QLineEdit* edtJuros_;
    QLabel* lblClausula_;
    QLabel* lblErro_;
    QPushButton* btnSalvar_;
    QPushButton* btnCancelar_;
};
