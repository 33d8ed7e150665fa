/*
 * Runs the window of the issued notes: a search and a status filter over a table, its totals, and
 * commands on the chosen note or on the whole register. A change in the fields goes to the model
 * as a filter, and the model's signals come back to choose a row and refresh totals and buttons.
 * Commands that print or take a payment copy the chosen note first, act on the register and then
 * reload the list, since the note they were given belongs to the model. The constructor only
 * builds and connects; Abrir shows the window and then sets the first filter.
 */
#include "app/notas/uFormNotas.h"

#include "app/config/uConfig.h"
#include "app/janela/uCentralizar.h"
#include "app/janela/uEscolhaArquivo.h"
#include "app/janela/uRelatoJanela.h"
#include "app/notas/uCelulas.h"
#include "app/notas/uDialogoConfiguracoes.h"
#include "app/notas/uDialogoHistorico.h"
#include "app/notas/uDialogoPagamento.h"
#include "app/notas/uDialogoVencidas.h"
#include "app/notas/uModeloNotas.h"
#include "nota/uMoeda.h"
#include "platform/core/uRegional.h"
#include "platform/core/uRelogio.h"
#include "platform/gui/uMensagem.h"
#include "platform/gui/uTela.h"
#include "platform/gui/uTratadorErros.h"
#include "printing/uImpressao.h"
#include "printing/uNota.h"
#include "registro/uExportacao.h"
#include "textutil/uValor.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

// A static local is built on the first call, so the table exists however early another static
// object asks for it. The %1, %2 and %3 marks are filled by arg() where each text is used, so a
// changed text must keep their meaning: sexportado, for one, puts the count (%2) before the path
// (%1). An & sets the access key.
TTabelaRecursos& RecursosFormNotas() {
    static TTabelaRecursos tabela(
        "uformnotas",
        {
            {"stitulo", "Issued notes"},
            {"sbusca", "&Search:"},
            {"sdicabusca", "Issuer's name, number or CPF/CNPJ"},
            {"ssituacao", "S&tatus:"},
            {"stodas", "All"},
            {"semaberto", "Outstanding"},
            {"svencidas", "Overdue"},
            {"spagasemparte", "Partly paid"},
            {"spagas", "Paid"},
            {"sareceber", "Not paid off"},
            {"smostradas", "Shown: %1, total R$ %2, open R$ %3"},
            {"stotalvencidas", "Overdue: %1, R$ %2 open"},
            {"stotalencargos", "Late charges owed today: R$ %1"},
            {"snenhumanota", "no notes"},
            {"sumanota", "1 note"},
            {"svariasnotas", "%1 notes"},
            {"snovanota", "&New note for this issuer"},
            {"ssegundavia", "Print &2nd copy"},
            {"spagamento", "&Record payment…"},
            {"shistorico", "&Payments…"},
            {"svervencidas", "O&verdue…"},
            {"sexportarpagamentos", "Export pa&yments…"},
            {"sexportar", "&Export…"},
            {"scopia", "&Backup…"},
            {"srestaurar", "&Restore backup…"},
            {"sconfiguracoes", "&Configuration…"},
            {"sfechar", "Close"},
            {"stituloexportar", "Export the issued notes"},
            {"sfiltrocsv", "Spreadsheets (*.csv);;All files (*)"},
            {"snomeexportacao", "issued-notes-%1.csv"},
            {"stituloexportarpagamentos", "Export the payments"},
            {"snomeexportacaopagamentos", "payments-%1.csv"},
            {"spagamentosexportados", "The payments of the notes shown were exported to \"%1\"."},
            {"stitulocopia", "Back up the register of notes"},
            {"stitulorestaurar", "Restore a backup of the register of notes"},
            {"sfiltrocopia", "Backups of the register (*.db);;All files (*)"},
            {"snomecopia", "quiravel-backup-%1.db"},
            {"sexportado", "The list (%2) was exported to \"%1\"."},
            {"scopiafeita", "The register of notes was backed up to \"%1\"."},
            {"sperguntarestaurar",
             "The backup \"%1\" holds %2, the last one printed on %3.\n\nRestore it in place of "
             "the register of notes? The register it replaces is kept in a file beside it."},
            {"sperguntarestaurarvazia",
             "The backup \"%1\" holds no notes.\n\nRestore it in place of the register of "
             "notes? The register it replaces is kept in a file beside it."},
            {"sbotaorestaurar", "&Restore"},
            {"sbotaocancelar", "Cancel"},
            {"srestaurada",
             "The backup was restored. The register it replaced was kept in \"%1\"."},
            {"srestauradasemanterior", "The backup was restored."},
        });
    return tabela;
}

