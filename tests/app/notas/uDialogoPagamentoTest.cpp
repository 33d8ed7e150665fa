// The dialog "Registrar pagamento" as a user drives it, apart from the
// register: what it offers, what Enter hands over, and what a refusal does.
#include "app/notas/uDialogoPagamento.h"

#include "app/controles/uSeletorData.h"
#include "platform/core/uErros.h"
#include "platform/core/uRelogio.h"
#include "platform/gui/uMensagem.h"
#include "registro/uEncargos.h"
#include "tests/comum/uTroca.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

class DialogoPagamentoTeste : public testing::Test {
protected:
    // Opens the dialog for a note open in R$ 375,00, runs passo once it has
    // the keyboard, and answers whether the dialog was accepted.
    bool Abrir(const std::function<void(TDialogoPagamento&)>& passo) {
        TDialogoPagamento dialogo(
            QStringLiteral("Nota nº 1043-1/4"), 37500,
            [this](const TValoresPagamento& valores) {
                registrados.push_back(valores);
                if (recusa) {
                    throw EErro(*recusa);
                }
            },
            nullptr);
        QTimer::singleShot(0, &dialogo, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialogo));
            passo(dialogo);
            if (dialogo.isVisible()) {
                aberto = true;
                dialogo.reject();
            }
        });
        return dialogo.exec() == QDialog::Accepted;
    }

    template <typename T> static T* Campo(QWidget& dialogo, const char* nome) {
        T* campo = dialogo.findChild<T*>(QString::fromLatin1(nome));
        EXPECT_NE(campo, nullptr) << nome;
        return campo;
    }

    static void Digitar(const QString& texto) {
        QTest::keyClicks(QApplication::focusWidget(), texto);
    }
    static void Tecla(Qt::Key tecla) { QTest::keyClick(QApplication::focusWidget(), tecla); }

    const TRelogioFixo hoje{QDate(2026, 12, 14)};
    std::optional<std::string> recusa; // what the register answers, when it refuses
    std::vector<TValoresPagamento> registrados;
    bool aberto = false; // still open after passo
    std::vector<std::string> mensagens;
    const TTroca<TExibidorMensagem> exibidor{DefinirExibidorMensagem,
                                             [this](const std::string& texto) {
                                                 mensagens.push_back(texto);
                                             }};
};

// The balance chosen in the focused amount, today, no remark, the receipt
// checked: Enter records the balance at once.
TEST_F(DialogoPagamentoTeste, EnterRegistraOSaldoDeHojeComRecibo) {
    EXPECT_TRUE(Abrir([](TDialogoPagamento& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Registrar pagamento"));
        EXPECT_EQ(Campo<QLabel>(d, "lblNota")->text(), QStringLiteral("Nota nº 1043-1/4"));
        auto* valor = Campo<QLineEdit>(d, "edtValor");
        EXPECT_EQ(QApplication::focusWidget(), valor);
        EXPECT_EQ(valor->text(), QStringLiteral("375,00"));
        EXPECT_EQ(valor->selectedText(), valor->text());
        EXPECT_EQ(Campo<TSeletorData>(d, "dtpData")->text(), QStringLiteral("14/12/2026"));
        EXPECT_TRUE(Campo<QCheckBox>(d, "chkRecibo")->isChecked());
        Tecla(Qt::Key_Return);
    }));
    ASSERT_EQ(registrados.size(), 1U);
    EXPECT_EQ(registrados[0].Centavos, 37500);
    EXPECT_EQ(registrados[0].Data, QDate(2026, 12, 14));
    EXPECT_EQ(registrados[0].Observacao, "");
    EXPECT_TRUE(registrados[0].ImprimirRecibo);
    EXPECT_TRUE(mensagens.empty());
}

