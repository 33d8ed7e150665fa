#include "app/principal/uFormPrincipal.h"

#include "app/config/uConfig.h"
#include "app/config/uConfigEncargos.h"
#include "app/janela/uCentralizar.h"
#include "app/janela/uRelatoJanela.h"
#include "app/notas/uFormNotas.h"
#include "app/principal/uDialogoCarne.h"
#include "app/principal/uRegistroPrograma.h"
#include "app/principal/uSugestaoClientes.h"
#include "nota/uMoeda.h"
#include "platform/core/uAplicacao.h"
#include "platform/core/uRegional.h"
#include "platform/gui/uFontes.h"
#include "platform/gui/uMensagem.h"
#include "platform/gui/uNavegador.h"
#include "platform/gui/uTela.h"
#include "platform/gui/uTratadorErros.h"
#include "printing/uImpressao.h"
#include "printing/uNota.h"
#include "textutil/uDocumentos.h"
#include "textutil/uValor.h"
#include "textutil/uVersao.h"
#include "ui_uFormPrincipal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <array>
#include <optional>

// The pictures are compiled into this library, which the linker would
// otherwise leave out of the program.
static void IniciarFiguras() {
    Q_INIT_RESOURCE(figuras);
}

// One of the window's pictures (a bitmap, or the icon's PNG), read by Qt's own
// reader of its format. A reader left to find the format, even one told it,
// first asks every image plugin whether it knows the file, loading each (and
// libjpeg) at start.
static QImage Figura(const QString& caminho, const char* formato = "bmp") {
    QImageReader leitor(caminho, formato);
    leitor.setAutoDetectImageFormat(false);
    return leitor.read();
}

TTabelaRecursos& RecursosFormPrincipal() {
    static TTabelaRecursos tabela(
        "uformprincipal", {
                              {"shomepage", "https://www.velmorant.com.br/?campanha=quiravel"},
                          });
    return tabela;
}

namespace {

const TRegistroRecursos registroFormPrincipal(RecursosFormPrincipal);

std::string Texto(const QLineEdit* edit) {
    return edit->text().toStdString();
}

void DefinirTexto(QLineEdit* edit, const std::string& texto) {
    edit->setText(QString::fromStdString(texto));
}

// The six remembered fields and where the settings file keeps each.
struct TCampoLembrado {
    QLineEdit* Edit;
    std::string TCamposLembrados::*Valor;
};

std::array<TCampoLembrado, 6> CamposLembrados(Ui::TformPrincipal& ui) {
    return {{{ui.edtCredor_Nome, &TCamposLembrados::CredorNome},
             {ui.edtCredor_CPF_CNPJ, &TCamposLembrados::CredorCpfCnpj},
             {ui.edtPraca_Pagto, &TCamposLembrados::Praca},
             {ui.edtEmitente_Nome, &TCamposLembrados::EmitenteNome},
             {ui.edtEmitente_CPF_CNPJ, &TCamposLembrados::EmitenteCpfCnpj},
             {ui.edtEmitente_Endereco, &TCamposLembrados::EmitenteEndereco}}};
}

// The field's text in the CPF or CNPJ mask, when it holds a whole number.
void MascararDocumento(QLineEdit* edit) {
    DefinirTexto(edit, FormatarCpfCnpj(Texto(edit)));
}

} // namespace