namespace {

// In the window's constructor the parameter registro hides this name, and means the register of
// notes.
const TRegistroRecursos registro(RecursosFormNotas);

// For messages only: the register and the exports are given the path as it was chosen. On Windows
// the slashes become backslashes.
QString Nativo(const std::string& caminho) {
    return QDir::toNativeSeparators(QString::fromStdString(caminho));
}

// "1.234" with the regional thousands mark.
std::string Inteiro(int64_t valor) {
    // The sign is taken off so that only digits are grouped, and put back at the end: -1234 is
    // grouped as 1234 and returned as -1.234.
    std::string digitos = std::to_string(valor < 0 ? -valor : valor);
    std::string texto;
    const std::string& milhar = Regional().SeparadorMilhar;
    for (std::size_t i = 0; i < digitos.size(); ++i) {
        // A mark goes before a digit when the digits left, itself included, are a multiple of
        // three, but not before the first. In 1234567 that is at i = 1 (6 left) and i = 4 (3
        // left), which gives 1.234.567.
        if (i > 0 && (digitos.size() - i) % 3 == 0) {
            texto += milhar;
        }
        texto += digitos[i];
    }
    return valor < 0 ? "-" + texto : texto;
}

// Today as in the names of files: aaaa-mm-dd.
QString HojeArquivo() {
    // Year first and zero-filled, so that names sort by date, and with no slash, which a file name
    // could not hold. 5 March 2027 gives 2027-03-05.
    return Hoje().toString(u"yyyy-MM-dd");
}

} // namespace

// Zero and one have texts of their own, which hold no number to fill in. From two up the number is
// grouped first, so 1500 reads "1.500 notes" where the thousands mark is a point. The dialog of
// overdue notes uses this too.
std::string TextoQuantidadeNotas(int64_t quantidade) {
    if (quantidade == 0) {
        return sNenhumaNota.Texto();
    }
    if (quantidade == 1) {
        return sUmaNota.Texto();
    }
    return sVariasNotas.TextoQt().arg(QString::fromStdString(Inteiro(quantidade))).toStdString();
}

