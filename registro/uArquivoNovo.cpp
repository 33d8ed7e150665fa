/*
 * Refuses an unsuitable destination before touching the disk, then makes an empty file beside it,
 * has the caller fill that and renames it over the destination. What fails after the creation
 * removes the new file and goes on to the caller.
 */
#include "registro/uArquivoNovo.h"

#include "platform/core/uArquivoIni.h"
#include "platform/core/uCaminho.h"
#include "platform/core/uDestinoArquivo.h"
#include "registro/uRegistro.h"

#include <QFile>
#include <QFileInfo>

void GravarArquivo(const std::string& caminho, const TRecursoTexto& passo,
                   const std::function<void(const std::string& novo)>& preencher) {
    const auto recusa = [&](const TRecursoTexto* motivo) {
        return ERegistro(MensagemRegistro(passo, caminho, motivo));
    };
    const TDestinoArquivo destino = DestinoArquivo(caminho);
    if (destino.Recusado) {
        throw recusa(destino.Motivo);
    }
    if (destino.SomenteLeitura) {
        throw recusa(&sMotivoSomenteLeitura);
    }
    // Beside the resolved path, not `caminho`: a rename needs both names on one file system, and
    // would replace a link itself.
    const std::string novo = NomeLivre(destino.Caminho, QStringLiteral("tmp"));
    if (const TCriacaoArquivo criacao = CriarArquivoVazio(novo); !criacao.Criado) {
        throw recusa(criacao.Motivo);
    }
    // The creation stays outside the try: when it fails, the name may be another's file, which the
    // cleanup must not remove.
    try {
        preencher(novo);
        if (const int erro = RenomearArquivo(novo, destino.Caminho); erro != 0) {
            throw recusa(MotivoErroSistema(erro));
        }
    } catch (...) {
        QFile::remove(QString::fromStdString(novo));
        throw;
    }
}

std::string NomeLivre(const std::string& base, const QString& sufixo) {
    for (int n = 1;; ++n) {
        const QString nome = QString::fromStdString(base) + QLatin1Char('.') + sufixo +
                             (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        // exists() follows links and answers false for one whose target is gone, so links are
        // asked about apart.
        if (!QFileInfo::exists(nome) && !QFileInfo(nome).isSymLink()) {
            return nome.toStdString();
        }
    }
}