TformPrincipal::TformPrincipal(QWidget* pai)
    // A single, fixed border (on Windows the thin frame that cannot be resized,
    // snapped or maximised), a system menu, minimise and close.
    : QDialog(pai, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint),
      ui_(std::make_unique<Ui::TformPrincipal>()) {
    IniciarFiguras();
    ui_->setupUi(this);
    ui_->Image1->setPixmap(QPixmap::fromImage(Figura(QStringLiteral(":/figuras/faixa.bmp"))));
    projetado_ = size();
    MontarRolagem();
    setWindowIcon(
        QIcon(QPixmap::fromImage(Figura(QStringLiteral(":/figuras/quiravel.png"), "png"))));
    setSizeGripEnabled(false);

    const QFont fonte = FonteDaJanela();
    setFont(fonte);
    QFont fonteProp = fonte;
    fonteProp.setBold(true);
    ui_->lblProp->setFont(fonteProp);

    // The memo takes the colour of a button face, as a read-only box should.
    QPalette memo = ui_->mmoValorExtenso->palette();
    memo.setColor(QPalette::Base, memo.color(QPalette::Button));
    ui_->mmoValorExtenso->setPalette(memo);

    ui_->btnImprimir->DefinirGlifo(Figura(QStringLiteral(":/figuras/imprimir.bmp")));
    ui_->btnSair->DefinirGlifo(Figura(QStringLiteral(":/figuras/sair.bmp")));
    ui_->btnCarne->DefinirGlifo(Figura(QStringLiteral(":/figuras/carne.bmp")));
    ui_->btnNotas->DefinirGlifo(Figura(QStringLiteral(":/figuras/notas.bmp")));

    // Every handler runs inside the default error handler: no error crosses the event loop.
    auto ligar = [this](auto* origem, auto sinal, void (TformPrincipal::*manipulador)()) {
        connect(origem, sinal, this,
                [this, manipulador] { Protegido([&] { (this->*manipulador)(); }); });
    };
    ligar(ui_->btnImprimir, &QPushButton::clicked, &TformPrincipal::btnImprimirClick);
    ligar(ui_->btnSair, &QPushButton::clicked, &TformPrincipal::btnSairClick);
    ligar(ui_->btnCarne, &QPushButton::clicked, &TformPrincipal::btnCarneClick);
    ligar(ui_->btnNotas, &QPushButton::clicked, &TformPrincipal::btnNotasClick);
    ligar(ui_->edtValor, &QLineEdit::textChanged, &TformPrincipal::edtValorChange);
    ligar(ui_->edtValor, &TEditMaiusculas::saiu, &TformPrincipal::edtValorExit);
    ligar(ui_->edtCredor_CPF_CNPJ, &TEditMaiusculas::saiu, &TformPrincipal::edtCredor_CPF_CNPJExit);
    ligar(ui_->edtEmitente_CPF_CNPJ, &TEditMaiusculas::saiu,
          &TformPrincipal::edtEmitente_CPF_CNPJExit);
    ligar(ui_->lblProp, &TRotuloClicavel::mouseEntrou, &TformPrincipal::lblPropMouseEnter);
    ligar(ui_->lblProp, &TRotuloClicavel::mouseSaiu, &TformPrincipal::lblPropMouseLeave);
    ligar(ui_->lblProp, &TRotuloClicavel::clicado, &TformPrincipal::lblPropClick);
    ligar(ui_->Image1, &TRotuloClicavel::clicado, &TformPrincipal::Image1Click);

    // Past customers under the issuer's name; the register is asked only
    // once three letters are typed.
    sugestao_ =
        new TSugestaoClientes(ui_->edtEmitente_Nome, ui_->edtEmitente_CPF_CNPJ,
                              ui_->edtEmitente_Endereco, [this](const std::string& inicio) {
                                  return Registro().Clientes(inicio, TSugestaoClientes::Limite);
                              });

    DefinirFormPrincipal(this);
    // A failure while creating is shown, and the window still comes up.
    Protegido([this] { FormCreate(); });
}

TformPrincipal::~TformPrincipal() {
    // Before the register it lists goes.
    delete formNotas_;
}

void TformPrincipal::FormCreate() {
    // An unreadable settings file is reported once creation is done; the date
    // format and the caption are set all the same.
    std::exception_ptr erroConfig;
    try {
        // Setting a field applies its own rules: it is upper-cased, not masked.
        // The caret goes to the start, so a text longer than its field shows
        // its beginning.
        const TCamposLembrados campos = CarregarConfig(CaminhoConfig());
        for (const TCampoLembrado& c : CamposLembrados(*ui_)) {
            DefinirTexto(c.Edit, campos.*c.Valor);
            c.Edit->setCursorPosition(0);
        }
    } catch (...) {
        erroConfig = std::current_exception();
    }
    // What the fields show now, upper-cased, is what closing compares with.
    for (const TCampoLembrado& c : CamposLembrados(*ui_)) {
        camposCarregados_.*c.Valor = Texto(c.Edit);
    }

    DefinirFormatoDataCurta("dd/mm/yyyy");
    TVersaoArquivo versao;
    VersaoPrograma(versao);
    setWindowTitle(QString::fromStdString(TituloAplicacao() + " " + VersaoTexto(versao, true)));

    if (erroConfig) {
        std::rethrow_exception(erroConfig);
    }
}

void TformPrincipal::FormShow() {
    CentralizarForm(*this);
}

void TformPrincipal::FormClose() {
    TCamposLembrados campos;
    for (const TCampoLembrado& c : CamposLembrados(*ui_)) {
        campos.*c.Valor = Texto(c.Edit);
    }
    SalvarConfig(CaminhoConfig(), campos, camposCarregados_);
    camposCarregados_ = campos;
}

void TformPrincipal::btnSairClick() {
    close();
}

