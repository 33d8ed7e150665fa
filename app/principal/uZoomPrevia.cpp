#include "app/principal/uZoomPrevia.h"

#include "platform/core/uRegional.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QValidator>

#include <algorithm>
#include <optional>

namespace {

// Qt's own bounds for the zoom, in per cent, and its one decimal.
constexpr double MenorZoom = 1;
constexpr double MaiorZoom = 1000;
constexpr qsizetype DigitosInteiros = 4;
constexpr qsizetype DigitosDecimais = 1;

QChar SeparadorDecimal() {
    const QString separador = QString::fromStdString(Regional().SeparadorDecimal);
    return separador.isEmpty() ? QChar(u',') : separador.at(0);
}

bool Separador(QChar c) {
    return c == u'.' || c == u',' || c == SeparadorDecimal();
}

// The zoom a text of the box stands for, in per cent; empty while it holds none.
std::optional<double> LerZoom(QString texto) {
    if (texto.endsWith(u'%')) {
        texto.chop(1);
    }
    std::replace_if(texto.begin(), texto.end(), Separador, QChar(u'.'));
    bool ok = false;
    const double valor = texto.toDouble(&ok); // the C locale's point
    return ok ? std::optional(valor) : std::nullopt;
}

// "40,7%", "50%": the zoom as the box shows it.
QString TextoZoom(double porCento) {
    QString texto = QString::number(porCento, 'f', DigitosDecimais);
    if (texto.endsWith(QLatin1String(".0"))) {
        texto.chop(2);
    }
    return texto.replace(u'.', SeparadorDecimal()) + u'%';
}

// Up to four digits, one separator and one decimal, and the per cent sign at
// the end; any separator becomes the regional one, in what is typed and in
// what Qt writes (a validator's rewrite applies to setText too).
class TValidadorZoom final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& texto, int&) const override {
        QString numero = texto;
        const bool porCento = numero.endsWith(u'%');
        if (porCento) {
            numero.chop(1);
        }
        qsizetype separador = -1;
        for (qsizetype i = 0; i < numero.size(); ++i) {
            const QChar c = numero.at(i);
            if (Separador(c) && separador < 0) {
                separador = i;
                numero[i] = SeparadorDecimal();
            } else if (c < u'0' || c > u'9') {
                return Invalid;
            }
        }
        const qsizetype inteiros = separador < 0 ? numero.size() : separador;
        const qsizetype decimais = separador < 0 ? 0 : numero.size() - separador - 1;
        if (inteiros > DigitosInteiros || decimais > DigitosDecimais) {
            return Invalid;
        }
        texto = porCento ? numero + u'%' : numero; // as long as it was: the caret stays
        const std::optional<double> zoom = LerZoom(numero);
        return zoom && *zoom >= MenorZoom && *zoom <= MaiorZoom ? Acceptable : Intermediate;
    }
};

} // namespace

void LocalizarZoom(QPrintPreviewDialog& previa) {
    auto* zoom = previa.findChild<QComboBox*>();
    auto* quadro = previa.findChild<QPrintPreviewWidget*>();
    if (zoom == nullptr || zoom->lineEdit() == nullptr || quadro == nullptr) {
        return;
    }
    QLineEdit* edicao = zoom->lineEdit();
    edicao->setValidator(new TValidadorZoom(edicao));
    for (int i = 0; i < zoom->count(); ++i) {
        if (const std::optional<double> item = LerZoom(zoom->itemText(i))) {
            zoom->setItemText(i, TextoZoom(*item));
        }
    }

    // Qt reads a zoom typed or chosen in the box with a point only: the box's
    // signals are read here instead, as Qt would read them.
    QObject::disconnect(zoom, nullptr, &previa, nullptr);
    QObject::disconnect(edicao, nullptr, &previa, nullptr);
    auto aplicar = [&previa, quadro, edicao] {
        const std::optional<double> lido = LerZoom(edicao->text());
        if (!lido) {
            return;
        }
        const double porCento = std::clamp(*lido, MenorZoom, MaiorZoom);
        quadro->setZoomFactor(porCento / 100);
        edicao->setText(TextoZoom(porCento));
        // A zoom of the user's own turns the fit buttons off.
        for (const char* nome : {"fitWidthAction", "fitPageAction"}) {
            if (auto* ajuste = previa.findChild<QAction*>(QString::fromLatin1(nome))) {
                if (QActionGroup* grupo = ajuste->actionGroup()) {
                    grupo->setExclusive(false);
                }
                ajuste->setChecked(false);
            }
        }
    };
    QObject::connect(edicao, &QLineEdit::editingFinished, &previa, aplicar);
    QObject::connect(zoom, &QComboBox::currentIndexChanged, &previa, aplicar);
    // Chosen in the list again after a zoom of another size: the same index.
    QObject::connect(zoom, &QComboBox::activated, &previa, aplicar);
}
