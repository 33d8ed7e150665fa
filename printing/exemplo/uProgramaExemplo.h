#pragma once
// The start the sample programs share (nota_exemplo, carne_exemplo): Qt on
// its offscreen platform, the Brazilian regional settings, and a print dialog
// that answers with a printer writing the PDF file named first on the command
// line, on an A4 page whose printable area starts 5 mm from the corner, as a
// real printer's does.

#include "platform/core/uRegional.h"
#include "platform/gui/uSemTela.h"
#include "printing/exemplo/uNotaExemplo.h"
#include "printing/uImpressao.h"

#include <QApplication>
#include <QPrinter>
#include <QString>

class TProgramaExemplo {
public:
    // opcionais: how many arguments the program takes at most after the file.
    TProgramaExemplo(int& argc, char** argv, int opcionais)
        : aplicacao_(argc, argv), valido_(argc >= 2 && argc <= 2 + opcionais) {
        if (!valido_) {
            return;
        }
        DefinirRegional(RegionalBrasileira());
        const QString arquivo = QString::fromLocal8Bit(argv[1]);
        DefinirEscolhaImpressora(
            [arquivo](QPrinter& impressora) { return ImpressoraPdf(impressora, arquivo, 5); });
    }

    // False when the arguments are too few or too many: the program ends with 2.
    bool Valido() const { return valido_; }

private:
    struct TAntesDoQt {
        TAntesDoQt() { UsarPlataformaSemTela(); }
    };
    TAntesDoQt antesDoQt_; // before the application, which reads the platform
    QApplication aplicacao_;
    bool valido_;
};