// The controls are made first, then laid out, then connected, and the labels and buttons are
// brought up to date last. The model is given no filter here: Abrir does that once the window is
// on the screen.
TformNotas::TformNotas(TRegistro& registro, TNovaNota novaNota, QWidget* pai)
    : QWidget(pai, Qt::Window), registro_(registro), novaNota_(std::move(novaNota)) {
    setObjectName(QStringLiteral("formNotas"));
    setWindowTitle(sTituloNotas.TextoQt());

    modelo_ = new TModeloNotas(registro_, this);

    edtBusca_ = new QLineEdit(this);
    edtBusca_->setObjectName(QStringLiteral("edtBusca"));
    edtBusca_->setClearButtonEnabled(true);
    edtBusca_->setPlaceholderText(sDicaBusca.TextoQt());
    auto* lblBusca = new QLabel(sRotuloBusca.TextoQt(), this);
    lblBusca->setBuddy(edtBusca_);

    cbxSituacao_ = new QComboBox(this);
    cbxSituacao_->setObjectName(QStringLiteral("cbxSituacao"));
    // Each entry holds the filter it chooses.
    static constexpr std::pair<TFiltroSituacao, const TRecursoTexto*> situacoes[] = {
        {TFiltroSituacao::Todas, &sTodas},
        {TFiltroSituacao::EmAberto, &sSoEmAberto},
        {TFiltroSituacao::Vencidas, &sSoVencidas},
        {TFiltroSituacao::PagasEmParte, &sSoPagasEmParte},
        {TFiltroSituacao::Pagas, &sSoPagas},
        {TFiltroSituacao::AReceber, &sSoAReceber},
    };
    for (const auto& [situacao, titulo] : situacoes) {
        // The filter travels as the entry's data and FiltroDosCampos reads it back from there, so
        // entries can be moved or renamed without touching the filter.
        cbxSituacao_->addItem(titulo->TextoQt(), QVariant::fromValue(situacao));
    }
    auto* lblSituacao = new QLabel(sRotuloSituacao.TextoQt(), this);
    lblSituacao->setBuddy(cbxSituacao_);

    tblNotas_ = ListaDeNotas(this, "tblNotas", modelo_);
    QHeaderView* cabecalho = tblNotas_->horizontalHeader();
    cabecalho->setSortIndicatorShown(true);
    // A third click on a column goes back to the register's own order.
    cabecalho->setSortIndicatorClearable(true);
    // Section -1 is no column: the list starts in the register's order, with no arrow. It has to
    // be set before setSortingEnabled(true), which sorts at once by whatever section the header
    // then shows.
    cabecalho->setSortIndicator(-1, Qt::DescendingOrder);
    // Each column as wide as its usual contents or its title; the issuer's
    // takes the rest.
    for (int c = 0; c < TModeloNotas::Colunas; ++c) {
        const QString titulo = modelo_->headerData(c, Qt::Horizontal).toString();
        // The title gets 16 pixels more before it is compared with the sample, and the wider of
        // the two gets another 16. A sample of 60 and a title of 50 make max(60, 66) + 16 = 82.
        const int texto = std::max(tblNotas_->fontMetrics().horizontalAdvance(TModeloNotas::Amostra(
                                       static_cast<TModeloNotas::TColuna>(c))),
                                   cabecalho->fontMetrics().horizontalAdvance(titulo) + 16);
        cabecalho->resizeSection(c, texto + 16);
    }
    // Comes after the loop, and the width the loop gave this column no longer counts: a stretched
    // section takes what the others leave.
    cabecalho->setSectionResizeMode(TModeloNotas::Emitente, QHeaderView::Stretch);
    tblNotas_->setSortingEnabled(true);
    // "Valor atualizado" depends on today's date and sorts nothing: a click
    // on it leaves the order, and its arrow, where they were.
    connect(cabecalho, &QHeaderView::sortIndicatorChanged, this,
            [this, cabecalho](int secao, Qt::SortOrder sentido) {
                if (secao == TModeloNotas::ValorAtualizado) {
                    // The header has already moved its arrow when this runs, so the arrow is put
                    // back. With the signals blocked, neither this handler nor the view takes that
                    // for another click.
                    const QSignalBlocker bloqueio(cabecalho);
                    cabecalho->setSortIndicator(secaoOrdem_, sentidoOrdem_);
                    return;
                }
                // Keeps the last order accepted, for the branch above to go back to. It is -1
                // after the click that clears the arrow.
                secaoOrdem_ = secao;
                sentidoOrdem_ = sentido;
            });
    // Amounts past the sample's width widen their columns.
    AcompanharLarguraValores(
        tblNotas_, {TModeloNotas::Valor, TModeloNotas::Saldo, TModeloNotas::ValorAtualizado});

    lblMostradas_ = new QLabel(this);
    lblMostradas_->setObjectName(QStringLiteral("lblMostradas"));
    lblVencidas_ = new QLabel(this);
    lblVencidas_->setObjectName(QStringLiteral("lblVencidas"));
    lblEncargos_ = new QLabel(this);
    lblEncargos_->setObjectName(QStringLiteral("lblEncargos"));

    auto botao = [this](const TRecursoTexto& texto, const char* nome) {
        auto* b = new QPushButton(texto.TextoQt(), this);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    btnNovaNota_ = botao(sNovaNota, "btnNovaNota");
    btnSegundaVia_ = botao(sSegundaVia, "btnSegundaVia");
    btnPagamento_ = botao(sRegistrarPagamento, "btnPagamento");
    btnHistorico_ = botao(sHistorico, "btnHistorico");
    btnVencidas_ = botao(sVerVencidas, "btnVencidas");
    btnExportarPagamentos_ = botao(sExportarPagamentos, "btnExportarPagamentos");
    btnExportar_ = botao(sExportar, "btnExportar");
    btnCopia_ = botao(sCopia, "btnCopia");
    btnRestaurar_ = botao(sRestaurar, "btnRestaurar");
    btnConfiguracoes_ = botao(sConfiguracoes, "btnConfiguracoes");
    btnFechar_ = botao(sFechar, "btnFechar");

    auto* busca = new QHBoxLayout;
    busca->addWidget(lblBusca);
    busca->addWidget(edtBusca_, 1);
    busca->addSpacing(12);
    busca->addWidget(lblSituacao);
    busca->addWidget(cbxSituacao_);
    auto* totais = new QHBoxLayout;
    totais->addWidget(lblMostradas_);
    totais->addStretch();
    totais->addWidget(lblVencidas_);
    totais->addSpacing(12);
    totais->addWidget(lblEncargos_);
    // The chosen note's commands, then the list's and the register's.
    auto* botoesNota = new QHBoxLayout;
    botoesNota->addWidget(btnNovaNota_);
    botoesNota->addWidget(btnSegundaVia_);
    botoesNota->addWidget(btnPagamento_);
    botoesNota->addWidget(btnHistorico_);
    botoesNota->addStretch();
    botoesNota->addWidget(btnVencidas_);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnExportar_);
    botoes->addWidget(btnExportarPagamentos_);
    botoes->addSpacing(12);
    botoes->addWidget(btnCopia_);
    botoes->addWidget(btnRestaurar_);
    botoes->addStretch();
    botoes->addWidget(btnConfiguracoes_);
    botoes->addWidget(btnFechar_);
    // The window's controls in a scrolled area: on a screen too small for
    // their least size (a small one at a high scale) the window still fits
    // its work area, and every control is reached by scrolling.
    auto* conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("Conteudo"));
    // The controls were made as children of the window, but a layout hands its widgets to the
    // widget it is set on, so they become children of conteudo and scroll with it.
    auto* leiaute = new QVBoxLayout(conteudo);
    leiaute->addLayout(busca);
    leiaute->addWidget(tblNotas_, 1);
    leiaute->addLayout(totais);
    leiaute->addLayout(botoesNota);
    leiaute->addLayout(botoes);
    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("Rolagem"));
    rolagem->setFrameShape(QFrame::NoFrame);
    // Keeps the scrolled area from being a stop of its own on the way through the controls with
    // Tab.
    rolagem->setFocusPolicy(Qt::NoFocus);
    // The contents grow with the window, and scroll bars appear only when the area is smaller than
    // their least size.
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(conteudo);
    auto* janela = new QVBoxLayout(this);
    janela->setContentsMargins(0, 0, 0, 0);
    janela->addWidget(rolagem);
    resize(920, 540);

    // Each call puts its second control after its first, so the calls form one chain and must run
    // in this order. A control added to the window needs its link here. The chain follows the
    // layout: search, list, the note's buttons, then the register's.
    setTabOrder(edtBusca_, cbxSituacao_);
    setTabOrder(cbxSituacao_, tblNotas_);
    setTabOrder(tblNotas_, btnNovaNota_);
    setTabOrder(btnNovaNota_, btnSegundaVia_);
    setTabOrder(btnSegundaVia_, btnPagamento_);
    setTabOrder(btnPagamento_, btnHistorico_);
    setTabOrder(btnHistorico_, btnVencidas_);
    setTabOrder(btnVencidas_, btnExportar_);
    setTabOrder(btnExportar_, btnExportarPagamentos_);
    setTabOrder(btnExportarPagamentos_, btnCopia_);
    setTabOrder(btnCopia_, btnRestaurar_);
    setTabOrder(btnRestaurar_, btnConfiguracoes_);
    setTabOrder(btnConfiguracoes_, btnFechar_);

    // A failed read is said once the view is done with the model, and once:
    // not at every key of a search.
    connect(
        modelo_, &TModeloNotas::falhou, this,
        [this](const QString& mensagem) {
            // The same text is passed over until new totals arrive or Abrir is called, as both
            // clear ultimaFalha_. A different text is said at once.
            if (mensagem != ultimaFalha_) {
                ultimaFalha_ = mensagem;
                MostrarMensagem(mensagem.toStdString());
            }
        },
        Qt::QueuedConnection);
    // New totals are taken as a sign that the register answers again, so a later failure is worth
    // saying even in the same words.
    connect(modelo_, &TModeloNotas::totaisMudaram, this, [this] {
        ultimaFalha_.clear();
        AtualizarTotais();
    });
    // Another filter or order: its first note chosen.
    connect(modelo_, &QAbstractItemModel::modelReset, this, [this] { Escolher(0); });
    // Tied to the selection model the view has now. Setting another model on the view would
    // replace it, and this connection would have to be made again.
    connect(tblNotas_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { AtualizarBotoes(); });
    connect(tblNotas_, &QAbstractItemView::doubleClicked, this,
            [this] { Protegido([this] { btnNovaNotaClick(); }); });
    tblNotas_->installEventFilter(this);
    edtBusca_->installEventFilter(this);

    connect(edtBusca_, &QLineEdit::textChanged, this,
            [this] { Protegido([this] { edtBuscaChange(); }); });
    connect(cbxSituacao_, &QComboBox::currentIndexChanged, this,
            [this] { Protegido([this] { cbxSituacaoChange(); }); });
    // The handlers for the exports, the backup and the restore have no try of their own, so what
    // they throw goes out to Protegido. A new command should be connected this way too. The
    // handler's address is captured by value, since the parameter is gone by the time of the
    // click.
    auto ligar = [this](QPushButton* b, void (TformNotas::*manipulador)()) {
        connect(b, &QPushButton::clicked, this,
                [this, manipulador] { Protegido([&] { (this->*manipulador)(); }); });
    };
    ligar(btnNovaNota_, &TformNotas::btnNovaNotaClick);
    ligar(btnSegundaVia_, &TformNotas::btnSegundaViaClick);
    ligar(btnPagamento_, &TformNotas::btnPagamentoClick);
    ligar(btnHistorico_, &TformNotas::btnHistoricoClick);
    ligar(btnVencidas_, &TformNotas::btnVencidasClick);
    ligar(btnExportar_, &TformNotas::btnExportarClick);
    ligar(btnExportarPagamentos_, &TformNotas::btnExportarPagamentosClick);
    ligar(btnCopia_, &TformNotas::btnCopiaClick);
    ligar(btnRestaurar_, &TformNotas::btnRestaurarClick);
    ligar(btnConfiguracoes_, &TformNotas::btnConfiguracoesClick);
    connect(btnFechar_, &QPushButton::clicked, this, &QWidget::close);

    auto* buscar = new QShortcut(QKeySequence::Find, this);
    // The old text is selected so that typing replaces it.
    connect(buscar, &QShortcut::activated, this, [this] {
        edtBusca_->setFocus(Qt::ShortcutFocusReason);
        edtBusca_->selectAll();
    });

    // No signal has come from the model yet, so the labels would stay blank and the note's
    // commands enabled without these two calls.
    AtualizarTotais();
    AtualizarBotoes();
}

