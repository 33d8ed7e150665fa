/*
 * Asks the user for one file path, through an installed chooser if there is one and through
 * QFileDialog otherwise. Two function statics last for the whole run: that chooser, and the folder
 * of the last accepted dialog, which completes a later suggestion that is only a relative name.
 */
#include "app/janela/uEscolhaArquivo.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace {

TEscolhaArquivo& Escolha() {
    static TEscolhaArquivo escolha;
    return escolha;
}

// The folder of the last file chosen in this run: the next dialog opens there.
QString& UltimaPasta() {
    static QString pasta;
    return pasta;
}

} // namespace

std::optional<std::string> EscolherArquivo(QWidget* pai, const TPedidoArquivo& pedido) {
    if (Escolha()) {
        return Escolha()(pedido);
    }
    QString sugestao = pedido.Sugestao;
    if (QFileInfo(sugestao).isRelative()) {
        QString pasta = UltimaPasta();
        if (pasta.isEmpty()) {
            pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        }
        // The remembered folder may have been deleted since, and the documents location can come
        // back empty; the home folder then stands in.
        if (pasta.isEmpty() || !QDir(pasta).exists()) {
            pasta = QDir::homePath();
        }
        sugestao = QDir(pasta).filePath(sugestao);
    }
    QFileDialog dialogo(pai, pedido.Titulo, sugestao, pedido.Filtros);
    const bool salvar = pedido.Modo == TPedidoArquivo::TModo::Salvar;
    dialogo.setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (salvar && !pedido.Sufixo.isEmpty()) {
        dialogo.setDefaultSuffix(pedido.Sufixo);
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString caminho = dialogo.selectedFiles().constFirst();
    // Reached only after an accepted dialog, so giving up, or using an installed chooser, leaves
    // the remembered folder as it was.
    UltimaPasta() = QFileInfo(caminho).absolutePath();
    return caminho.toStdString();
}

TEscolhaArquivo DefinirEscolhaArquivo(TEscolhaArquivo escolha) {
    return std::exchange(Escolha(), std::move(escolha));
}
