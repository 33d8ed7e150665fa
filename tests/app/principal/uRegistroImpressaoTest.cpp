// What each print command of the window leaves in the register of issued
// notes, over a real register in a temporary folder: the note or the
// installments that went out, where to, and nothing for a cancel; and a
// register that cannot be written, which is said while the note still prints.
#include "app/config/uConfigEncargos.h"
#include "app/principal/uDialogoCarne.h"
#include "platform/core/uArquivoIni.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uImpressao.h"
#include "tests/app/uJanelaTeste.h"
#include "tests/printing/uLeituraPdf.h"

#include <QComboBox>
#include <QDir>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

class RegistroImpressaoTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        ASSERT_TRUE(pasta.isValid());
        TControlesJanela& ui = Abrir();
        ui.edtNumero->setText(QStringLiteral("77"));
        ui.dtpData_Emissao->DefinirData(QDate(2026, 12, 14));
        ui.dtpData_Vencimento->DefinirData(QDate(2027, 1, 14));
        ui.edtValor->setText(QStringLiteral("1.500,00"));
        ui.edtCredor_Nome->setText(QStringLiteral("JOSÉ DA CONCEIÇÃO"));
        ui.edtCredor_CPF_CNPJ->setText(QStringLiteral("111.444.777-35"));
        ui.edtPraca_Pagto->setText(QStringLiteral("SÃO PAULO - SP"));
        ui.edtEmitente_Nome->setText(QStringLiteral("ÂNGELA MÜLLER"));
        ui.edtEmitente_CPF_CNPJ->setText(QStringLiteral("11.222.333/0001-81"));
        ui.edtEmitente_Endereco->setText(QStringLiteral("RUA DAS ACÁCIAS, 45"));
    }

    QString Pdf(int n) const { return pasta.filePath(QStringLiteral("nota%1.pdf").arg(n)); }

    void Imprimir() {
        Focar(controles->edtNumero);
        Tecla(Qt::Key_Return);
    }

    // Clicks Carnê, asks for `parcelas` installments, one note per page, and
    // clicks its Imprimir.
    void ImprimirCarne(int parcelas) {
        bool feito = false;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* dialogo = qobject_cast<TDialogoCarne*>(QApplication::activeModalWidget());
            if (dialogo == nullptr || feito) {
                return;
            }
            feito = true;
            espera.stop();
            dialogo->findChild<QSpinBox*>(QStringLiteral("spnParcelas"))->setValue(parcelas);
            auto* porPagina = dialogo->findChild<QComboBox*>(QStringLiteral("cbxNotasPorPagina"));
            porPagina->setCurrentIndex(porPagina->findText(QStringLiteral("1")));
            dialogo->findChild<QPushButton*>(QStringLiteral("btnImprimir"))->click();
            if (dialogo->isVisible()) {
                dialogo->reject();
            }
        });
        espera.start(10);
        QTest::mouseClick(controles->btnCarne, Qt::LeftButton);
        ASSERT_TRUE(feito);
    }

    // Every note of the register, in print order (read apart from the window's).
    std::vector<TNotaRegistrada> Registradas() const {
        TRegistroSqlite registro(caminhoRegistro);
        TFiltroNotas filtro;
        filtro.Decrescente = false;
        return registro.Listar(filtro, 0, 100);
    }

    static std::vector<std::string> Numeros(const std::vector<TNotaRegistrada>& notas) {
        std::vector<std::string> numeros;
        for (const TNotaRegistrada& nota : notas) {
            numeros.push_back(nota.Dados.Numero);
        }
        return numeros;
    }

    QTemporaryDir pasta;
    int escolhas = 0;
    bool cancelar = false;
    // The pages the user asks for; none: every page.
    QPageRanges paginas;
    const TTroca<TEscolhaImpressora> escolha{
        DefinirEscolhaImpressora, [this](QPrinter& impressora) {
            ++escolhas;
            if (cancelar || !ImpressoraPdf(impressora, Pdf(escolhas), Margem)) {
                return false;
            }
            if (!paginas.isEmpty()) {
                impressora.setPrintRange(QPrinter::PageRange);
                impressora.setPageRanges(paginas);
            }
            return true;
        }};
};