// Typing replaces the balance; the remark is kept trimmed; the receipt can
// be left out.
TEST_F(DialogoPagamentoTeste, ValorDigitadoSubstituiOSaldo) {
    EXPECT_TRUE(Abrir([](TDialogoPagamento& d) {
        Digitar(QStringLiteral("100,5"));
        Campo<TSeletorData>(d, "dtpData")->DefinirData(QDate(2026, 12, 10));
        Campo<QLineEdit>(d, "edtObservacao")->setText(QStringLiteral("  em dinheiro "));
        Campo<QCheckBox>(d, "chkRecibo")->setChecked(false);
        Campo<QLineEdit>(d, "edtValor")->setFocus();
        Tecla(Qt::Key_Return);
    }));
    ASSERT_EQ(registrados.size(), 1U);
    EXPECT_EQ(registrados[0].Centavos, 10050);
    EXPECT_EQ(registrados[0].Data, QDate(2026, 12, 10));
    EXPECT_EQ(registrados[0].Observacao, "em dinheiro");
    EXPECT_FALSE(registrados[0].ImprimirRecibo);
}

// A refusal is said and the dialog stays, the amount chosen to be typed
// over; Escape then cancels and nothing more is recorded.
TEST_F(DialogoPagamentoTeste, RecusaDitaDeixaODialogoAbertoEEscapeCancela) {
    recusa = "O valor pago passa do saldo em aberto da nota.";
    EXPECT_FALSE(Abrir([&](TDialogoPagamento& d) {
        Digitar(QStringLiteral("400"));
        Tecla(Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        auto* valor = Campo<QLineEdit>(d, "edtValor");
        EXPECT_EQ(QApplication::focusWidget(), valor);
        EXPECT_EQ(valor->text(), QStringLiteral("400"));
        EXPECT_EQ(valor->selectedText(), valor->text());
        Tecla(Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    }));
    EXPECT_FALSE(aberto);
    EXPECT_EQ(registrados.size(), 1U);
    EXPECT_EQ(mensagens, std::vector<std::string>{*recusa});
}

// What the dialog itself refuses, before the register is asked.
TEST_F(DialogoPagamentoTeste, DataVaziaEValorSemTamanhoNaoChegamAoRegistro) {
    EXPECT_FALSE(Abrir([](TDialogoPagamento& d) {
        auto* data = Campo<TSeletorData>(d, "dtpData");
        data->DefinirData(std::nullopt);
        Tecla(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), data);
        auto* valor = Campo<QLineEdit>(d, "edtValor");
        valor->setText(QStringLiteral("99999999999999999999"));
        data->DefinirData(QDate(2026, 12, 14));
        Tecla(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), valor);
    }));
    EXPECT_TRUE(registrados.empty());
    EXPECT_EQ(mensagens,
              (std::vector<std::string>{"Informe a data do pagamento.",
                                        "O valor \"99999999999999999999\" não é válido."}));
}

// A day its month does not have stays as typed, in red, and is said as such;
// corrected, it is recorded as typed.
TEST_F(DialogoPagamentoTeste, DiaQueOMesNaoTemNaoChegaAoRegistro) {
    EXPECT_TRUE(Abrir([this](TDialogoPagamento& d) {
        auto* data = Campo<TSeletorData>(d, "dtpData");
        Tecla(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), data);
        Digitar(QStringLiteral("31112026"));
        Tecla(Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), data);
        EXPECT_EQ(data->text(), QStringLiteral("31/11/2026"));
        EXPECT_EQ(data->palette().color(QPalette::Text), QColor(255, 0, 0));
        EXPECT_TRUE(registrados.empty());
        Tecla(Qt::Key_Home);
        Digitar(QStringLiteral("30"));
        Tecla(Qt::Key_Return);
    }));
    ASSERT_EQ(registrados.size(), 1U);
    EXPECT_EQ(registrados[0].Data, QDate(2026, 11, 30));
    EXPECT_EQ(mensagens, std::vector<std::string>{"A data do pagamento, 31/11/2026, não existe."});
}

