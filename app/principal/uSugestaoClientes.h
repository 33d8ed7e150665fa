#pragma once
// The issuer field's suggestions: once three letters are typed in the name,
// the register's past customers whose name starts with them, in a list under
// the field ("NAME — CPF/CNPJ"). Choosing one (click, or the arrows and Enter)
// puts its name, CPF/CNPJ (in its mask) and address in the three fields.
//
// Only typing asks for suggestions; text the program sets asks nothing. While
// no list shows, every key reaches the field as if there were none (Enter
// still goes to the window's default button); while one shows, Escape closes
// it and leaves the field as typed, and the arrows move in it. A register
// that is missing gives none and is not created; one that cannot be read
// gives none, says nothing while the user types, and is not asked again
// until the field is entered again.

#include "registro/uRegistro.h"

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QCompleter;
class QLineEdit;
class QStandardItemModel;

class TSugestaoClientes : public QObject {
    Q_OBJECT

public:
    // Customers whose name starts with the text; may throw ERegistro.
    using TBuscarClientes = std::function<std::vector<TCliente>(const std::string& inicioNome)>;

    static constexpr int MinimoLetras = 3;
    static constexpr int Limite = 10;

    TSugestaoClientes(QLineEdit* nome, QLineEdit* documento, QLineEdit* endereco,
                      TBuscarClientes buscar);

    // The list under the field; its popup() is visible while it shows.
    QCompleter* Completador() const { return completador_; }

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void NomeEditado(const QString& texto);
    void Escolher(int cliente);

    QLineEdit* nome_;
    QLineEdit* documento_;
    QLineEdit* endereco_;
    TBuscarClientes buscar_;
    QCompleter* completador_;
    QStandardItemModel* modelo_;
    std::vector<TCliente> clientes_;
    bool desligada_ = false; // the register failed: no more questions until the field is entered
};