// The note as printed: every field as typed, the words as the note carries
// them, no carnê, the file it went to;
// a cancelled choice of printer records nothing and makes no register.
TEST_F(RegistroImpressaoTeste, ImprimirRegistraANotaEOCancelarNada) {
    cancelar = true;
    Imprimir();
    EXPECT_EQ(escolhas, 1);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(caminhoRegistro)));

    cancelar = false;
    Imprimir();
    ASSERT_TRUE(QFile::exists(Pdf(2)));
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    const std::vector<TNotaRegistrada> notas = Registradas();
    ASSERT_EQ(notas.size(), 1U);
    const TNotaRegistrada& nota = notas.front();
    EXPECT_EQ(nota.Dados.Numero, "77");
    EXPECT_EQ(nota.Dados.DataEmissao, QDate(2026, 12, 14));
    EXPECT_EQ(nota.Dados.DataVencimento, QDate(2027, 1, 14));
    EXPECT_EQ(nota.Dados.Centavos, 150000);
    EXPECT_EQ(nota.Dados.CredorNome, "JOSÉ DA CONCEIÇÃO");
    EXPECT_EQ(nota.Dados.CredorCpfCnpj, "111.444.777-35");
    EXPECT_EQ(nota.Dados.PracaPagamento, "SÃO PAULO - SP");
    EXPECT_EQ(nota.Dados.EmitenteNome, "ÂNGELA MÜLLER");
    EXPECT_EQ(nota.Dados.EmitenteCpfCnpj, "11.222.333/0001-81");
    EXPECT_EQ(nota.Dados.EmitenteEndereco, "RUA DAS ACÁCIAS, 45");
    EXPECT_EQ(nota.ValorExtenso, "UM MIL E QUINHENTOS REAIS***");
    EXPECT_EQ(nota.Parcela, 0);
    EXPECT_EQ(nota.Parcelas, 0);
    EXPECT_EQ(QString::fromStdString(nota.Impressora), Pdf(2));
    // The issuer is a customer now.
    EXPECT_EQ(
        TRegistroSqlite(caminhoRegistro).Clientes("ÂNG", 10),
        (std::vector<TCliente>{{"ÂNGELA MÜLLER", "11.222.333/0001-81", "RUA DAS ACÁCIAS, 45"}}));
}

// A text too long for the note even in its least type, typed (pasted) into
// a field: Imprimir and Carnê stop before the print dialog, name the field
// and put the focus on it, and nothing is recorded; the field keeps the text.
TEST_F(RegistroImpressaoTeste, TextoQueNaoCabeNaNotaNaoImprimeENomeiaOCampo) {
    QString longo;
    while (longo.size() < 400) {
        longo += QStringLiteral("ANTÔNIO CARLOS DE ALBUQUERQUE FIGUEIREDO ");
    }
    longo = longo.trimmed();
    const std::string mensagem = "O texto do campo \"Emitente\" não cabe na nota, nem em letra "
                                 "de 5 pontos. Abrevie-o e imprima de novo.";
    Focar(controles->edtEmitente_Nome);
    controles->edtEmitente_Nome->selectAll();
    Colar(longo);
    ASSERT_EQ(controles->edtEmitente_Nome->text(), longo);
    for (QWidget* botao : {static_cast<QWidget*>(controles->edtNumero),
                           static_cast<QWidget*>(controles->btnCarne)}) {
        SCOPED_TRACE(botao->objectName().toStdString());
        mensagens.clear();
        if (botao == controles->btnCarne) {
            QTest::mouseClick(controles->btnCarne, Qt::LeftButton);
        } else {
            Imprimir();
        }
        EXPECT_EQ(mensagens, std::vector<std::string>{mensagem});
        EXPECT_EQ(Foco(), controles->edtEmitente_Nome);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // no carnê dialog either
    }
    EXPECT_EQ(escolhas, 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(caminhoRegistro)));
    EXPECT_EQ(controles->edtEmitente_Nome->text(), longo);
}

