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
    // Steps 1 and 2: the catalogue resources, in resource-table order.
    std::vector<std::string> lista;
    for (const std::string& nome : fonte.Nomes()) {
        if (TextoIgual(TextoAntes(nome, "_"), "ExTranslation")) {
            lista.push_back(nome);
        }
    }

    // Step 3: one buffer, nothing written between two catalogues.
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
        std::string().swap(parte);
    }

    // Steps 4 and 5.
    TCatalogoPo catalogo;
    catalogo.Ler(buffer);
    catalogo.VerificarFormatos();

    // Step 6: entries are looked up by identifier only; no index by English
    // text is ever built.

    // Step 7.
    try {
        AplicarCatalogo(catalogo, tabelas());
    } catch (const std::exception& erro) {
        diagnostico("Exception while translating:");
        diagnostico(erro.what());
    } catch (...) {
        diagnostico("Exception while translating:");
        diagnostico("unknown exception");
    }
    // Step 8: the list, the buffer and the catalogue are released on every way out.
}

void CarregarTraducoes() {
    CarregarTraducoes(FonteRecursosExecutavel(), TabelasRecursos, DiagnosticoQt);
}

void IniciarTraducoes() {
    CarregarTraducoes();
    InstalarTradutorQt();
}
