// The remembered fields as the window meets the settings file: what cannot be
// read, files saved in other encodings, saves that fail at closing, and two
// copies of the program open at once. Real files beside the test program.

#include "app/config/uConfigCarne.h"
#include "platform/core/uArquivoIni.h"
#include "tests/app/uJanelaTeste.h"
#include "tests/comum/uArquivosTeste.h"
#include "tests/comum/uNomeCaso.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <functional>

namespace {

const std::string kArquivo = "[Config]\r\n"
                             "Credor_Nome=ANA\r\n"
                             "Credor_CPF_CNPJ=\r\n"
                             "Praca=RIO\r\n"
                             "Emitente_Nome=BETO\r\n"
                             "Emitente_CPF_CNPJ=\r\n"
                             "Emitente_Endereco=RUA A\r\n";

std::string PastaDoPrograma() {
    return std::filesystem::path(CaminhoConfig()).parent_path().string();
}

// What stands where the settings file should be and cannot be read: the
// window still opens, with empty fields and the reading step's message, and
// closes without a question when nothing was typed, leaving it as it was.

struct TCasoIlegivel {
    const char* Nome;
    void (*preparar)(const std::string& caminho);
    const TRecursoTexto* motivo;
};

class ConfigIlegivel : public JanelaTeste, public testing::WithParamInterface<TCasoIlegivel> {
protected:
    void TearDown() override {
        JanelaTeste::TearDown();
        std::error_code erro;
        std::filesystem::remove_all(CaminhoConfig(), erro);
    }
};

TEST_P(ConfigIlegivel, JanelaAbreEDizPorque) {
    const TCasoIlegivel& caso = GetParam();
    caso.preparar(CaminhoConfig());
    std::vector<std::string> perguntas;
    const TTroca<TConfirmador> confirmador{DefinirConfirmador, [&](const std::string& texto) {
                                               perguntas.push_back(texto);
                                               return true;
                                           }};
    TControlesJanela& ui = Abrir();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(mensagens, std::vector<std::string>{
                             MensagemArquivoIni(sErroLerArquivo, CaminhoConfig(), caso.motivo)});
    EXPECT_TRUE(ui.edtCredor_Nome->text().isEmpty());
    ui.edtNumero->setText(QStringLiteral("1")); // not a remembered field
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(perguntas.empty());
    EXPECT_EQ(mensagens.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConfigIlegivel,
    testing::Values(
        TCasoIlegivel{"Pipe", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0644), 0); },
                      &sMotivoNaoComum},
        TCasoIlegivel{"LinkParaDevZero",
                      [](const std::string& c) { std::filesystem::create_symlink("/dev/zero", c); },
                      &sMotivoNaoComum},
        TCasoIlegivel{"CemMegabytes", [](const std::string& c) { GravarEsparso(c, 100 << 20); },
                      &sMotivoGrande}),
    NomeDoCaso());