// A carnê records the installments on the pages printed, each with its
// place in the run; a run printed whole records every one.
TEST_F(RegistroImpressaoTeste, CarneRegistraAsParcelasDasPaginasImpressas) {
    paginas.addRange(2, 3);
    ImprimirCarne(4);
    ASSERT_EQ(Paginas(Pdf(1)), 2);
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    std::vector<TNotaRegistrada> notas = Registradas();
    EXPECT_EQ(Numeros(notas), (std::vector<std::string>{"77-2/4", "77-3/4"}));
    for (const TNotaRegistrada& nota : notas) {
        EXPECT_EQ(nota.Parcelas, 4);
        EXPECT_EQ(nota.Dados.Centavos, 37500);
        EXPECT_EQ(QString::fromStdString(nota.Impressora), Pdf(1));
    }
    ASSERT_EQ(notas.size(), 2U);
    EXPECT_EQ(notas[0].Parcela, 2);
    EXPECT_EQ(notas[1].Parcela, 3);
    EXPECT_EQ(notas[1].Dados.DataVencimento, QDate(2027, 3, 14));

    paginas = {};
    ImprimirCarne(2);
    notas = Registradas();
    EXPECT_EQ(Numeros(notas), (std::vector<std::string>{"77-2/4", "77-3/4", "77-1/2", "77-2/2"}));
}

// Each note takes the shop's terms as they are when it prints, prints their
// clause and keeps them in the register: a change of the terms changes the
// next notes, never one printed before.
TEST_F(RegistroImpressaoTeste, CadaNotaGuardaOsEncargosComQueFoiImpressa) {
    const std::string antes = "Após o vencimento: multa de 2% e juros de mora de 1% ao mês.";
    const std::string depois = "Após o vencimento: juros de mora de 0,5% ao mês.";
    // Clicked: after the carnê's dialog the keyboard is not back in the window.
    const auto imprimir = [this] {
        QTest::mouseClick(controles->btnImprimir, Qt::LeftButton);
    };
    SalvarEncargos(CaminhoConfig(), {200, 100});
    imprimir();
    ImprimirCarne(2);
    SalvarEncargos(CaminhoConfig(), {0, 50});
    controles->edtNumero->setText(QStringLiteral("78"));
    imprimir();
    controles->edtNumero->setText(QStringLiteral("79"));
    ImprimirCarne(2);
    SalvarEncargos(CaminhoConfig(), {});
    controles->edtNumero->setText(QStringLiteral("80"));
    imprimir();
    ASSERT_EQ(escolhas, 5);
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();

    const struct {
        int Pdf;
        int Paginas;
        std::string Clausula; // empty: none
    } impressos[] = {{1, 1, antes}, {2, 2, antes}, {3, 1, depois}, {4, 2, depois}, {5, 1, ""}};
    for (const auto& impresso : impressos) {
        SCOPED_TRACE(impresso.Pdf);
        for (int pagina = 1; pagina <= impresso.Paginas; ++pagina) {
            const std::vector<TPalavra> palavras = Palavras(Pdf(impresso.Pdf), pagina);
            if (impresso.Clausula.empty()) {
                EXPECT_FALSE(Procurar(palavras, "vencimento:"));
            } else {
                EXPECT_EQ(Ocorrencias(palavras, impresso.Clausula).size(), 1U);
            }
        }
    }

    const std::vector<TNotaRegistrada> notas = Registradas();
    EXPECT_EQ(Numeros(notas),
              (std::vector<std::string>{"77", "77-1/2", "77-2/2", "78", "79-1/2", "79-2/2", "80"}));
    const TEncargos esperados[] = {{200, 100}, {200, 100}, {200, 100}, {0, 50},
                                   {0, 50},    {0, 50},    {}};
    for (std::size_t i = 0; i < notas.size() && i < std::size(esperados); ++i) {
        EXPECT_EQ(notas[i].Encargos, esperados[i]) << notas[i].Dados.Numero;
    }
}

// Terms the file holds but the rule refuses (edited by hand) never stop a
// note from printing: the message names the file, the key and the reason,
// and the note and the carnê print, and are recorded, without terms.
TEST_F(RegistroImpressaoTeste, EncargosRecusadosImprimemSemEncargos) {
    TArquivoIni(CaminhoConfig()).EscreverTextos("Encargos", {{"Multa", "5,00"}});
    QTest::mouseClick(controles->btnImprimir, Qt::LeftButton);
    ImprimirCarne(2);
    EXPECT_EQ(escolhas, 2);
    const std::string recusa = sEncargoRecusado.TextoQt()
                                   .arg(QString::fromStdString(CaminhoConfig()),
                                        QStringLiteral("Multa"), sMultaAcimaDoLimite.TextoQt())
                                   .toStdString() +
                               "\n\n" + sImprimeSemEncargos.Texto();
    EXPECT_EQ(mensagens, (std::vector<std::string>{recusa, recusa}));
    const std::vector<TNotaRegistrada> notas = Registradas();
    ASSERT_EQ(notas.size(), 3U);
    for (const TNotaRegistrada& nota : notas) {
        EXPECT_TRUE(nota.Encargos.Nenhum()) << nota.Dados.Numero;
    }
}

