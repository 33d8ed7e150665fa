/*
 * Gives print jobs the window's way of reporting: warnings open a message box, and waits switch
 * the application's cursor.
 */
#include "app/uRelatoJanela.h"

#include "platform/gui/uMensagem.h"

#include <QApplication>

TRelatoImpressao RelatoDaJanela() {
    return {
        .Avisar = [](const QString& texto) { MostrarMensagem(texto.toStdString()); },
        .Ocupado =
            [](bool esperando) {
                if (esperando) {
                    // Qt stacks override cursors, so each call with true needs one with false.
                    QApplication::setOverrideCursor(Qt::WaitCursor);
                } else {
                    QApplication::restoreOverrideCursor();
                }
            },
    };
}

TOpcoesTrabalho OpcoesDaJanela() {
    TOpcoesTrabalho opcoes;
    opcoes.Relato = RelatoDaJanela();
    return opcoes;
}