TformNotas::~TformNotas() = default;

// Opens the window or brings it back to the front. Only the first opening sizes it, places it and
// sets its filter; a later one leaves it where the user put it and reads the list again with the
// same note chosen.
void TformNotas::Abrir() {
    ultimaFalha_.clear();
    const bool primeira = !aberta_;
    if (primeira) {
        aberta_ = true;
        // Inside the work area of the main window's screen, over the main
        // window: no larger than the area in that screen's own pixels (at
        // 144 dpi the 920 designed take 1380 of the display's), its frame
        // taken to be as the main window's, which is shown and framed.
        QWidget* pai = parentWidget();
        // Without a parent the window's own screen gives the area, the frame counts as nothing,
        // and the position is left to the system.
        if (const QScreen* tela = pai != nullptr ? pai->screen() : screen()) {
            const QRect area = tela->availableGeometry();
            const QSize moldura =
                pai != nullptr ? pai->frameGeometry().size() - pai->size() : QSize(0, 0);
            // The frame comes off the area first, since a widget's size leaves it out: on an area
            // 800 wide with a frame of 2, the designed 920 become 798. The least size is applied
            // last and wins over that limit.
            resize(size().boundedTo(area.size() - moldura).expandedTo(minimumSizeHint()));
            if (pai != nullptr) {
                QRect lugar(QPoint(), size() + moldura);
                lugar.moveCenter(pai->frameGeometry().center());
                // The right() of a QRect is its last pixel, hence the + 1. On an area from 0 to
                // 1365, a window 922 wide may start from 0 to 444. The std::max keeps the upper
                // bound from falling below the lower, which std::clamp does not allow, so a window
                // wider than the area starts at its left edge. The same holds for the height.
                lugar.moveLeft(std::clamp(lugar.left(), area.left(),
                                          std::max(area.left(), area.right() + 1 - lugar.width())));
                lugar.moveTop(std::clamp(lugar.top(), area.top(),
                                         std::max(area.top(), area.bottom() + 1 - lugar.height())));
                move(lugar.topLeft());
            }
        }
    }
    // Shown before the register is read: a register another copy of the
    // program holds is waited for over this window, painted.
    show();
    if (primeira) {
        // The frame a window manager draws is known only after mapping: it
        // is then kept inside the work area, the window made smaller if need be.
        VigiarMoldura(*this, [this] {
            // Starts as true, so that true is also the answer when Protegido ends the work before
            // a result is assigned.
            bool feito = true;
            Protegido([&] {
                feito = ManterMolduraNaAreaDeTrabalho(*this, SistemaTela(), [this](QSize espaco) {
                    return size().boundedTo(espaco).expandedTo(minimumSizeHint());
                });
            });
            return feito;
        });
    }
    raise();
    activateWindow();
    tblNotas_->setFocus(Qt::OtherFocusReason);
    if (primeira) {
        modelo_->DefinirFiltro(FiltroDosCampos());
        Escolher(0);
    } else {
        Recarregar();
    }
}