// A file named quiravel.db that is no register: each job still prints, the
// message says why it was not recorded (for one note and for a run) and that
// it was kept to be recorded later, the file is left as it was and the fields
// keep what was typed.
TEST_F(RegistroImpressaoTeste, RegistroQueNaoSeGravaNaoImpedeAImpressao) {
    const QByteArray alheio("Notas de 2025:\n1. Ana, R$ 10,00\n");
    {
        QFile arquivo(QString::fromStdString(caminhoRegistro));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(alheio);
    }
    const ERegistro erro(
        MensagemRegistro(sErroAbrirRegistro, caminhoRegistro, &sMotivoNaoRegistro));

    const std::string pendentes = CaminhoPendentes(CaminhoConfig());

    Imprimir();
    EXPECT_TRUE(QFile::exists(Pdf(1)));
    EXPECT_EQ(mensagens, std::vector<std::string>{TextoGuardado(erro, 1, pendentes)});

    mensagens.clear();
    ImprimirCarne(3);
    EXPECT_EQ(Paginas(Pdf(2)), 3);
    EXPECT_EQ(mensagens, std::vector<std::string>{TextoGuardado(erro, 3, pendentes) + "\n\n" +
                                                  TextoEsperando(4, pendentes)});
    EXPECT_EQ(TPendentes(pendentes).Trabalhos().size(), 2U) << "kept, to be recorded later";

    QFile arquivo(QString::fromStdString(caminhoRegistro));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), alheio);
    EXPECT_EQ(controles->edtNumero->text(), QStringLiteral("77"));
    EXPECT_EQ(controles->edtEmitente_Nome->text(), QStringLiteral("ÂNGELA MÜLLER"));
}

} // namespace

// The register's file read-only while the window prints: each job still
// prints, is kept aside and that is said; once the file can be written, the
// next command that needs the register (here Notas…) records the kept jobs
// first, in print order, each once, and says so; the kept file goes, and the
// next note is recorded after them.
TEST_F(RegistroImpressaoTeste, NotasGuardadasSaoRegistradasQuandoORegistroVoltaAGravar) {
    TRegistroSqlite(caminhoRegistro).Registrar(TrabalhoAvulso(NotaExemplo(), "PDF"));
    const std::string pendentes = CaminhoPendentes(CaminhoConfig());
    {
        const TSemPrivilegioArquivos semPrivilegio;
        const TModoTemporario somenteLeitura(caminhoRegistro, 0444);
        controles->edtNumero->setText(QStringLiteral("78"));
        Imprimir();
        controles->edtNumero->setText(QStringLiteral("79"));
        ImprimirCarne(2);
        const ERegistro erro(
            MensagemRegistro(sErroGravarRegistro, caminhoRegistro, &sMotivoSomenteLeitura));
        EXPECT_EQ(mensagens, (std::vector<std::string>{TextoGuardado(erro, 1, pendentes),
                                                       TextoGuardado(erro, 2, pendentes) + "\n\n" +
                                                           TextoEsperando(3, pendentes)}));
        EXPECT_EQ(Registradas().size(), 1U);
        EXPECT_EQ(escolhas, 2);
    }

    mensagens.clear();
    QTest::mouseClick(controles->btnNotas, Qt::LeftButton);
    EXPECT_EQ(mensagens,
              std::vector<std::string>{
                  "As 3 notas impressas enquanto o registro não podia ser gravado, guardadas "
                  "em \"" +
                  pendentes + "\", agora foram registradas entre as notas emitidas."});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pendentes)));

    mensagens.clear();
    QWidget* notas = QApplication::activeWindow();
    if (notas != nullptr && notas != form.get()) {
        notas->close();
    }
    form->activateWindow();
    controles->edtNumero->setText(QStringLiteral("80"));
    Imprimir();
    EXPECT_TRUE(mensagens.empty()) << mensagens.front();
    EXPECT_EQ(Numeros(Registradas()),
              (std::vector<std::string>{NotaExemplo().Numero, "78", "79-1/2", "79-2/2", "80"}));
    EXPECT_EQ(escolhas, 3) << "each job printed once";
}