// Terms the file holds but the rule refuses (edited by hand), or a file that
// cannot be read, never stop a note from printing: the user is told why, and
// the job prints, and is kept, without terms.
TEncargos TformPrincipal::EncargosParaImprimir() {
    try {
        return CarregarEncargos(CaminhoConfig());
    } catch (const EErro& erro) {
        MostrarMensagem(std::string(erro.what()) + "\n\n" + sImprimeSemEncargos.Texto());
        return {};
    }
}

void TformPrincipal::btnImprimirClick() {
    if (ConferirParaImprimir(false)) {
        // Only a note that went out is recorded: a cancel ends here, silently;
        // a refused job, in the print command's error.
        // The note carries, and keeps, the shop's terms as they are now.
        const TEncargos encargos = EncargosParaImprimir();
        TDadosNota nota = DadosNota();
        nota.Clausula = ClausulaEncargos(encargos);
        if (const std::optional<TImpressaoFeita> feita =
                SeImpresso([&] { return ImprimirNota(nota, OpcoesDaJanela()); })) {
            TTrabalhoImpresso trabalho = TrabalhoAvulso(nota, feita->Destino.toStdString());
            trabalho.Encargos = encargos;
            RegistrarImpresso(Registro(), trabalho);
        }
    }
}

void TformPrincipal::btnCarneClick() {
    if (ConferirParaImprimir(true)) {
        TDialogoCarne dialogo(DadosNota(), EncargosParaImprimir(), CaminhoConfig(), this);
        dialogo.exec();
        if (dialogo.Impresso()) {
            RegistrarImpresso(Registro(), *dialogo.Impresso());
        }
    }
}

void TformPrincipal::btnNotasClick() {
    // Notes printed while the register could not be written are listed too.
    RegistrarPendentes(Registro());
    if (formNotas_ == nullptr) {
        formNotas_ = new TformNotas(
            Registro(), [this](const TNotaRegistrada& nota) { PreencherNovaNota(nota.Dados); },
            this);
    }
    formNotas_->Abrir();
}

TRegistro& TformPrincipal::Registro() {
    if (!registro_) {
        registro_ = NovoRegistroPrograma();
    }
    return *registro_;
}

void TformPrincipal::PreencherNovaNota(const TDadosNota& nota) {
    const std::pair<QLineEdit*, std::string> campos[] = {
        {ui_->edtCredor_Nome, nota.CredorNome},
        {ui_->edtCredor_CPF_CNPJ, FormatarCpfCnpj(nota.CredorCpfCnpj)},
        {ui_->edtPraca_Pagto, nota.PracaPagamento},
        {ui_->edtEmitente_Nome, nota.EmitenteNome},
        {ui_->edtEmitente_CPF_CNPJ, FormatarCpfCnpj(nota.EmitenteCpfCnpj)},
        {ui_->edtEmitente_Endereco, nota.EmitenteEndereco},
    };
    for (const auto& [edit, texto] : campos) {
        DefinirTexto(edit, texto);
        edit->setCursorPosition(0);
    }
    if (isMinimized()) {
        showNormal();
    }
    raise();
    activateWindow();
    ui_->edtNumero->setFocus(Qt::OtherFocusReason);
    ui_->edtNumero->selectAll();
}

TCamposNota TformPrincipal::Campos() const {
    auto data = [](const TSeletorData* seletor) {
        return TCampoData{Texto(seletor), seletor->Data(), seletor->Invalida()};
    };
    TCamposNota campos;
    campos.Numero = Texto(ui_->edtNumero);
    campos.Emissao = data(ui_->dtpData_Emissao);
    campos.Vencimento = data(ui_->dtpData_Vencimento);
    campos.Valor = Texto(ui_->edtValor);
    campos.CredorNome = Texto(ui_->edtCredor_Nome);
    campos.CredorCpfCnpj = Texto(ui_->edtCredor_CPF_CNPJ);
    campos.PracaPagamento = Texto(ui_->edtPraca_Pagto);
    campos.EmitenteNome = Texto(ui_->edtEmitente_Nome);
    campos.EmitenteCpfCnpj = Texto(ui_->edtEmitente_CPF_CNPJ);
    campos.EmitenteEndereco = Texto(ui_->edtEmitente_Endereco);
    return campos;
}

