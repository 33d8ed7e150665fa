/*
 * Keeps a date in two forms: partes_, the digits as typed in display order, and data_, the date
 * last taken. Typing leaves data_ alone until Confirmar reads the parts through LerPartes, so a
 * caller must confirm before it asks for Data(). A valid result is written back by CarregarPartes,
 * while an invalid one leaves the parts as they are and sets invalida_. data_ and invalida_ are
 * never both set, and digitouNaParte_ tells whether the next digit extends the current part or
 * replaces it.
 */
#include "app/controles/uDataEmPartes.h"

#include <QStringList>

#include <algorithm>

TDataEmPartes::TDataEmPartes(const QString& formatoCurto) {
    std::array<TParte, 3> ordem{};
    int n = 0;
    QChar anterior;
    QString separador = separador_;
    for (const QChar c : formatoCurto) {
        const QChar l = c.toLower();
        // A run of one letter counts once, so "dd" and "d" name the same part and "M/d/yy" gives
        // month, day, year.
        if (l == anterior) {
            continue;
        }
        if ((l == u'd' || l == u'm' || l == u'y') && n < 3) {
            ordem[Indice(n++)] = l == u'd' ? TParte::Dia : (l == u'm' ? TParte::Mes : TParte::Ano);
        } else if (!c.isLetter() && n == 1) {
            separador = c;
        }
        anterior = l;
    }
    // A format that repeats a part, or lacks one, must not reach ordem_: LerPartes would then
    // leave a number at 0.
    if (n == 3 && ordem[0] != ordem[1] && ordem[1] != ordem[2] && ordem[0] != ordem[2]) {
        ordem_ = ordem;
    }
    separador_ = separador;
}

int TDataEmPartes::AnoDeDoisDigitos(int ano) {
    const int base = SeculoDe / 100 * 100; // 1900
    // 26 gives 1926, which is before 1941, so it becomes 2026; 41 stays 1941 and 40 becomes 2040.
    const int resultado = base + ano;
    return resultado < SeculoDe ? resultado + 100 : resultado;
}

void TDataEmPartes::DefinirData(std::optional<QDate> data) {
    if (data) {
        data = std::clamp(*data, DataMinima(), DataMaxima());
    }
    invalida_ = false;
    data_ = data;
    CarregarPartes();
}

QString TDataEmPartes::TextoDaData(const QDate& data) const {
    QStringList partes;
    for (const TParte p : ordem_) {
        const int valor = p == TParte::Dia   ? data.day()
                          : p == TParte::Mes ? data.month()
                                             : data.year();
        partes << QStringLiteral("%1").arg(valor, Largura(p), 10, QLatin1Char('0'));
    }
    return partes.join(separador_);
}

void TDataEmPartes::CarregarPartes() {
    for (QString& parte : partes_) {
        parte.clear();
    }
    if (data_) {
        // Going through the shown text gives the parts its zero padding: 5 March 2026 loads as
        // "05", "03" and "2026".
        const QStringList texto = TextoDaData(*data_).split(separador_);
        for (size_t i = 0; i < 3 && i < static_cast<size_t>(texto.size()); ++i) {
            partes_[i] = texto.at(static_cast<qsizetype>(i));
        }
    }
    digitouNaParte_ = false;
}

QString TDataEmPartes::TextoEmEdicao() const {
    QStringList texto;
    for (size_t i = 0; i < 3; ++i) {
        // Filling each part to its full width keeps the positions InicioDaParte works out true
        // however few digits are typed: "2" shows as "2_".
        texto << partes_[i].leftJustified(Largura(ordem_[i]), QLatin1Char('_'), true);
    }
    return texto.join(separador_);
}

QString TDataEmPartes::TextoSemEdicao() const {
    return invalida_ ? TextoEmEdicao() : (data_ ? TextoDaData(*data_) : QStringLiteral("NULL"));
}

bool TDataEmPartes::Marcada(bool emEdicao) const {
    if (!emEdicao) {
        return invalida_;
    }
    QDate data;
    // The date read here is dropped; LerPartes is asked only whether the parts still fail.
    return invalida_ && LerPartes(data) == TLeitura::Invalida;
}

int TDataEmPartes::InicioDaParte(int indice) const {
    int inicio = 0;
    for (int i = 0; i < indice; ++i) {
        inicio += LarguraDaParte(i) + static_cast<int>(separador_.size());
    }
    return inicio;
}

// With dd/MM/yyyy, positions 0 to 2 are the first part, 3 to 5 the second, and from 6 on the last.
int TDataEmPartes::ParteNaPosicao(int posicao) const {
    int fim = 0;
    for (int i = 0; i < 2; ++i) {
        fim += LarguraDaParte(i);
        if (posicao <= fim) {
            return i;
        }
        fim += static_cast<int>(separador_.size());
    }
    return 2;
}

void TDataEmPartes::Iniciar() {
    if (invalida_) {
        digitouNaParte_ = false;
    } else {
        CarregarPartes();
    }
    parteAtual_ = 0;
}

void TDataEmPartes::IrParaParte(int indice) {
    parteAtual_ = std::clamp(indice, 0, 2);
    digitouNaParte_ = false;
}

void TDataEmPartes::LimparParte() {
    partes_[Indice(parteAtual_)].clear();
    digitouNaParte_ = false;
}

void TDataEmPartes::AvancarParte() {
    QString& parte = partes_[Indice(parteAtual_)];
    // A year is not padded, because LerPartes goes by its length to tell a short year from a full
    // one.
    if (ordem_[Indice(parteAtual_)] != TParte::Ano && parte.size() == 1) {
        parte.prepend(QLatin1Char('0'));
    }
    if (parteAtual_ < 2) {
        ++parteAtual_;
    }
    digitouNaParte_ = false;
}

