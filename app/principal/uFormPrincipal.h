#pragma once
// The main window: every datum of one promissory note, the amount in words,
// and the commands Imprimir, Sair, Carnê (a run of installment notes) and
// Notas (the window of the issued notes, uFormNotas).

#include "app/config/uConfig.h"
#include "nota/uConferencia.h"
#include "platform/core/uRecursos.h"
#include "registro/uRegistro.h"

#include <QDialog>
#include <QSize>

#include <memory>

namespace Ui {
class TformPrincipal;
}

class QScrollArea;
class TformNotas;
class TSugestaoClientes;

// The main window's resource strings.
TTabelaRecursos& RecursosFormPrincipal();
// The maker's home page, opened from the banner and the promotional line.
inline constexpr TRecursoTexto sHomePage{RecursosFormPrincipal, "shomepage"};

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
    // Opens the window of the issued notes, or brings it to the front with
    // its list read again.
    void btnNotasClick();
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
    // The shop's terms for a job about to print: none, once the user is told
    // why, when the settings' terms cannot be used.
    TEncargos EncargosParaImprimir();

    // A new note for the issuer of a note of the register: its issuer,
    // creditor and place in their fields (the documents in their masks), the
    // window in front and the number chosen for typing; the number, the
    // dates and the amount are left as they are, for the user to type.
    void PreencherNovaNota(const TDadosNota& nota);

    // The register of issued notes, made the first time it is asked for
    // (NovoRegistroPrograma); making it opens no file.
    TRegistro& Registro();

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
    std::unique_ptr<TRegistro> registro_;
    TformNotas* formNotas_ = nullptr; // made by the first click on Notas
    TSugestaoClientes* sugestao_ = nullptr;
};
