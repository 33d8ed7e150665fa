#include "app/notas/uDialogoVencidas.h"

#include "app/notas/uCelulas.h"
#include "app/notas/uFormNotas.h"
#include "app/notas/uTextosPagamentos.h"
#include "platform/core/uRelogio.h"
#include "platform/core/uTabelaEmOrdem.h"
#include "platform/gui/uMensagem.h"
#include "textutil/uDocumentos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

TModeloVencidas::TModeloVencidas(TRegistro& registro, QObject* pai) : TModeloNotas(registro, pai) {}

namespace {

// The main list's column under each of the overdue list's; -1 for the days
// late, which only this list has.
struct TColunaDaLista {
    TModeloVencidas::TColunaVencidas Coluna;
    int DaLista;
};

constexpr TColunaDaLista kColunas[] = {
    {TModeloVencidas::VNumero, TModeloNotas::Numero},
    {TModeloVencidas::VEmitente, TModeloNotas::Emitente},
    {TModeloVencidas::VCpfCnpj, TModeloNotas::CpfCnpj},
    {TModeloVencidas::VVencimento, TModeloNotas::Vencimento},
    {TModeloVencidas::VDiasAtraso, -1},
    {TModeloVencidas::VSaldo, TModeloNotas::Saldo},
    {TModeloVencidas::VValorAtualizado, TModeloNotas::ValorAtualizado},
};
static_assert(TabelaEmOrdem(kColunas, TModeloVencidas::ColunasVencidas));

} // namespace

int TModeloVencidas::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : ColunasVencidas;
}

QVariant TModeloVencidas::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid() || indice.column() < 0 || indice.column() >= ColunasVencidas) {
        return {};
    }
    const int coluna = kColunas[indice.column()].DaLista;
    if (coluna >= 0) {
        return TModeloNotas::data(createIndex(indice.row(), coluna), papel);
    }
    const TNotaRegistrada* nota = Nota(indice.row());
    if (nota == nullptr) {
        return {};
    }
    switch (papel) {
    case Qt::DisplayRole:
        return QString::number(DiasAtraso(*nota, Hoje()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant TModeloVencidas::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= ColunasVencidas) {
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    }
    if (kColunas[secao].DaLista >= 0) {
        return TModeloNotas::headerData(kColunas[secao].DaLista, orientacao, papel);
    }
    return papel == Qt::DisplayRole ? QVariant(sColunaDiasAtraso.TextoQt())
                                    : QAbstractTableModel::headerData(secao, orientacao, papel);
}

void TModeloVencidas::sort(int, Qt::SortOrder) {}

TDialogoVencidas::TDialogoVencidas(TRegistro& registro, QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("TDialogoVencidas"));
    setWindowTitle(sTituloVencidas.TextoQt());
    const TResumoVencidas resumo = registro.ResumoVencidas();
    auto* modelo = new TModeloVencidas(registro, this);
    // The first page, or the reason it could not be read, which the command
    // that opens the dialog says.
    QString falha;
    const QMetaObject::Connection primeira =
        connect(modelo, &TModeloNotas::falhou, this,
                [&falha](const QString& mensagem) { falha = mensagem; });
    const bool lida = modelo->DefinirFiltro(FiltroVencidas());
    disconnect(primeira);
    if (!lida) {
        throw ERegistro(falha.toStdString());
    }
    // A later page that fails, once the view is done with the model.
    connect(
        modelo, &TModeloNotas::falhou, this,
        [](const QString& mensagem) { MostrarMensagem(mensagem.toStdString()); },
        Qt::QueuedConnection);

    QTableView* tblNotas = ListaDeNotas(this, "tblVencidas", modelo);
    tblNotas->horizontalHeader()->setStretchLastSection(true);
    tblNotas->resizeColumnsToContents();
    AcompanharLarguraValores(tblNotas,
                             {TModeloVencidas::VSaldo, TModeloVencidas::VValorAtualizado});
    // Charges only where the register holds notes printed with terms.
    const TTotaisNotas& totaisLista = modelo->Totais();
    tblNotas->setColumnHidden(TModeloVencidas::VValorAtualizado, !totaisLista.ComEncargos);

    // The totals by age, then in all.
    auto* faixas = new QGridLayout;
    const TRecursoTexto* titulos[FaixasAtraso] = {&sFaixa1a30, &sFaixa31a60, &sFaixa61a90,
                                                  &sFaixaMais90};
    auto rotulo = [this](const TRecursoTexto& texto, const TTotal& total, const char* nome) {
        auto* r = new QLabel(
            texto.TextoQt().arg(Qt8(TextoQuantidadeNotas(total.Quantidade)), Valor(total.Saldo)),
            this);
        r->setObjectName(QString::fromLatin1(nome));
        return r;
    };
    static const char* const nomes[FaixasAtraso] = {"lblFaixa1", "lblFaixa2", "lblFaixa3",
                                                    "lblFaixa4"};
    for (int f = 0; f < FaixasAtraso; ++f) {
        faixas->addWidget(rotulo(*titulos[f], resumo.Faixas[static_cast<std::size_t>(f)], nomes[f]),
                          f / 2, f % 2);
    }
    QLabel* total = rotulo(sFaixaTotal, resumo.Total, "lblTotalVencidas");
    QFont negrito = total->font();
    negrito.setBold(true);
    total->setFont(negrito);

    auto* tblDevedores =
        Tabela(this, "tblDevedores",
               {&sColunaNotaEmitente, &sColunaNotaCpfCnpj, &sColunaEmAberto, &sColunaVencido});
    tblDevedores->setRowCount(static_cast<int>(resumo.Devedores.size()));
    for (int i = 0; i < static_cast<int>(resumo.Devedores.size()); ++i) {
        const TDevedor& d = resumo.Devedores[static_cast<std::size_t>(i)];
        Celula(tblDevedores, i, 0, Qt8(d.Nome));
        Celula(tblDevedores, i, 1, Qt8(FormatarCpfCnpj(d.CpfCnpj)));
        Celula(tblDevedores, i, 2, Valor(d.EmAberto.Saldo), Qt::AlignRight);
        Celula(tblDevedores, i, 3, Valor(d.Vencido.Saldo), Qt::AlignRight);
    }
    tblDevedores->resizeColumnsToContents();

    auto* fechar = Botao(this, sFecharHistorico, "btnFechar");
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(fechar);

    auto* leiaute = new QVBoxLayout(this);
    leiaute->addWidget(tblNotas, 3);
    leiaute->addLayout(faixas);
    leiaute->addWidget(total);
    if (totaisLista.ComEncargos) {
        auto* encargos =
            new QLabel(sTotalEncargos.TextoQt().arg(Valor(totaisLista.Encargos)), this);
        encargos->setObjectName(QStringLiteral("lblEncargos"));
        leiaute->addWidget(encargos);
    }
    leiaute->addWidget(new QLabel(sRotuloDevedores.TextoQt(), this));
    leiaute->addWidget(tblDevedores, 2);
    leiaute->addLayout(botoes);
    resize(820, 600);
    tblNotas->setFocus(Qt::OtherFocusReason);
}
