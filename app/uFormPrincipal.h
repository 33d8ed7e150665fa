#pragma once
// The main window: every datum of one promissory note, the amount in words,
// and the commands Imprimir and Sair.

#include <QDialog>

#include <memory>

namespace Ui {
class TformPrincipal;
}

class TformPrincipal : public QDialog {
    Q_OBJECT

public:
    explicit TformPrincipal(QWidget* pai = nullptr);
    ~TformPrincipal() override;

    Ui::TformPrincipal& ui() { return *ui_; }

    // Handlers, public so that the commands can be driven as the user does.
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnSairClick();
    void btnImprimirClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void EmpilharNasBordas();

    std::unique_ptr<Ui::TformPrincipal> ui_;
    bool exibido_ = false;
};
