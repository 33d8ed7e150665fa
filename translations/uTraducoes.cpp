/*
 * Finds catalogues among the embedded resources, merges them into one text, parses and checks it,
 * then applies it to the resource tables. The source, tables and log arrive as functions, so the
 * loading steps do not depend on Qt's resource folder. The tables are requested only after parsing
 * and the format check succeed.
 */
#include "translations/uTraducoes.h"

#include "platform/core/uCatalogoPo.h"
#include "platform/core/uErros.h"
#include "textutil/uTexto.h"
#include "translations/uTradutorQt.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <exception>

TFonteCatalogos FonteRecursosExecutavel(const QString& pasta) {
    TFonteCatalogos fonte;
    // The folder is captured by value because both functions run after this one has returned. A
    // missing folder gives an empty list.
    fonte.Nomes = [pasta] {
        const QStringList arquivos = QDir(pasta).entryList(QDir::Files, QDir::Name);
        std::vector<std::string> nomes;
        nomes.reserve(static_cast<std::size_t>(arquivos.size()));
        for (const QString& arquivo : arquivos) {
            nomes.push_back(arquivo.toStdString());
        }
        // Byte-wise ascending, whatever collation the listing used.
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    };
    fonte.Ler = [pasta](const std::string& nome) {
        QFile arquivo(pasta + QLatin1Char('/') + QString::fromStdString(nome));
        if (!arquivo.open(QIODevice::ReadOnly)) {
            throw EErro("Resource not found: " + nome);
        }
        const QByteArray bytes = arquivo.readAll();
        // The explicit length keeps any zero byte in the file; the pointer alone would stop at the
        // first one.
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    };
    return fonte;
}

void DiagnosticoQt(const std::string& linha) {
    qWarning().noquote() << QString::fromStdString(linha);
}

void CarregarTraducoes(const TFonteCatalogos& fonte,
                       const std::function<std::vector<TTabelaRecursos*>()>& tabelas,
                       const TDiagnostico& diagnostico) {
    // The catalogue resources, in resource-table order.
    std::vector<std::string> lista;
    for (const std::string& nome : fonte.Nomes()) {
        // EXTRANSLATION_QT is cut to EXTRANSLATION and matches; EXTRANSLATIONS_QT is not taken.
        if (TextoIgual(TextoAntes(nome, "_"), "ExTranslation")) {
            lista.push_back(nome);
        }
    }

    // One buffer, nothing written between two catalogues.
    std::vector<std::string> partes;
    partes.reserve(lista.size());
    std::size_t tamanho = 0;
    for (const std::string& nome : lista) {
        partes.push_back(fonte.Ler(nome));
        tamanho += partes.back().size();
    }
    std::string buffer;
    buffer.reserve(tamanho);
    for (std::string& parte : partes) {
        buffer += parte;
        // Swapping with an empty temporary releases this part's memory at once, where clear()
        // could keep its capacity.
        std::string().swap(parte);
    }

    // Reading and the format check may fail; nothing is translated then.
    TCatalogoPo catalogo;
    catalogo.Ler(buffer);
    catalogo.VerificarFormatos();

    // From here on a failure is logged, never passed on.
    try {
        // tabelas() is called inside the try, so a failure while collecting the tables is logged
        // too.
        AplicarCatalogo(catalogo, tabelas());
    } catch (const std::exception& erro) {
        diagnostico("Exception while translating:");
        diagnostico(erro.what());
    } catch (...) {
        diagnostico("Exception while translating:");
        diagnostico("unknown exception");
    }
}

void CarregarTraducoes() {
    CarregarTraducoes(FonteRecursosExecutavel(), TabelasRecursos, DiagnosticoQt);
}

void IniciarTraducoes() {
    CarregarTraducoes();
    // Reached only when loading did not throw, so an unreadable catalogue leaves Qt's translator
    // uninstalled.
    InstalarTradutorQt();
}