// Follows the note by its Id, as its row may change. The Id is copied before the read because the
// pointer leads into the model. A note that no longer passes the filter, such as one just paid off
// in a list of outstanding notes, is not found, and the first row is chosen instead. A reload that
// fails leaves the choice alone.
void TformNotas::Recarregar() {
    const TNotaRegistrada* escolhida = NotaEscolhida();
    const std::optional<int64_t> id =
        escolhida != nullptr ? std::optional<int64_t>(escolhida->Id) : std::nullopt;
    if (modelo_->Recarregar() && id) {
        Escolher(modelo_->LinhaDaNota(*id).value_or(0));
    }
}

// Null when no row is chosen. The note belongs to the model, so a caller that needs it past the
// next read must copy it.
const TNotaRegistrada* TformNotas::NotaEscolhida() const {
    const QModelIndexList linhas = tblNotas_->selectionModel()->selectedRows();
    return linhas.isEmpty() ? nullptr : modelo_->Nota(linhas.front().row());
}

// Starts from the filter the model has and replaces only the text and the status, so that the rest
// of it, such as the order an export follows, outlives a search.
TFiltroNotas TformNotas::FiltroDosCampos() const {
    TFiltroNotas filtro = modelo_->Filtro();
    filtro.Texto = edtBusca_->text().toStdString();
    // A combo box with no current entry has index -1 and no data to read; that counts as no
    // restriction.
    filtro.Situacao = cbxSituacao_->currentIndex() < 0
                          ? TFiltroSituacao::Todas
                          : cbxSituacao_->currentData().value<TFiltroSituacao>();
    return filtro;
}