bool TformPrincipal::ConferirParaImprimir(bool carne) {
    const TCamposNota campos = Campos();
    std::optional<TRecusaNota> recusa = carne ? ConferirCarne(campos) : ConferirNota(campos);
    // Past the documents, the amount takes its money form, as when it is left.
    if (!recusa || !RecusaDeDocumento(*recusa)) {
        edtValorExit();
    }
    if (!recusa) {
        // The texts whole on paper; a carnê's own numbers and amounts are
        // measured again when it is printed.
        recusa = ConferirTextosNotas({DadosNota()});
    }
    if (!recusa) {
        return true;
    }
    MostrarMensagem(recusa->Mensagem);
    QWidget* campo = nullptr;
    switch (recusa->Campo) {
    case TCampoNota::Numero:
        campo = ui_->edtNumero;
        break;
    case TCampoNota::CredorNome:
        campo = ui_->edtCredor_Nome;
        break;
    case TCampoNota::PracaPagamento:
        campo = ui_->edtPraca_Pagto;
        break;
    case TCampoNota::EmitenteNome:
        campo = ui_->edtEmitente_Nome;
        break;
    case TCampoNota::EmitenteEndereco:
        campo = ui_->edtEmitente_Endereco;
        break;
    case TCampoNota::CredorCpfCnpj:
        campo = ui_->edtCredor_CPF_CNPJ;
        break;
    case TCampoNota::EmitenteCpfCnpj:
        campo = ui_->edtEmitente_CPF_CNPJ;
        break;
    case TCampoNota::Valor:
        campo = ui_->edtValor;
        break;
    case TCampoNota::Emissao:
        campo = ui_->dtpData_Emissao;
        break;
    case TCampoNota::Vencimento:
        campo = ui_->dtpData_Vencimento;
        break;
    }
    campo->setFocus(Qt::OtherFocusReason);
    return false;
}

TDadosNota TformPrincipal::DadosNota() const {
    return DadosDaNota(Campos(), sMoedaSingular.Texto(), sMoedaPlural.Texto());
}

void TformPrincipal::edtValorChange() {
    // Words for an amount above zero, an empty memo otherwise.
    ui_->mmoValorExtenso->setPlainText(QString::fromStdString(
        ValorPorExtenso(Texto(ui_->edtValor), sMoedaSingular.Texto(), sMoedaPlural.Texto())));
}

void TformPrincipal::edtValorExit() {
    DefinirTexto(ui_->edtValor, FormatarValor(TextoParaValor(Texto(ui_->edtValor))));
}

void TformPrincipal::edtCredor_CPF_CNPJExit() {
    MascararDocumento(ui_->edtCredor_CPF_CNPJ);
}

void TformPrincipal::edtEmitente_CPF_CNPJExit() {
    MascararDocumento(ui_->edtEmitente_CPF_CNPJ);
}

void TformPrincipal::lblPropMouseEnter() {
    QFont fonte = ui_->lblProp->font();
    fonte.setBold(true);
    fonte.setUnderline(true);
    ui_->lblProp->setFont(fonte);
    QPalette cores = ui_->lblProp->palette();
    cores.setColor(QPalette::WindowText, QColor(0, 0, 255));
    ui_->lblProp->setPalette(cores);
}

void TformPrincipal::lblPropMouseLeave() {
    QPalette cores = ui_->lblProp->palette();
    cores.setColor(QPalette::WindowText, QColor(0, 0, 0));
    ui_->lblProp->setPalette(cores);
    QFont fonte = ui_->lblProp->font();
    fonte.setBold(true);
    fonte.setUnderline(false);
    ui_->lblProp->setFont(fonte);
}

// Whether the browser opened or not, nothing is shown.
void TformPrincipal::lblPropClick() {
    AbrirEndereco(sHomePage.Texto());
}

void TformPrincipal::Image1Click() {
    AbrirEndereco(sHomePage.Texto());
}

void TformPrincipal::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!exibido_) {
        exibido_ = true;
        Protegido([this] { FormShow(); });
        // Clipped by the centring, the form scrolls in what the area holds.
        Protegido([this] {
            const QSize cliente = ClienteNoEspaco(EspacoDoCliente(*this));
            if (cliente != size()) {
                resize(cliente);
                CentralizarForm(*this);
            }
        });
        // The frame a window manager draws is known only after mapping.
        VigiarMoldura(*this, [this] {
            bool feito = true;
            Protegido([&] {
                feito = ManterMolduraNaAreaDeTrabalho(
                    *this, SistemaTela(), [this](QSize espaco) { return ClienteNoEspaco(espaco); });
            });
            return feito;
        });
        // A single border: the user cannot resize the window.
        setFixedSize(size());
        ui_->edtNumero->setFocus(Qt::OtherFocusReason);
    }
}