// A file saved by Notepad in Windows-1252 shows its accents, and comes back
// byte for byte when nothing was changed.
TEST_F(JanelaTeste, ArquivoEmWindows1252MostraOsAcentosENaoEEstragado) {
    const std::string arquivo = "[Config]\r\nPraca=S\xE3o Paulo\r\nCredor_Nome=Jos\xE9 \x96 ME\r\n";
    GravarBytes(CaminhoConfig(), arquivo);
    TControlesJanela& ui = Abrir();
    EXPECT_EQ(ui.edtPraca_Pagto->text(), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(ui.edtCredor_Nome->text(), QStringLiteral("JOSÉ – ME"));
    form->close();
    EXPECT_EQ(LerBytes(CaminhoConfig()), arquivo);
}

// Two copies of the program: each window keeps only what it changed, so the
// one closed last does not undo the other.
TEST_F(JanelaTeste, DuasJanelasNaoDesfazemUmaAOutra) {
    GravarBytes(CaminhoConfig(), kArquivo);
    TControlesJanela& primeira = Abrir();
    TformPrincipal outra;
    outra.show();
    TControlesJanela segunda(outra);
    EXPECT_EQ(segunda.edtPraca_Pagto->text(), QStringLiteral("RIO"));

    primeira.edtCredor_Nome->setText(QStringLiteral("carla"));
    segunda.edtPraca_Pagto->setText(QStringLiteral("santos"));
    segunda.edtEmitente_Endereco->clear();
    form->close();
    outra.close();
    EXPECT_EQ(LerBytes(CaminhoConfig()), "[Config]\r\n"
                                         "Credor_Nome=CARLA\r\n"
                                         "Credor_CPF_CNPJ=\r\n"
                                         "Praca=SANTOS\r\n"
                                         "Emitente_Nome=BETO\r\n"
                                         "Emitente_CPF_CNPJ=\r\n"
                                         "Emitente_Endereco=\r\n");
}

// A save that fails at closing says what failed and that the changes were not
// kept; the user may keep the window open, with every field as typed, or
// close it. Real read-only files and folders, as root too.

struct TCasoFalhaAoFechar {
    const char* Nome;
    bool pastaSomenteLeitura; // else the file is read-only
    bool semPrivilegio;       // permission bits bind root too
    const TRecursoTexto* passo;
    const TRecursoTexto* motivo;
};

class FalhaAoFechar : public JanelaTeste, public testing::WithParamInterface<TCasoFalhaAoFechar> {};

TEST_P(FalhaAoFechar, PerguntaEPodeFicarAberta) {
    const TCasoFalhaAoFechar& caso = GetParam();
    GravarBytes(CaminhoConfig(), kArquivo);
    std::optional<TModoTemporario> modo;
    if (caso.pastaSomenteLeitura) {
        modo.emplace(PastaDoPrograma(), 0555);
    } else {
        modo.emplace(CaminhoConfig(), 0444);
    }
    std::vector<std::string> perguntas;
    bool fechar = false;
    const TTroca<TConfirmador> confirmador{DefinirConfirmador, [&](const std::string& texto) {
                                               perguntas.push_back(texto);
                                               return fechar;
                                           }};
    TControlesJanela& ui = Abrir();
    ui.edtCredor_Nome->setText(QStringLiteral("carla"));
    ui.edtEmitente_Nome->setText(QStringLiteral("davi"));
    {
        std::optional<TSemPrivilegioArquivos> semPrivilegio;
        if (caso.semPrivilegio) {
            semPrivilegio.emplace();
            if (!PermissoesValem()) {
                GTEST_SKIP() << "as permissões não valem para este processo";
            }
        }
        form->close();
        const std::string pergunta =
            PerguntaNaoSalvos(MensagemArquivoIni(*caso.passo, CaminhoConfig(), caso.motivo));
        ASSERT_EQ(perguntas, std::vector<std::string>{pergunta});
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(ui.edtCredor_Nome->text(), QStringLiteral("CARLA"));
        EXPECT_EQ(ui.edtEmitente_Nome->text(), QStringLiteral("DAVI"));
        EXPECT_EQ(LerBytes(CaminhoConfig()), kArquivo);

        // Closing anyway closes, and the file stays as it was.
        fechar = true;
        QTest::mouseClick(ui.btnSair, Qt::LeftButton);
        EXPECT_EQ(perguntas, (std::vector<std::string>{pergunta, pergunta}));
        EXPECT_FALSE(form->isVisible());
    }
    EXPECT_EQ(LerBytes(CaminhoConfig()), kArquivo);
    EXPECT_TRUE(mensagens.empty()); // the question says it all
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaAoFechar,
    testing::Values(TCasoFalhaAoFechar{"ArquivoSomenteLeitura", false, false, &sErroGravarArquivo,
                                       &sMotivoSomenteLeitura},
                    TCasoFalhaAoFechar{"PastaSomenteLeitura", true, true, &sErroSubstituirArquivo,
                                       &sMotivoPastaSemPermissao}),
    NomeDoCaso());

// The question itself: two buttons that say what they do, and the one that
// keeps the window open is the default, for Enter, and the answer to Escape.
TEST_F(JanelaTeste, PerguntaDeixaAJanelaAbertaComEnterEEscape) {
    GravarBytes(CaminhoConfig(), kArquivo);
    const TModoTemporario modo(CaminhoConfig(), 0444);
    TControlesJanela& ui = Abrir();
    ui.edtCredor_Nome->setText(QStringLiteral("carla"));

    std::vector<QStringList> botoes;
    std::vector<QString> padroes;
    // Each time the question shows: note it, then answer with the next key.
    std::vector<std::function<void(QMessageBox&)>> respostas{
        [](QMessageBox& caixa) { QTest::keyClick(&caixa, Qt::Key_Return); },
        [](QMessageBox& caixa) { QTest::keyClick(&caixa, Qt::Key_Escape); },
        [](QMessageBox& caixa) {
            for (QAbstractButton* botao : caixa.buttons()) {
                if (botao->text() == QString::fromStdString(sFecharSemSalvar.Texto())) {
                    botao->click();
                }
            }
        },
    };
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caixa == nullptr || !caixa->isVisible() || respostas.empty()) {
            return;
        }
        QStringList textos;
        for (QAbstractButton* botao : caixa->buttons()) {
            textos << botao->text();
        }
        textos.sort();
        botoes.push_back(textos);
        padroes.push_back(caixa->defaultButton() ? caixa->defaultButton()->text() : QString());
        const auto resposta = respostas.front();
        respostas.erase(respostas.begin());
        resposta(*caixa);
    });
    vigia.start(10);
    for (int vez = 0; vez < 3; ++vez) {
        form->close();
        EXPECT_EQ(form->isVisible(), vez < 2) << "vez " << vez;
    }
    vigia.stop();

    const QString manter = QString::fromStdString(sManterAberta.Texto());
    const QString fechar = QString::fromStdString(sFecharSemSalvar.Texto());
    QStringList esperados{manter, fechar};
    esperados.sort();
    EXPECT_EQ(botoes, (std::vector<QStringList>{esperados, esperados, esperados}));
    EXPECT_EQ(padroes, (std::vector<QString>{manter, manter, manter}));
    EXPECT_EQ(LerBytes(CaminhoConfig()), kArquivo);
}

// The carnê's choices edited by hand match without regard to letter case,
// as the section and key names do.
TEST(ConfigCarne, EscolhasEditadasAMaoValemEmQualquerCaixa) {
    struct TCaso {
        const char* arquivo;
        TIntervalo intervalo;
        bool valorTotal;
    };
    const TCaso casos[] = {
        {"[carne]\r\nintervalo = quinzenal\r\nvalor=parcela\r\n", TIntervalo::Quinzenal, false},
        {"[CARNE]\r\nINTERVALO=SEMANAL\r\nVALOR=parcela\r\n", TIntervalo::Semanal, false},
        {"[Carne]\r\nIntervalo=sEmAnAl\r\nValor=PARCELA\r\n", TIntervalo::Semanal, false},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.arquivo);
        TPastaTemporaria pasta;
        GravarBytes(pasta.Caminho("quiravel.ini"), caso.arquivo);
        const TOpcoesCarne opcoes = CarregarOpcoesCarne(pasta.Caminho("quiravel.ini"));
        EXPECT_EQ(opcoes.Intervalo, caso.intervalo);
        EXPECT_EQ(opcoes.ValorTotal, caso.valorTotal);
    }
}

} // namespace