void TDataEmPartes::Digito(QChar digito) {
    QString& parte = partes_[Indice(parteAtual_)];
    const TParte tipo = ordem_[Indice(parteAtual_)];
    if (!digitouNaParte_) {
        parte.clear(); // the first digit replaces what the part held
    }
    // Reached in the last part, which has nowhere to move on to: a fifth digit after "2026" starts
    // the year again.
    if (parte.size() >= Largura(tipo)) {
        parte.clear();
    }
    parte += digito;
    digitouNaParte_ = true;
    // A part is complete when it is full or no further digit could follow.
    const bool completa = parte.size() >= Largura(tipo) ||
                          (tipo == TParte::Dia && parte.size() == 1 && digito > u'3') ||
                          (tipo == TParte::Mes && parte.size() == 1 && digito > u'1');
    // A day of "4" is complete at once and becomes "04", while "3" waits for a possible 30 or 31.
    // The last part does not advance, so it keeps its digits unpadded until they are taken.
    if (completa && parteAtual_ < 2) {
        AvancarParte();
    }
}

TDataEmPartes::TCaractere TDataEmPartes::Caractere(QChar c) {
    if (c >= u'0' && c <= u'9') {
        Digito(c);
        return TCaractere::Aceito;
    }
    if (c == separador_.at(0) || c == u'/' || c == u'.' || c == u'-' || c == u' ') {
        // After "25" the part has already advanced and the flag is off, so the "/" typed next
        // moves nothing; after a lone "1" it does move.
        if (digitouNaParte_ && parteAtual_ < 2) {
            AvancarParte();
            return TCaractere::Aceito;
        }
        return TCaractere::Recusado;
    }
    return c.isPrint() ? TCaractere::Recusado : TCaractere::Outro;
}

TDataEmPartes::TLeitura TDataEmPartes::LerPartes(QDate& data) const {
    int dia = 0;
    int mes = 0;
    int ano = 0;
    bool vazia = true;
    bool completa = true;
    for (size_t i = 0; i < 3; ++i) {
        const QString& parte = partes_[i];
        vazia = vazia && parte.isEmpty();
        completa = completa && !parte.isEmpty();
        const int valor = parte.toInt();
        switch (ordem_[i]) {
        case TParte::Dia:
            dia = valor;
            break;
        case TParte::Mes:
            mes = valor;
            break;
        case TParte::Ano:
            // An empty year would come out as 2000 here, which is why completeness is tracked
            // apart from the numbers.
            ano = parte.size() <= 2 ? AnoDeDoisDigitos(valor) : valor;
            break;
        }
    }
    if (vazia) {
        return TLeitura::Vazia;
    }
    // The month and year are checked before the QDate is built, so the length of the month comes
    // from a real one: 31/04 fails as 31 > 30. data is left untouched unless a date is returned.
    if (!completa || dia < 1 || mes < 1 || mes > 12 || ano < 1 ||
        dia > QDate(ano, mes, 1).daysInMonth()) {
        return TLeitura::Invalida;
    }
    data = std::clamp(QDate(ano, mes, dia), DataMinima(), DataMaxima());
    return TLeitura::Data;
}

void TDataEmPartes::Confirmar() {
    QDate data;
    const TLeitura leitura = LerPartes(data);
    invalida_ = leitura == TLeitura::Invalida;
    data_ = leitura == TLeitura::Data ? std::optional(data) : std::nullopt;
    if (invalida_) {
        // Kept as typed, to be seen and corrected; the next digit starts the part afresh.
        digitouNaParte_ = false;
    } else {
        // Shows what was understood: a year typed as "26" now reads "2026".
        CarregarPartes();
    }
}

void TDataEmPartes::Passo(int sentido, const QDate& hoje) {
    Confirmar();
    // What makes no date is stepped as an empty picker is.
    invalida_ = false;
    // The first step from an empty picker lands on hoje itself, whichever way it goes.
    if (!data_) {
        data_ = std::clamp(hoje, DataMinima(), DataMaxima());
    } else {
        QDate d = *data_;
        switch (ordem_[Indice(parteAtual_)]) {
        case TParte::Dia:
            d = d.addDays(sentido);
            break;
        case TParte::Mes:
            // QDate shortens the day when the target month lacks it: 31 January plus one month is
            // the last day of February. The same holds for 29 February stepped by a year.
            d = d.addMonths(sentido);
            break;
        case TParte::Ano:
            d = d.addYears(sentido);
            break;
        }
        data_ = std::clamp(d, DataMinima(), DataMaxima());
    }
    CarregarPartes();
}

void TDataEmPartes::LerTexto(const QString& texto) {
    QStringList numeros;
    QString atual;
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9') {
            atual += c;
        } else if (!atual.isEmpty() && c != u'_') {
            numeros << atual;
            atual.clear();
        }
    }
    if (!atual.isEmpty()) {
        numeros << atual;
    }
    if (numeros.size() == 1 && numeros.at(0).size() >= 6) {
        // Digits only: 25122026 or 251226.
        const QString d = numeros.at(0);
        numeros = {d.left(2), d.mid(2, 2), d.mid(4)};
    }
    // Numbers past the third are ignored, as in a date followed by a time, and missing ones empty
    // their part: "25/12" ends as Invalida(), and a text with no digits as no date.
    for (size_t i = 0; i < 3; ++i) {
        partes_[i] = i < static_cast<size_t>(numeros.size())
                         ? numeros.at(static_cast<qsizetype>(i)).left(Largura(ordem_[i]))
                         : QString();
    }
    Confirmar();
}
