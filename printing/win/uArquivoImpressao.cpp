#include "printing/uArquivoImpressao.h"

#include "printing/uImpressao.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// What Qt's Windows print engine holds as the file when the dialog's "Print
// to file" box was ticked: the spooler would ask for the name, which Wine's
// does not, and Windows' own only in a dialog of its own.
constexpr QLatin1StringView kArquivoSemNome("FILE:");

QString& UltimaPasta() {
    static QString pasta;
    return pasta;
}

} // namespace

bool NomearArquivoImpressao(QPrinter& impressora) {
    if (impressora.outputFileName() != kArquivoSemNome) {
        return true;
    }
    QString pasta = UltimaPasta();
    if (pasta.isEmpty() || !QDir(pasta).exists()) {
        pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    if (pasta.isEmpty() || !QDir(pasta).exists()) {
        pasta = QDir::homePath();
    }
    QFileDialog dialogo(nullptr, sTituloImprimirArquivo.TextoQt(),
                        QDir(pasta).filePath(impressora.docName()),
                        sFiltroImprimirArquivo.TextoQt());
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return false;
    }
    const QString arquivo = QDir::toNativeSeparators(dialogo.selectedFiles().constFirst());
    UltimaPasta() = QFileInfo(arquivo).absolutePath();
    // A ".pdf" name turns the job into a PDF, another goes to the printer's own
    // output in that file.
    impressora.setOutputFileName(arquivo);
    return true;
}