// The dialog for a note of R$ 150,00 due 01/12/2026 printed with a fine of
// 2% and interest of 1% a month, nothing paid yet, on 21/12/2026: it owes
// 150,00 + 3,00 + 20 days of 0,05 = R$ 154,00; on 11/12/2026, R$ 153,50.
class DialogoComEncargosTeste : public DialogoPagamentoTeste {
protected:
    bool AbrirComEncargos(const std::function<void(TDialogoPagamento&)>& passo,
                          TEncargos encargos = {200, 100}) {
        const TNotaEncargos nota{15000, QDate(2026, 12, 1), encargos};
        TDialogoPagamento dialogo(
            QStringLiteral("Nota nº 30"), 15000, encargos,
            [this, nota](const QDate& dia) {
                dias.push_back(dia);
                return std::optional<TDevido>(DevidoEm(nota, {}, dia));
            },
            [this](const TValoresPagamento& valores) {
                registrados.push_back(valores);
                if (recusa) {
                    throw EErro(*recusa);
                }
            },
            nullptr);
        QTimer::singleShot(0, &dialogo, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dialogo));
            passo(dialogo);
            if (dialogo.isVisible()) {
                aberto = true;
                dialogo.reject();
            }
        });
        return dialogo.exec() == QDialog::Accepted;
    }

    // The parts shown: principal, fine, interest, the total's caption and the total.
    static std::vector<QString> Partes(QWidget& d) {
        std::vector<QString> partes;
        for (const char* nome :
             {"lblPrincipal", "lblMulta", "lblJuros", "lblRotuloTotal", "lblTotal"}) {
            partes.push_back(Campo<QLabel>(d, nome)->text());
        }
        return partes;
    }

    const TRelogioFixo hojeAtrasado{QDate(2026, 12, 21)};
    std::vector<QDate> dias; // asked of the register
};

// Today's total proposed, chosen, with its parts; another date works them
// out again, and Enter records the total of that day.
TEST_F(DialogoComEncargosTeste, PropoeOTotalDoDiaComAsPartes) {
    EXPECT_TRUE(AbrirComEncargos([](TDialogoPagamento& d) {
        auto* valor = Campo<QLineEdit>(d, "edtValor");
        EXPECT_EQ(QApplication::focusWidget(), valor);
        EXPECT_EQ(valor->text(), QStringLiteral("154,00"));
        EXPECT_EQ(valor->selectedText(), valor->text());
        EXPECT_EQ(Partes(d),
                  (std::vector<QString>{QStringLiteral("R$ 150,00"), QStringLiteral("R$ 3,00"),
                                        QStringLiteral("R$ 1,00"),
                                        QStringLiteral("Total devido em 21/12/2026:"),
                                        QStringLiteral("R$ 154,00")}));
        EXPECT_FALSE(Campo<QCheckBox>(d, "chkDispensar")->isChecked());
        EXPECT_FALSE(Campo<QLineEdit>(d, "edtDispensa")->isEnabled());
        // A date typed counts once it is left.
        Tecla(Qt::Key_Tab);
        Tecla(Qt::Key_Home);
        Digitar(QStringLiteral("11"));
        Tecla(Qt::Key_Tab);
        EXPECT_EQ(Partes(d),
                  (std::vector<QString>{QStringLiteral("R$ 150,00"), QStringLiteral("R$ 3,00"),
                                        QStringLiteral("R$ 0,50"),
                                        QStringLiteral("Total devido em 11/12/2026:"),
                                        QStringLiteral("R$ 153,50")}));
        EXPECT_EQ(valor->text(), QStringLiteral("153,50"));
        // On the due date itself nothing but the principal.
        Campo<TSeletorData>(d, "dtpData")->DefinirData(QDate(2026, 12, 1));
        EXPECT_EQ(valor->text(), QStringLiteral("150,00"));
        EXPECT_EQ(Campo<QLabel>(d, "lblMulta")->text(), QStringLiteral("R$ 0,00"));
        Campo<TSeletorData>(d, "dtpData")->DefinirData(QDate(2026, 12, 11));
        Tecla(Qt::Key_Return);
    }));
    ASSERT_EQ(registrados.size(), 1U);
    EXPECT_EQ(registrados[0].Centavos, 15350);
    EXPECT_EQ(registrados[0].Data, QDate(2026, 12, 11));
    EXPECT_EQ(registrados[0].Dispensa, 0);
    EXPECT_EQ(registrados[0].MotivoDispensa, "");
    EXPECT_TRUE(mensagens.empty());
}

// An amount the cashier typed is a partial payment: a new date leaves it.
TEST_F(DialogoComEncargosTeste, ValorDigitadoFicaAoMudarAData) {
    EXPECT_TRUE(AbrirComEncargos([](TDialogoPagamento& d) {
        Digitar(QStringLiteral("100"));
        Campo<TSeletorData>(d, "dtpData")->DefinirData(QDate(2026, 12, 11));
        EXPECT_EQ(Campo<QLineEdit>(d, "edtValor")->text(), QStringLiteral("100"));
        EXPECT_EQ(Campo<QLabel>(d, "lblTotal")->text(), QStringLiteral("R$ 153,50"));
        Campo<QLineEdit>(d, "edtValor")->setFocus();
        Tecla(Qt::Key_Return);
    }));
    ASSERT_EQ(registrados.size(), 1U);
    EXPECT_EQ(registrados[0].Centavos, 10000);
}

