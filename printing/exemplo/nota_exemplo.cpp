// Prints a filled-in sample note to a PDF file, through the same print job as
// the program, on an A4 page whose printable area starts 5 mm from the corner.
// Usage: nota_exemplo <file.pdf>
#include "uImpressao.h"
#include "uNota.h"
#include "uRegional.h"

#include <QApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication aplicacao(argc, argv);
    if (argc != 2) {
        return 2;
    }
    DefinirRegional(RegionalBrasileira());

    const QString arquivo = QString::fromLocal8Bit(argv[1]);
    DefinirEscolhaImpressora([&](QPrinter& impressora) {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(arquivo);
        impressora.setPageSize(QPageSize(QPageSize::A4));
        impressora.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        return true;
    });
    TDadosNota nota;
    nota.Numero = "001/12";
    nota.DataEmissao = QDate(2026, 12, 1);
    nota.DataVencimento = QDate(2027, 3, 15);
    nota.Valor = "1.500,00";
    nota.CredorNome = "José da Conceição";
    nota.CredorCpfCnpj = "52998224725";
    nota.PracaPagamento = "São Paulo - SP";
    nota.EmitenteNome = "Ângela Müller Comércio de Tecidos Ltda";
    nota.EmitenteCpfCnpj = "11222333000181";
    nota.EmitenteEndereco = "Rua das Acácias, 45 - Jardim Paulistano - São Paulo - SP";
    ImprimirNota(nota);
    return 0;
}