void TformPrincipal::closeEvent(QCloseEvent* evento) {
    // A failed save says what failed and that the changes were not kept, and
    // lets the user choose: keep the window open, every field as typed, to
    // copy them or fix the file or its folder (the default, so that a reflex
    // Enter loses nothing), or close and lose them. A window that could
    // never be closed would be a trap.
    std::optional<std::string> erro;
    try {
        FormClose();
    } catch (...) {
        erro = TextoDoErro(std::current_exception());
    }
    bool fechar = true;
    if (erro) {
        Protegido([&] {
            fechar = Confirmar(PerguntaNaoSalvos(*erro), sFecharSemSalvar.Texto(),
                               sManterAberta.Texto());
        });
    }
    if (!fechar) {
        evento->ignore();
        return;
    }
    if (formNotas_ != nullptr) {
        formNotas_->close();
    }
    QDialog::closeEvent(evento);
}

void TformPrincipal::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept(); // no key is bound to Sair
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TformPrincipal::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    rolagem_->setGeometry(rect());
}

void TformPrincipal::changeEvent(QEvent* evento) {
    QDialog::changeEvent(evento);
    // However a window manager or the system asks for it, the window is never
    // maximised: its fixed client would fill a corner of the screen.
    const Qt::WindowStates grande = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (evento->type() == QEvent::WindowStateChange && (windowState() & grande)) {
        QMetaObject::invokeMethod(
            this, [this, grande] { setWindowState(windowState() & ~grande); },
            Qt::QueuedConnection);
    }
}

void TformPrincipal::MontarRolagem() {
    // Before the window is shown: no control has the focus to lose on the way.
    formulario_ = new QWidget;
    formulario_->setObjectName(QStringLiteral("Formulario"));
    formulario_->setAutoFillBackground(true);
    const QObjectList filhos = children();
    for (QObject* filho : filhos) {
        if (auto* controle = qobject_cast<QWidget*>(filho)) {
            controle->setParent(formulario_);
        }
    }
    formulario_->resize(projetado_);
    EmpilharNasBordas();

    rolagem_ = new QScrollArea(this);
    rolagem_->setObjectName(QStringLiteral("Rolagem"));
    rolagem_->setFrameShape(QFrame::NoFrame);
    rolagem_->setFocusPolicy(Qt::NoFocus);
    rolagem_->setWidget(formulario_);
    rolagem_->setGeometry(rect());
    // The control that takes the focus comes into sight whole, with its label
    // above it, by Tab, click or command (Qt's own care is for the caret
    // alone); one wider than the view shows its start.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* novo) {
        if (novo == nullptr || !formulario_->isAncestorOf(novo)) {
            return;
        }
        constexpr int margemX = 8;
        constexpr int margemY = 20; // a label's height
        const QRect alvo = QRect(novo->mapTo(formulario_, QPoint()), novo->size())
                               .adjusted(-margemX, -margemY, margemX, margemY);
        const QRect vista(-formulario_->pos(), rolagem_->viewport()->size());
        auto inicio = [](int de, int tamanho, int vistaDe, int vistaTamanho) {
            if (tamanho > vistaTamanho || de < vistaDe) {
                return de;
            }
            return std::max(vistaDe, de + tamanho - vistaTamanho);
        };
        rolagem_->horizontalScrollBar()->setValue(
            inicio(alvo.left(), alvo.width(), vista.left(), vista.width()));
        rolagem_->verticalScrollBar()->setValue(
            inicio(alvo.top(), alvo.height(), vista.top(), vista.height()));
    });
}

QSize TformPrincipal::ClienteNoEspaco(QSize espaco) const {
    const int barra = rolagem_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, rolagem_);
    return ClienteQueCabe(projetado_, espaco, barra);
}

// Keeps the banner and its rule on the top edge and the promotional line, the
// button panel and the two rules on the bottom edge of the form, stacked in
// that order.
void TformPrincipal::EmpilharNasBordas() {
    const int largura = formulario_->width();
    int topo = 0;
    for (QWidget* w : {static_cast<QWidget*>(ui_->Image1), static_cast<QWidget*>(ui_->Bevel3)}) {
        w->setGeometry(0, topo, largura, w->height());
        topo += w->height();
    }
    int base = formulario_->height();
    for (QWidget* w : {static_cast<QWidget*>(ui_->lblProp), static_cast<QWidget*>(ui_->Panel1),
                       static_cast<QWidget*>(ui_->Bevel2), static_cast<QWidget*>(ui_->Bevel1)}) {
        base -= w->height();
        w->setGeometry(0, base, largura, w->height());
    }
}