// "Dispensar encargos" proposes the whole of the charges, waived from the
// amount; a part of them may be typed instead; the reason is required, and
// kept trimmed with the payment.
TEST_F(DialogoComEncargosTeste, DispensaComMotivo) {
    EXPECT_TRUE(AbrirComEncargos([this](TDialogoPagamento& d) {
        auto* dispensar = Campo<QCheckBox>(d, "chkDispensar");
        QTest::mouseClick(dispensar, Qt::LeftButton);
        ASSERT_TRUE(dispensar->isChecked());
        auto* dispensa = Campo<QLineEdit>(d, "edtDispensa");
        EXPECT_EQ(QApplication::focusWidget(), dispensa);
        EXPECT_EQ(dispensa->text(), QStringLiteral("4,00"));
        EXPECT_EQ(Campo<QLineEdit>(d, "edtValor")->text(), QStringLiteral("150,00"));
        Digitar(QStringLiteral("1"));
        EXPECT_EQ(Campo<QLineEdit>(d, "edtValor")->text(), QStringLiteral("153,00"));
        Tecla(Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Campo<QLineEdit>(d, "edtMotivoDispensa"));
        EXPECT_TRUE(registrados.empty());
        Digitar(QStringLiteral(" Cliente antigo "));
        Tecla(Qt::Key_Return);
        EXPECT_EQ(mensagens,
                  std::vector<std::string>{"Informe o motivo da dispensa dos encargos."});
    }));
    ASSERT_EQ(registrados.size(), 1U);
    EXPECT_EQ(registrados[0].Centavos, 15300);
    EXPECT_EQ(registrados[0].Dispensa, 100);
    EXPECT_EQ(registrados[0].MotivoDispensa, "Cliente antigo");
}

// Unchecked again, nothing is waived and the total is proposed again.
TEST_F(DialogoComEncargosTeste, DispensaDesmarcadaNaoDispensa) {
    EXPECT_TRUE(AbrirComEncargos([](TDialogoPagamento& d) {
        auto* dispensar = Campo<QCheckBox>(d, "chkDispensar");
        QTest::mouseClick(dispensar, Qt::LeftButton);
        Campo<QLineEdit>(d, "edtMotivoDispensa")->setText(QStringLiteral("Acordo"));
        QTest::mouseClick(dispensar, Qt::LeftButton);
        EXPECT_FALSE(Campo<QLineEdit>(d, "edtDispensa")->isEnabled());
        EXPECT_EQ(Campo<QLineEdit>(d, "edtValor")->text(), QStringLiteral("154,00"));
        QTest::mouseClick(Campo<QPushButton>(d, "btnRegistrar"), Qt::LeftButton);
    }));
    ASSERT_EQ(registrados.size(), 1U);
    EXPECT_EQ(registrados[0].Centavos, 15400);
    EXPECT_EQ(registrados[0].Dispensa, 0);
    EXPECT_EQ(registrados[0].MotivoDispensa, "");
}

// A note printed without terms gets the dialog as it always was: its
// balance, and nothing of charges; the register is not asked.
TEST_F(DialogoComEncargosTeste, SemEncargosComoAntes) {
    EXPECT_TRUE(AbrirComEncargos(
        [](TDialogoPagamento& d) {
            EXPECT_EQ(Campo<QLineEdit>(d, "edtValor")->text(), QStringLiteral("150,00"));
            for (const char* nome : {"lblPrincipal", "lblTotal", "chkDispensar", "edtDispensa"}) {
                EXPECT_EQ(d.findChild<QWidget*>(QString::fromLatin1(nome)), nullptr) << nome;
            }
            Tecla(Qt::Key_Return);
        },
        {}));
    ASSERT_EQ(registrados.size(), 1U);
    EXPECT_EQ(registrados[0].Centavos, 15000);
    EXPECT_TRUE(dias.empty());
}

} // namespace