// Makes one row both current and selected, scrolls to it, and accepts a row past either end: row
// 12 of a list of 10 becomes row 9.
void TformNotas::Escolher(int linha) {
    if (modelo_->rowCount() == 0) {
        tblNotas_->selectionModel()->clear();
    } else {
        // Must follow the test for an empty list: with no rows the upper bound would be -1, below
        // the lower one, which std::clamp does not allow.
        linha = std::clamp(linha, 0, modelo_->rowCount() - 1);
        const QModelIndex indice = modelo_->index(linha, 0);
        // The whole row is selected because selectedRows(), which NotaEscolhida relies on, reports
        // only rows selected in full.
        tblNotas_->selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect |
                                                                 QItemSelectionModel::Rows);
        tblNotas_->scrollTo(indice);
    }
    // Called even when the selection has not changed: after a reload the same row may be chosen
    // while its balance is another, and selectionChanged says nothing then.
    AtualizarBotoes();
}

// Writes the labels from the totals the model already holds, with no read of its own. Amounts stay
// in centavos until TextoCentavos makes their text.
void TformNotas::AtualizarTotais() {
    const TTotaisNotas& totais = modelo_->Totais();
    auto quantidade = [](const TTotal& total) {
        return QString::fromStdString(TextoQuantidadeNotas(total.Quantidade));
    };
    auto valor = [](int64_t centavos) {
        return QString::fromStdString(TextoCentavos(centavos));
    };
    lblMostradas_->setText(sTotalMostradas.TextoQt().arg(quantidade(totais.Mostradas),
                                                         valor(totais.Mostradas.Centavos),
                                                         valor(totais.Mostradas.Saldo)));
    lblVencidas_->setText(
        sTotalVencidas.TextoQt().arg(quantidade(totais.Vencidas), valor(totais.Vencidas.Saldo)));
    // Charges only where the register holds notes printed with terms.
    lblEncargos_->setText(sTotalEncargos.TextoQt().arg(valor(totais.Encargos)));
    lblEncargos_->setVisible(totais.ComEncargos);
    tblNotas_->setColumnHidden(TModeloNotas::ValorAtualizado, !totais.ComEncargos);
}

// A payment also needs an open balance, so a note with 0 left can be copied and looked up but not
// paid. The balance is read only once the pointer is known not to be null.
void TformNotas::AtualizarBotoes() {
    const TNotaRegistrada* nota = NotaEscolhida();
    const bool escolhida = nota != nullptr;
    btnNovaNota_->setEnabled(escolhida);
    btnSegundaVia_->setEnabled(escolhida);
    btnPagamento_->setEnabled(escolhida && nota->Saldo() > 0);
    btnHistorico_->setEnabled(escolhida);
}

void TformNotas::edtBuscaChange() {
    // Runs at each change of the text, and sends the status along with it, so the two fields
    // narrow the list together.
    modelo_->DefinirFiltro(FiltroDosCampos());
}

void TformNotas::cbxSituacaoChange() {
    modelo_->DefinirFiltro(FiltroDosCampos());
}

// Reached from the button, a double click and Enter in the list. It does nothing without a chosen
// note or when no callback was given.
void TformNotas::btnNovaNotaClick() {
    const TNotaRegistrada* nota = NotaEscolhida();
    if (nota != nullptr && novaNota_) {
        novaNota_(*nota);
    }
}

// Prints first, records after and reloads last, so that a copy which did not go out leaves no
// trace in the register.
void TformNotas::btnSegundaViaClick() {
    const TNotaRegistrada* escolhida = NotaEscolhida();
    if (escolhida == nullptr) {
        return;
    }
    const TNotaRegistrada nota = *escolhida; // the list is read again below
    // The note as it was printed, in the words the main window prints, with
    // the late charges it was printed with (never the shop's terms now), and
    // marked as a copy.
    TDadosNota dados = nota.Dados;
    dados.Clausula = ClausulaEncargos(nota.Encargos);
    dados.MoedaSingular = sMoedaSingular.Texto();
    dados.MoedaPlural = sMoedaPlural.Texto();
    dados.Marca = MarcaSegundaVia;
    // Only a copy that went out is recorded: a cancel ends here, silently; a
    // job the printer refused, with its message.
    const std::optional<TImpressaoFeita> feita =
        SeImpresso([&] { return ImprimirNota(dados, OpcoesDaJanela()); });
    if (!feita) {
        return;
    }
    try {
        // The paper is already out here, so a failure to record it is only said, and the list is
        // still reloaded.
        registro_.RegistrarSegundaVia(nota.Id, feita->Destino.toStdString(), NotaMostrada(nota));
    } catch (const ERegistro& erro) {
        MostrarMensagem(TextoNaoRegistrado(erro, 1));
    }
    Recarregar();
    VoltarALista();
}

