#include "printing/uArquivoImpressao.h"

#include "printing/uImpressao.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

// What Qt's Windows print engine holds as the file when the system's answer
// says "Print to file": the name is left to the program.
constexpr QLatin1StringView kArquivoSemNome("FILE:");

// The "Print to file" box of the print dialogs' templates: chx1 of <dlgs.h>,
// which needs <windows.h> before it and so is not included here.
constexpr int kCaixaArquivo = 0x0410;

// The watch of this thread's print dialog: its hook, and the box as the
// dialog was accepted.
thread_local HHOOK gancho = nullptr;
thread_local bool marcada = false;

// Sees each message sent to a window of this thread before the window does:
// the print dialogs' OK (a command IDOK) comes while the box still shows the
// user's choice.
LRESULT CALLBACK VerMensagem(int codigo, WPARAM wparam, LPARAM lparam) {
    if (codigo == HC_ACTION) {
        const auto* mensagem = reinterpret_cast<const CWPSTRUCT*>(lparam);
        if (mensagem->message == WM_COMMAND && LOWORD(mensagem->wParam) == IDOK) {
            const HWND caixa = GetDlgItem(mensagem->hwnd, kCaixaArquivo);
            if (caixa != nullptr) {
                marcada = IsDlgButtonChecked(mensagem->hwnd, kCaixaArquivo) == BST_CHECKED;
            }
        }
    }
    return CallNextHookEx(nullptr, codigo, wparam, lparam);
}

QString& UltimaPasta() {
    static QString pasta;
    return pasta;
}

} // namespace

TVigiaParaArquivo::TVigiaParaArquivo() {
    marcada = false;
    gancho = SetWindowsHookExW(WH_CALLWNDPROC, VerMensagem, nullptr, GetCurrentThreadId());
}

TVigiaParaArquivo::~TVigiaParaArquivo() {
    if (gancho != nullptr) {
        UnhookWindowsHookEx(gancho);
        gancho = nullptr;
    }
}

bool TVigiaParaArquivo::Marcada() const {
    return marcada;
}

bool NomearArquivoImpressao(QPrinter& impressora, const TVigiaParaArquivo& vigia) {
    if (impressora.outputFileName() != kArquivoSemNome && !vigia.Marcada()) {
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
    // A ".pdf" name turns the job into a PDF; another one takes the printer's
    // own output.
    impressora.setOutputFileName(arquivo);
    return true;
}
