/*
 * Answers Qt's translation requests from the resource tables. The first request builds an index
 * from context, source text and disambiguation to a table and a position; each request then looks
 * up its key and reads the text current at that moment. The index holds no translated texts, so it
 * stays valid when catalogues change them.
 */
#include "translations/uTradutorQt.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

#include <algorithm>

namespace {

// The separators keep the fields apart: without them "a", "bc" and "ab", "c" would share a key.
// Null counts as empty, so an omitted disambiguation matches entries listed with "".
QByteArray Chave(const char* contexto, const char* origem, const char* desambiguacao) {
    QByteArray chave(contexto != nullptr ? contexto : "");
    chave += '\x04';
    chave += (origem != nullptr ? origem : "");
    chave += '\x04';
    chave += (desambiguacao != nullptr ? desambiguacao : "");
    return chave;
}

struct TLocal {
    TAcessoTabela Tabela;
    std::size_t Posicao;
};

QHash<QByteArray, TLocal> IndexarTextosQt() {
    QHash<QByteArray, TLocal> indice;
    for (const TContextoQt& contexto : ContextosQt()) {
        std::size_t posicao = 0;
        for (const TTextoQt& texto : contexto.Textos) {
            // The position fits the table because DefinicoesTextosQt declares the entries in this
            // same order. A repeated key would keep the later entry.
            indice.insert(Chave(contexto.Contexto, texto.Origem, texto.Desambiguacao),
                          {contexto.Tabela, posicao++});
        }
    }
    return indice;
}

const QHash<QByteArray, TLocal>& IndiceTextosQt() {
    static const QHash<QByteArray, TLocal> indice = IndexarTextosQt();
    return indice;
}

} // namespace

std::vector<TDefinicaoRecurso> DefinicoesTextosQt(std::span<const TTextoQt> textos) {
    std::vector<TDefinicaoRecurso> definicoes;
    definicoes.reserve(textos.size());
    for (const TTextoQt& texto : textos) {
        definicoes.push_back({texto.Nome, texto.Origem});
    }
    return definicoes;
}

QString TTradutorRecursos::translate(const char* context, const char* sourceText,
                                     const char* disambiguation, int /*n*/) const {
    const auto& indice = IndiceTextosQt();
    const auto local = indice.constFind(Chave(context, sourceText, disambiguation));
    if (local == indice.constEnd()) {
        // A null string lets Qt try its other translators and finally show the source text.
        return {};
    }
    // Catalogues write a line break as CR LF; Qt's texts use LF alone.
    QString texto = QString::fromStdString(local->Tabela().Atual(local->Posicao));
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return texto;
}

void InstalarTradutorQt() {
    // Parented to the application: gone with it, so a later application gets
    // a translator of its own.
    static QPointer<TTradutorRecursos> instalado;
    // Without an application nothing is stored, so a later call can still install.
    if (!instalado.isNull() || QCoreApplication::instance() == nullptr) {
        return;
    }
    instalado = new TTradutorRecursos(QCoreApplication::instance());
    QCoreApplication::installTranslator(instalado);
}
