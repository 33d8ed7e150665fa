/*
 * Builds the texts, cells, buttons and tables that the note lists are made of, so that they look
 * and behave alike. Tabela returns a QTableWidget that holds its own items, filled through Celula,
 * while ListaDeNotas returns a QTableView that reads from a model the caller supplies. The widgets
 * belong to the parent passed in, and their object names are read as Latin-1.
 */
#include "app/notas/uCelulas.h"

#include "platform/core/uRegional.h"
#include "textutil/uValor.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

QString Qt8(const std::string& texto) {
    return QString::fromStdString(texto);
}

QString Valor(int64_t centavos) {
    return Qt8(TextoCentavos(centavos));
}

QString Data(const QDate& data) {
    return Qt8(DataCurta(data));
}

QString Data(const std::optional<QDate>& data) {
    return data ? Data(*data) : QString();
}

QTableWidget* Tabela(QWidget* pai, const char* nome,
                     const std::vector<const TRecursoTexto*>& titulos) {
    // The column count comes from the titles, so the two cannot disagree. There are no rows yet:
    // the caller must add a row before Celula can fill it.
    auto* tabela = new QTableWidget(0, static_cast<int>(titulos.size()), pai);
    tabela->setObjectName(QString::fromLatin1(nome));
    QStringList textos;
    for (const TRecursoTexto* titulo : titulos) {
        textos << titulo->TextoQt();
    }
    tabela->setHorizontalHeaderLabels(textos);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setSelectionMode(QAbstractItemView::SingleSelection);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setAlternatingRowColors(true);
    tabela->setWordWrap(false);
    tabela->setTabKeyNavigation(false);
    tabela->verticalHeader()->hide();
    tabela->horizontalHeader()->setHighlightSections(false);
    tabela->horizontalHeader()->setStretchLastSection(true);
    return tabela;
}

void Celula(QTableWidget* tabela, int linha, int coluna, const QString& texto,
            Qt::Alignment alinhamento) {
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(alinhamento | Qt::AlignVCenter);
    // The table takes ownership of the item and deletes the one that was in the cell.
    tabela->setItem(linha, coluna, item);
}

QPushButton* Botao(QWidget* pai, const TRecursoTexto& texto, const char* nome) {
    auto* botao = new QPushButton(texto.TextoQt(), pai);
    botao->setObjectName(QString::fromLatin1(nome));
    return botao;
}

QTableView* ListaDeNotas(QWidget* pai, const char* nome, QAbstractItemModel* modelo) {
    auto* lista = new QTableView(pai);
    lista->setObjectName(QString::fromLatin1(nome));
    // The view does not own the model: `modelo` needs an owner elsewhere.
    lista->setModel(modelo);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setAlternatingRowColors(true);
    lista->setWordWrap(false);
    lista->setTabKeyNavigation(false);
    lista->verticalHeader()->hide();
    lista->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // One height taken from the font spares measuring the contents of each row: a font 16 pixels
    // high gives rows of 24.
    lista->verticalHeader()->setDefaultSectionSize(lista->fontMetrics().height() + 8);
    lista->horizontalHeader()->setHighlightSections(false);
    return lista;
}
