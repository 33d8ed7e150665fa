#pragma once
// The main window: every datum of one promissory note, the amount in words,
// and the commands Imprimir, Sair and Carnê (a run of installment notes).

#include "app/uConfig.h"
#include "nota/uConferencia.h"
#include "platform/core/uRecursos.h"

#include <QDialog>
#include <QSize>

#include <memory>

namespace Ui {
class TformPrincipal;
}

class QScrollArea;

// The main window's resource strings.
TTabelaRecursos& RecursosFormPrincipal();
// The maker's home page, opened from the banner and the promotional line.
inline constexpr TRecursoTexto sHomePage{RecursosFormPrincipal, "shomepage"};
// Currency names of the amount in words.
inline constexpr TRecursoTexto sMoedaSingular{RecursosFormPrincipal, "smoedasingular"};
inline constexpr TRecursoTexto sMoedaPlural{RecursosFormPrincipal, "smoedaplural"};

class TformPrincipal : public QDialog {
    Q_OBJECT

public:
    explicit TformPrincipal(QWidget* pai = nullptr);
    ~TformPrincipal() override;

    // Handlers, public so that the commands can be driven as the user does.
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnSairClick();
    void btnImprimirClick();
    void btnCarneClick();
    void edtValorChange();
    void edtValorExit();
    void edtCredor_CPF_CNPJExit();
    void edtEmitente_CPF_CNPJExit();
    void lblPropMouseEnter();
    void lblPropMouseLeave();
    void lblPropClick();
    void Image1Click();

    // The note as the fields hold it now.
    TDadosNota DadosNota() const;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void EmpilharNasBordas();
    // The form in a scroll area that shows it whole and still wherever the
    // window has its designed client size.
    void MontarRolagem();
    // The client size in a room of that size for the client area: the designed
    // size where it fits, else what fits of it with scroll bars.
    QSize ClienteNoEspaco(QSize espaco) const;
    // The fields as the print command reads them.
    TCamposNota Campos() const;
    // The print command's checks (ConferirNota, or ConferirCarne for a run),
    // the first that fails said with the focus on its field; true when all pass.
    bool ConferirParaImprimir(bool carne);

    std::unique_ptr<Ui::TformPrincipal> ui_;
    bool exibido_ = false;
    // The remembered fields as this window showed them once loaded, or as it
    // last saved them: closing saves only the fields that differ.
    TCamposLembrados camposCarregados_;
    QSize projetado_; // the designed client size
    QScrollArea* rolagem_ = nullptr;
    QWidget* formulario_ = nullptr; // every control, at its designed place
};
