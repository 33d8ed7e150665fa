#pragma once
// A fixture that replaces the print dialog and the message box for one test:
// every choice of printer writes the next PDF file of a temporary folder
// (<prefix>1.pdf, <prefix>2.pdf, …) on an A4 page with Margem millimetres of
// margin, or cancels while cancelar is set; messages are recorded.

#include "platform/gui/uMensagem.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uImpressao.h"
#include "tests/comum/uTroca.h"
#include "tests/printing/uLeituraPdf.h"

#include <QPrinter>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// A print job's options whose warnings go to the message box, as the window's
// do, so that a recorder of the box sees them in order with the errors.
inline TOpcoesTrabalho OpcoesComAvisos() {
    TOpcoesTrabalho opcoes;
    opcoes.Relato.Avisar = [](const QString& texto) {
        MostrarMensagem(texto.toStdString());
    };
    return opcoes;
}

class TrabalhoPdfTeste : public testing::Test {
private:
    QString prefixo_; // first: the chooser below names its files with it

protected:
    explicit TrabalhoPdfTeste(const char* prefixo) : prefixo_(QString::fromLatin1(prefixo)) {}
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }
    QString Arquivo(int n) const { return pasta.filePath(prefixo_ + QString::number(n) + u".pdf"); }

    QTemporaryDir pasta;
    bool cancelar = false;
    int escolhas = 0;
    std::vector<std::string> mensagens;
    const TTroca<TExibidorMensagem> exibidor{DefinirExibidorMensagem, [this](const std::string& m) {
                                                 mensagens.push_back(m);
                                             }};
    const TTroca<TEscolhaImpressora> escolha{
        DefinirEscolhaImpressora, [this](QPrinter& impressora) {
            ++escolhas;
            if (cancelar) {
                return false;
            }
            return ImpressoraPdf(impressora, Arquivo(escolhas), Margem);
        }};
};
