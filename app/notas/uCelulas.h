#pragma once
// The texts and cells of the lists of the window "Notas emitidas" and its
// dialogs: UTF-8 texts, amounts and dates as the lists show them, and the
// read-only tables of whole rows.

#include "platform/core/uRecursos.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QAbstractItemModel;
class QPushButton;
class QTableView;
class QTableWidget;
class QWidget;

QString Qt8(const std::string& texto);
// "1.234,56", with the regional marks.
QString Valor(int64_t centavos);
// "14/12/2026"; empty for no date.
QString Data(const QDate& data);
QString Data(const std::optional<QDate>& data);

// A read-only table of whole rows, one chosen at a time, with its titles.
QTableWidget* Tabela(QWidget* pai, const char* nome,
                     const std::vector<const TRecursoTexto*>& titulos);
// The cell's text, aligned so, in the vertical middle.
void Celula(QTableWidget* tabela, int linha, int coluna, const QString& texto,
            Qt::Alignment alinhamento = Qt::AlignLeft);
QPushButton* Botao(QWidget* pai, const TRecursoTexto& texto, const char* nome);

// A list of notes over `modelo`, read a page at a time: whole rows, one chosen
// at a time, rows of a fixed height, no cell edited, Tab leaving the list.
QTableView* ListaDeNotas(QWidget* pai, const char* nome, QAbstractItemModel* modelo);
