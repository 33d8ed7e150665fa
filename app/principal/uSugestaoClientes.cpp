#include "app/principal/uSugestaoClientes.h"

#include "textutil/uDocumentos.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

// Where an item keeps its customer's place in the list.
constexpr int PapelCliente = Qt::UserRole + 1;

} // namespace

TSugestaoClientes::TSugestaoClientes(QLineEdit* nome, QLineEdit* documento, QLineEdit* endereco,
                                     TBuscarClientes buscar)
    : QObject(nome), nome_(nome), documento_(documento), endereco_(endereco),
      buscar_(std::move(buscar)) {
    modelo_ = new QStandardItemModel(this);
    completador_ = new QCompleter(modelo_, this);
    completador_->setObjectName(QStringLiteral("sugestaoClientes"));
    // The register has chosen them: the list shows them all, as they come.
    completador_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completador_->setMaxVisibleItems(Limite);
    // Bound to the field without being its completer: the field's text
    // changes only when a customer is chosen, never while the arrows move.
    completador_->setWidget(nome_);
    completador_->popup()->setObjectName(QStringLiteral("listaClientes"));
    connect(nome_, &QLineEdit::textEdited, this, &TSugestaoClientes::NomeEditado);
    connect(completador_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& indice) { Escolher(indice.data(PapelCliente).toInt()); });
    nome_->installEventFilter(this);
}

bool TSugestaoClientes::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == nome_ && evento->type() == QEvent::FocusIn) {
        desligada_ = false;
    }
    return QObject::eventFilter(objeto, evento);
}

void TSugestaoClientes::NomeEditado(const QString& texto) {
    const QString inicio = texto.trimmed();
    clientes_.clear();
    if (!desligada_ && inicio.toUcs4().size() >= MinimoLetras) {
        try {
            clientes_ = buscar_(inicio.toStdString());
        } catch (const ERegistro&) {
            desligada_ = true; // said when the window of the notes is opened
        }
    }
    modelo_->clear();
    for (std::size_t i = 0; i < clientes_.size(); ++i) {
        const TCliente& c = clientes_[i];
        QString texto = QString::fromStdString(c.Nome);
        if (!c.CpfCnpj.empty()) {
            texto += QStringLiteral(" — ") + QString::fromStdString(FormatarCpfCnpj(c.CpfCnpj));
        }
        auto* item = new QStandardItem(texto);
        item->setData(static_cast<int>(i), PapelCliente);
        item->setEditable(false);
        modelo_->appendRow(item);
    }
    if (clientes_.empty()) {
        completador_->popup()->hide();
        return;
    }
    completador_->setCompletionPrefix(QString());
    completador_->complete();
}

void TSugestaoClientes::Escolher(int cliente) {
    if (cliente < 0 || static_cast<std::size_t>(cliente) >= clientes_.size()) {
        return;
    }
    const TCliente c = clientes_[static_cast<std::size_t>(cliente)];
    // Each field by its own rules, as if typed: upper case, the document in its mask.
    nome_->setText(QString::fromStdString(c.Nome));
    documento_->setText(QString::fromStdString(FormatarCpfCnpj(c.CpfCnpj)));
    endereco_->setText(QString::fromStdString(c.Endereco));
    for (QLineEdit* campo : {nome_, documento_, endereco_}) {
        campo->setCursorPosition(campo == nome_ ? static_cast<int>(campo->text().size()) : 0);
    }
}