void TformNotas::btnPagamentoClick() {
    const TNotaRegistrada* escolhida = NotaEscolhida();
    // The same condition as for enabling the button, tested again for a call that does not come
    // through it.
    if (escolhida == nullptr || escolhida->Saldo() <= 0) {
        return;
    }
    const TNotaRegistrada nota = *escolhida; // the list is read again below
    // Filled by the dialog's callback while exec() runs. The callback holds references to these
    // locals, so they are declared before the dialog and outlive it.
    std::optional<int64_t> pagamento;
    bool recibo = false;
    // A note printed with late charges: what it owes on the payment's date.
    TDialogoPagamento dialogo(
        DescricaoNota(nota), nota.Saldo(), nota.Encargos,
        [this, id = nota.Id](const QDate& dia) { return registro_.Devido(id, dia); },
        [&](const TValoresPagamento& valores) {
            // If this throws, pagamento and recibo keep their values and the dialog stays open, so
            // a later try can still fill them.
            pagamento = registro_.RegistrarPagamento(
                nota.Id, valores.Centavos, valores.Data, valores.Observacao, NotaMostrada(nota),
                TDispensa{valores.Dispensa, valores.MotivoDispensa});
            recibo = valores.ImprimirRecibo;
        },
        this);
    // Asks for an accepted dialog and a payment written. The optional is tested for holding a
    // value, not for the number in it.
    const bool registrado = dialogo.exec() == QDialog::Accepted && pagamento;
    // Done after a cancel too, so that the focus is back in the list either way.
    VoltarALista();
    if (!registrado) {
        return;
    }
    // The payment shows in the list before the receipt is asked for: a
    // receipt that does not print (said by the print command) leaves it so.
    Recarregar();
    // The receipt is asked for only if its box was checked, and the window comes forward again
    // only when the command answers true.
    if (recibo && ImprimirReciboDoPagamento(registro_, *pagamento)) {
        VoltarALista();
    }
}

void TformNotas::btnHistoricoClick() {
    const TNotaRegistrada* escolhida = NotaEscolhida();
    if (escolhida == nullptr) {
        return;
    }
    // Only the Id is taken from the chosen note, before the dialog runs, so nothing here uses the
    // pointer afterwards.
    TDialogoHistorico historico(registro_, escolhida->Id, this);
    historico.exec();
    // Reloaded whatever was done in the dialog, as its result is not looked at.
    Recarregar();
    VoltarALista();
}

void TformNotas::btnVencidasClick() {
    // The constructor throws when the first page cannot be read; no dialog opens then, and the
    // error goes on to the caller. No reload follows, as the dialog only reads the register.
    TDialogoVencidas vencidas(registro_, this);
    vencidas.exec();
    VoltarALista();
}

void TformNotas::btnConfiguracoesClick() {
    TDialogoConfiguracoes configuracoes(CaminhoConfig(), this);
    configuracoes.exec();
    VoltarALista();
}

void TformNotas::VoltarALista() {
    // A window closed in the meantime is not brought forward again.
    if (!isVisible()) {
        return;
    }
    raise();
    activateWindow();
    tblNotas_->setFocus(Qt::OtherFocusReason);
}

void TformNotas::btnExportarPagamentosClick() {
    TPedidoArquivo pedido;
    pedido.Modo = TPedidoArquivo::TModo::Salvar;
    pedido.Titulo = sTituloExportarPagamentos.TextoQt();
    pedido.Sugestao = sNomeExportacaoPagamentos.TextoQt().arg(HojeArquivo());
    pedido.Filtros = sFiltroCsv.TextoQt();
    pedido.Sufixo = QStringLiteral("csv");
    const std::optional<std::string> caminho = EscolherArquivo(this, pedido);
    // No path means that nothing was chosen, and the command ends without a message.
    if (!caminho) {
        return;
    }
    // The payments of the notes the list shows.
    TFiltroPagamentos filtro;
    filtro.Notas = modelo_->Filtro();
    // An export that throws skips the message below, so success is said only of one that finished.
    ExportarPagamentosCsv(registro_, filtro, *caminho);
    MostrarMensagem(sPagamentosExportados.TextoQt().arg(Nativo(*caminho)).toStdString());
}

void TformNotas::btnExportarClick() {
    TPedidoArquivo pedido;
    pedido.Modo = TPedidoArquivo::TModo::Salvar;
    pedido.Titulo = sTituloExportar.TextoQt();
    pedido.Sugestao = sNomeExportacao.TextoQt().arg(HojeArquivo());
    pedido.Filtros = sFiltroCsv.TextoQt();
    pedido.Sufixo = QStringLiteral("csv");
    const std::optional<std::string> caminho = EscolherArquivo(this, pedido);
    if (!caminho) {
        return;
    }
    // What the list shows, in its order.
    const TFiltroNotas filtro = modelo_->Filtro();
    ExportarCsv(registro_, filtro, *caminho);
    // The count is the list's own total under this filter, which the model already holds, not a
    // number the export gives back.
    MostrarMensagem(sExportado.TextoQt()
                        .arg(Nativo(*caminho), QString::fromStdString(TextoQuantidadeNotas(
                                                   modelo_->Totais().Mostradas.Quantidade)))
                        .toStdString());
}

void TformNotas::btnCopiaClick() {
    TPedidoArquivo pedido;
    pedido.Modo = TPedidoArquivo::TModo::Salvar;
    pedido.Titulo = sTituloCopia.TextoQt();
    pedido.Sugestao = sNomeCopia.TextoQt().arg(HojeArquivo());
    pedido.Filtros = sFiltroCopia.TextoQt();
    pedido.Sufixo = QStringLiteral("db");
    const std::optional<std::string> caminho = EscolherArquivo(this, pedido);
    if (!caminho) {
        return;
    }
    // As with the exports, an error leaves here before the message.
    registro_.CopiarPara(*caminho);
    MostrarMensagem(sCopiaFeita.TextoQt().arg(Nativo(*caminho)).toStdString());
}

// The backup is examined before the question, so that the question can say what it holds.
// Restaurar is reached only after the user confirms; every way out before it leaves the register
// in use as it was.
void TformNotas::btnRestaurarClick() {
    TPedidoArquivo pedido;
    pedido.Modo = TPedidoArquivo::TModo::Abrir;
    pedido.Titulo = sTituloRestaurar.TextoQt();
    pedido.Filtros = sFiltroCopia.TextoQt();
    const std::optional<std::string> caminho = EscolherArquivo(this, pedido);
    if (!caminho) {
        return;
    }
    const TResumoCopia resumo = registro_.ExaminarCopia(*caminho);
    QString pergunta;
    // The date is optional and is read only after this test.
    if (resumo.Notas > 0 && resumo.UltimaImpressao) {
        const QDateTime& ultima = *resumo.UltimaImpressao;
        // The marks take the path, the count of notes, and the date and time joined by a comma,
        // the time in 24 hours (14:30).
        pergunta = sPerguntaRestaurar.TextoQt().arg(
            Nativo(*caminho), QString::fromStdString(TextoQuantidadeNotas(resumo.Notas)),
            QString::fromStdString(DataCurta(ultima.date())) + QStringLiteral(", ") +
                ultima.time().toString(u"HH:mm"));
    } else {
        pergunta = sPerguntaRestaurarVazia.TextoQt().arg(Nativo(*caminho));
    }
    if (!Confirmar(pergunta.toStdString(), sBotaoRestaurar.Texto(), sBotaoCancelar.Texto())) {
        return;
    }
    const std::string anterior = registro_.Restaurar(*caminho);
    // Another register: its list from the top, its newest note chosen.
    modelo_->DefinirFiltro(FiltroDosCampos());
    Escolher(0);
    // anterior is where the replaced register was kept. When it is empty there is no file to name,
    // and the shorter text is used.
    MostrarMensagem(anterior.empty() ? sRestauradaSemAnterior.Texto()
                                     : sRestaurada.TextoQt().arg(Nativo(anterior)).toStdString());
}

void TformNotas::keyPressEvent(QKeyEvent* evento) {
    // Only a bare Escape closes the window, and it arrives here only if the control with the focus
    // did not use it. Other keys go on to QWidget.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(evento);
}

// On coming back to this window, asks the register for the totals of the present filter and
// reloads the list only if they differ from those shown, so that notes recorded meanwhile appear
// without a full read at every switch.
void TformNotas::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    // The event also comes when the window loses activation, hence isActiveWindow(). Before the
    // first Abrir there is no list to compare.
    if (evento->type() != QEvent::ActivationChange || !isActiveWindow() || !aberta_) {
        return;
    }
    // A register that cannot be read now says so at the next command.
    std::optional<TTotaisNotas> totais;
    // A failure leaves totais empty, and the test below then leaves the list as it is.
    try {
        totais = registro_.Totais(modelo_->Filtro());
    } catch (const ERegistro&) {
    }
    if (totais && *totais != modelo_->Totais()) {
        Recarregar();
    }
}

// Sees the keys of the list and of the search field before they do; returning true keeps the key
// from them.
bool TformNotas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // The Enter of the numeric keypad carries KeypadModifier, so that flag is masked out
        // before the test. With Ctrl, Shift or Alt held, the key is not taken here.
        const bool enter = (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
                           (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (objeto == tblNotas_ && enter) {
            // This call does not come through ligar, so it needs its own Protegido: Qt does not
            // support an exception leaving an event handler.
            Protegido([this] { btnNovaNotaClick(); });
            return true;
        }
        // From the search to the list, where the arrows choose a note.
        if (objeto == edtBusca_ &&
            (enter || (tecla->key() == Qt::Key_Down && tecla->modifiers() == Qt::NoModifier))) {
            // The key is used up by the move, so Down does not also step to the next note: the
            // chosen row stays until the next arrow.
            tblNotas_->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
