// The date picker's rules without a window: what typing, the arrows, a paste
// and leaving the picker make of its parts.

#include "app/controles/uDataEmPartes.h"

#include "tests/comum/uNomeCaso.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// Drives a TDataEmPartes object directly and checks the date, the text and the mark it ends up
// with. Most checks follow one path: Iniciar opens the edit, characters go in through Caractere,
// and Confirmar turns the parts into a date, into nothing, or into kept text that makes no date.
// Passo and LerTexto are checked to change the date at once, with no Confirmar after them. The
// table-driven tests build a new object per case, so no state passes between cases. The printers
// come first and sit in Qt's namespace, where GoogleTest finds them by argument type, so that a
// failed check shows readable values.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << '"' << texto.toStdString() << '"';
}
// Also serves the optional dates that Data() returns, since GoogleTest prints an optional through
// the printer of its value. An invalid date prints as empty text.
inline void PrintTo(const QDate& data, std::ostream* saida) {
    *saida << data.toString(Qt::ISODate).toStdString();
}
QT_END_NAMESPACE

namespace {

using TCaractere = TDataEmPartes::TCaractere;

// Each character as a key press in the picker would hand it over.
void Digitar(TDataEmPartes& partes, const QString& texto) {
    // The answer of Caractere is dropped on purpose: a refused character leaves the parts alone
    // and typing goes on. The cases "ab" and "/25.12-2026" depend on this.
    for (const QChar c : texto) {
        partes.Caractere(c);
    }
}

// The picker after the focus arrives, the text is typed and the focus leaves.
TDataEmPartes DigitadoETomado(const QString& texto,
                              const QString& formato = QStringLiteral("dd/MM/yyyy")) {
    TDataEmPartes partes(formato);
    partes.Iniciar();
    Digitar(partes, texto);
    // Without this step the typed parts stay in the edit and Data() still gives what was held
    // before.
    partes.Confirmar();
    return partes;
}

// The last two fields together choose one of three outcomes: a valid Esperada means a date; an
// invalid one with Invalida set means kept text; an invalid one with Invalida null means an empty
// picker. A new case that makes no date must set Invalida, or the test expects "NULL".
struct TCasoData {
    const char* Nome;
    const char* Digitado;
    QDate Esperada;                 // invalid: the picker holds no date
    const char* Invalida = nullptr; // what it keeps showing, marked, when it makes no date
};

class DataDigitada : public testing::TestWithParam<TCasoData> {};

TEST_P(DataDigitada, TomadaAoSair) {
    const TCasoData& c = GetParam();
    const TDataEmPartes partes = DigitadoETomado(QString::fromUtf8(c.Digitado));
    if (c.Esperada.isValid()) {
        // Data() is optional, and an empty optional is unequal to every date, so this also proves
        // that a date is held.
        EXPECT_EQ(partes.Data(), c.Esperada);
        EXPECT_EQ(partes.TextoSemEdicao(), c.Esperada.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_FALSE(partes.Invalida());
        EXPECT_FALSE(partes.Marcada(false));
    } else if (c.Invalida != nullptr) {
        EXPECT_FALSE(partes.Data());
        EXPECT_TRUE(partes.Invalida());
        // The kept text is compared exactly, with its padding and blanks: "0/5/2026" gives
        // "00/05/2026", while "29/02/27" gives "29/02/27__", the short year left unexpanded
        // because no date came of it.
        EXPECT_EQ(partes.TextoSemEdicao(), QString::fromUtf8(c.Invalida));
        EXPECT_TRUE(partes.Marcada(false));
    } else {
        EXPECT_FALSE(partes.Data());
        EXPECT_FALSE(partes.Invalida());
        EXPECT_EQ(partes.TextoSemEdicao(), QStringLiteral("NULL"));
        EXPECT_FALSE(partes.Marcada(false));
    }
}

// A part closes by itself once no further digit could fit. In "1222026" the day takes 1 and 2, the
// month takes 2 and closes as 02, since 2x is no month, and 2026 is left for the year. In
// "5/3/2027" the 5 has already closed the day, so the "/" after it must not close the month as
// well. Range and existence are treated apart: 01/01/1700 is a real date and moves up to
// 01/10/1752, while 31/04/2027 stays as typed and marked.
INSTANTIATE_TEST_SUITE_P(
    Casos, DataDigitada,
    testing::Values(TCasoData{"ComBarras", "25/12/2026", QDate(2026, 12, 25)},
                    TCasoData{"SoDigitos", "25122026", QDate(2026, 12, 25)},
                    // short parts and "/"
                    TCasoData{"PartesCurtas", "5/3/2027", QDate(2027, 3, 5)},
                    // "/" after a full month: no skip
                    TCasoData{"BarraDepoisDoMesInteiro", "1/2/26", QDate(2026, 2, 1)},
                    // the other separators, and a separator before any digit
                    TCasoData{"PontosEHifens", "/25.12-2026", QDate(2026, 12, 25)},
                    TCasoData{"Espacos", "3 4 2026", QDate(2026, 4, 3)},
                    // a digit that no other could follow closes its part
                    TCasoData{"DiaDeUmDigito", "4122026", QDate(2026, 12, 4)},
                    TCasoData{"MesDeUmDigito", "1222026", QDate(2026, 2, 12)},
                    // two-digit years from 1941
                    TCasoData{"AnoCurto41", "31/12/41", QDate(1941, 12, 31)},
                    TCasoData{"AnoCurto99", "01/01/99", QDate(1999, 1, 1)},
                    TCasoData{"AnoCurto00", "01/01/00", QDate(2000, 1, 1)},
                    TCasoData{"AnoCurto40", "01/01/40", QDate(2040, 1, 1)},
                    TCasoData{"AnoDeUmDigito", "01/01/7", QDate(2007, 1, 1)},
                    // a fifth digit starts the year afresh
                    TCasoData{"QuintoDigitoDoAno", "010120261", QDate(2001, 1, 1)},
                    // 31 typed before the month
                    TCasoData{"Dia31AntesDoMes", "31/01/2026", QDate(2026, 1, 31)},
                    // the last day of each kind of month, and 29/02 of a leap year
                    TCasoData{"UltimoDiaDeAbril", "30/04/2027", QDate(2027, 4, 30)},
                    TCasoData{"VinteENoveDeFevereiroBissexto", "29022028", QDate(2028, 2, 29)},
                    TCasoData{"BissextoDe2000", "29/02/2000", QDate(2000, 2, 29)},
                    // brought into range
                    TCasoData{"AntesDoInicio", "01/01/1700", QDate(1752, 10, 1)},
                    TCasoData{"UltimoDia", "31/12/9999", QDate(9999, 12, 31)},
                    // nothing typed: stays empty
                    TCasoData{"Letras", "ab", QDate()}, TCasoData{"Nada", "", QDate()},
                    // typed, but no date: kept as typed, marked
                    TCasoData{"MesTreze", "15/13/2026", QDate(), "15/13/2026"},
                    TCasoData{"SoZeros", "00000000", QDate(), "00/00/0000"},
                    // a day past its month's end is never moved to the last day
                    TCasoData{"VinteENoveDeFevereiroComum", "29022027", QDate(), "29/02/2027"},
                    TCasoData{"TrintaEUmDeAbril", "31042027", QDate(), "31/04/2027"},
                    TCasoData{"Dia35", "35012027", QDate(), "35/01/2027"},
                    TCasoData{"Dia39", "39022027", QDate(), "39/02/2027"},
                    TCasoData{"TrintaDeFevereiroBissexto", "30/02/2024", QDate(), "30/02/2024"},
                    TCasoData{"SecularNaoBissexto", "29/02/1900", QDate(), "29/02/1900"},
                    TCasoData{"AnoCurtoComum", "29/02/27", QDate(), "29/02/27__"},
                    TCasoData{"DiaZero", "0/5/2026", QDate(), "00/05/2026"},
                    TCasoData{"AnoZero", "01/01/0000", QDate(), "01/01/0000"},
                    TCasoData{"Incompleta", "12", QDate(), "12/__/____"},
                    TCasoData{"SemAno", "12/05", QDate(), "12/05/____"}),
    NomeDoCaso());

// Follows one entry key by key, checking the shown text and the current part between keys, which
// the table above sees only at the end.
TEST(DataEmPartes, OQueSeDigitaAparecePorPartes) {
    TDataEmPartes partes;
    partes.Iniciar();
    EXPECT_EQ(partes.TextoEmEdicao(), QStringLiteral("__/__/____"));
    EXPECT_EQ(partes.Caractere(u'/'), TCaractere::Recusado) << "no digits to close the part";
    EXPECT_EQ(partes.Caractere(u'2'), TCaractere::Aceito);
    EXPECT_EQ(partes.TextoEmEdicao(), QStringLiteral("2_/__/____"));
    // The day stays current after a 2, because 20 to 29 are still possible. The 5 fills it and
    // moves on to the month.
    EXPECT_EQ(partes.ParteAtual(), 0);
    EXPECT_EQ(partes.Caractere(u'5'), TCaractere::Aceito);
    EXPECT_EQ(partes.ParteAtual(), 1);
    // No month starts with 7 and has a second digit, so a single key fills the part as 07 and
    // moves to the year.
    EXPECT_EQ(partes.Caractere(u'7'), TCaractere::Aceito);
    EXPECT_EQ(partes.TextoEmEdicao(), QStringLiteral("25/07/____"));
    EXPECT_EQ(partes.ParteAtual(), 2);
    EXPECT_EQ(partes.Caractere(u'a'), TCaractere::Recusado);
    // Control characters get a different answer from a refused letter, so a caller can tell the
    // two apart. Neither changes the text.
    EXPECT_EQ(partes.Caractere(u'\t'), TCaractere::Outro);
    EXPECT_EQ(partes.Caractere(u'\x1b'), TCaractere::Outro);
    EXPECT_EQ(partes.TextoEmEdicao(), QStringLiteral("25/07/____"));
    EXPECT_FALSE(partes.Data()) << "taken only when confirmed";
    Digitar(partes, QStringLiteral("26"));
    EXPECT_EQ(partes.TextoEmEdicao(), QStringLiteral("25/07/26__"));
    partes.Confirmar();
    EXPECT_EQ(partes.Data(), QDate(2026, 7, 25));
    EXPECT_EQ(partes.TextoEmEdicao(), QStringLiteral("25/07/2026"));
}

TEST(DataEmPartes, DigitarSobreUmaDataSubstituiAParte) {
    TDataEmPartes partes;
    partes.DefinirData(QDate(2020, 5, 17));
    partes.Iniciar();
    EXPECT_EQ(partes.TextoEmEdicao(), QStringLiteral("17/05/2020"));
    partes.IrParaParte(2);
    // The first digit in a part just entered replaces its whole content: 2020 becomes 25__, not
    // 2020 with digits added. Confirming then reads 25 as 2025.
    Digitar(partes, QStringLiteral("25"));
    EXPECT_EQ(partes.TextoEmEdicao(), QStringLiteral("17/05/25__"));
    partes.Confirmar();
    EXPECT_EQ(partes.Data(), QDate(2025, 5, 17));
    // Every part emptied: no date, no mark.
    partes.Iniciar();
    for (int i = 0; i < 3; ++i) {
        // LimparParte empties the current part only, so each part has to be made current first.
        partes.IrParaParte(i);
        partes.LimparParte();
    }
    partes.Confirmar();
    EXPECT_FALSE(partes.Data());
    EXPECT_FALSE(partes.Invalida());
    EXPECT_EQ(partes.TextoSemEdicao(), QStringLiteral("NULL"));
}

// A date that cannot exist replaces the one held, stays as typed until it is
// corrected, and is corrected part by part; the mark goes while it is
// corrected as soon as the parts make a date.
TEST(DataEmPartes, DataQueNaoExisteFicaAteSerCorrigida) {
    TDataEmPartes partes;
    partes.DefinirData(QDate(2026, 5, 17));
    partes.Iniciar();
    Digitar(partes, QStringLiteral("15/13/2026"));
    // The parts already make no date here, but the mark also needs a Confirmar that found them
    // invalid. Otherwise a half-typed date would be marked from its first key.
    EXPECT_FALSE(partes.Marcada(true)) << "not marked before it is taken";
    partes.Confirmar();
    EXPECT_FALSE(partes.Data()) << "the date before is not kept";
    EXPECT_TRUE(partes.Invalida());

    partes.Iniciar();
    // Reopening the edit brings back the rejected parts instead of blanks, so one part can be
    // corrected without retyping the others.
    EXPECT_EQ(partes.TextoEmEdicao(), QStringLiteral("15/13/2026"));
    EXPECT_TRUE(partes.Marcada(true));
    partes.IrParaParte(1);
    Digitar(partes, QStringLiteral("0"));
    // The month now holds a lone 0, so the parts still make no date and the mark stays.
    EXPECT_TRUE(partes.Marcada(true));
    Digitar(partes, QStringLiteral("2"));
    // With 02 in the month the parts read 15/02/2026, a real date. Marcada(true) judges the parts
    // as they stand in the edit, while Invalida keeps the result of the last Confirmar.
    EXPECT_FALSE(partes.Marcada(true));
    EXPECT_TRUE(partes.Invalida()) << "until it is taken";
    partes.Confirmar();
    EXPECT_EQ(partes.Data(), QDate(2026, 2, 15));
    EXPECT_FALSE(partes.Invalida());

    // The program's date clears it too.
    partes.Iniciar();
    // Relies on Iniciar having left the year part, which became current when the month was filled.
    // Two zeros in the year would read as 2000 and make a date; in the day they give 00/02/2026,
    // which is none.
    Digitar(partes, QStringLiteral("00"));
    partes.Confirmar();
    // Stops the test here on failure, since clearing the invalid state proves nothing unless that
    // state was reached.
    ASSERT_TRUE(partes.Invalida());
    partes.DefinirData(QDate(2027, 1, 2));
    EXPECT_FALSE(partes.Invalida());
    EXPECT_EQ(partes.TextoSemEdicao(), QStringLiteral("02/01/2027"));
}

struct TCasoPasso {
    const char* Nome;
    QDate Inicial; // invalid: empty
    int Parte;
    int Sentido;
    QDate Esperada;
};

// Handed to Passo as today's date, so the results don't depend on the clock of the machine that
// runs the tests.
const QDate Hoje(2026, 3, 14);

class PassoDaData : public testing::TestWithParam<TCasoPasso> {};

TEST_P(PassoDaData, PelaParteAtual) {
    const TCasoPasso& c = GetParam();
    TDataEmPartes partes;
    // An invalid Inicial is not handed over; the picker simply stays as constructed, which is
    // empty.
    if (c.Inicial.isValid()) {
        partes.DefinirData(c.Inicial);
    }
    partes.Iniciar();
    partes.IrParaParte(c.Parte);
    partes.Passo(c.Sentido, Hoje);
    // Checked without a Confirmar in between: a step takes effect at once, in the date and in the
    // edited text alike.
    EXPECT_EQ(partes.Data(), c.Esperada);
    EXPECT_EQ(partes.TextoEmEdicao(), c.Esperada.toString(QStringLiteral("dd/MM/yyyy")));
    // Stepping keeps the current part, so repeated presses go on changing the same one even when
    // the date rolls into another month.
    EXPECT_EQ(partes.ParteAtual(), c.Parte);
}

// A step from an empty picker lands on today in either direction, not one day beside it. Unlike
// typing, a month or year step moves to the month's last day when the day doesn't exist there:
// 31/01/2026 plus one month gives 28/02/2026. At the ends of the range the date stays put:
// 01/10/1752 minus one year is unchanged.
INSTANTIATE_TEST_SUITE_P(
    Casos, PassoDaData,
    testing::Values(
        TCasoPasso{"VazioParaCimaEHoje", QDate(), 0, +1, Hoje},
        TCasoPasso{"VazioParaBaixoEHoje", QDate(), 2, -1, Hoje},
        TCasoPasso{"DiaViraOMes", QDate(2026, 1, 31), 0, +1, QDate(2026, 2, 1)},
        TCasoPasso{"DiaParaTras", QDate(2026, 3, 1), 0, -1, QDate(2026, 2, 28)},
        TCasoPasso{"MesAteOFimDoMes", QDate(2026, 1, 31), 1, +1, QDate(2026, 2, 28)},
        TCasoPasso{"AnoBissexto", QDate(2024, 2, 29), 2, +1, QDate(2025, 2, 28)},
        TCasoPasso{"NaoPassaDoUltimoDia", QDate(9999, 12, 31), 0, +1, QDate(9999, 12, 31)},
        TCasoPasso{"NaoPassaDoPrimeiroDia", QDate(1752, 10, 1), 2, -1, QDate(1752, 10, 1)}),
    NomeDoCaso());

TEST(DataEmPartes, PassoSobreOQueNaoEDataPoeHoje) {
    TDataEmPartes partes;
    partes.Iniciar();
    Digitar(partes, QStringLiteral("15/13"));
    partes.Passo(+1, Hoje);
    EXPECT_EQ(partes.Data(), Hoje);
    EXPECT_FALSE(partes.Invalida());
    // The parts typed are taken first, and the date steps from there by the
    // part then current: the month, after a whole day.
    partes.IrParaParte(0);
    Digitar(partes, QStringLiteral("20"));
    // The 20 makes the parts 20/03/2026 and moves on to the month, so the step back gives
    // 20/02/2026. Had the day stayed current, it would give 19/03/2026.
    partes.Passo(-1, Hoje);
    EXPECT_EQ(partes.Data(), QDate(2026, 2, 20));
}

// As with typed dates, an invalid Esperada with a null Invalida means that the picker ends up
// empty.
struct TCasoColado {
    const char* Nome;
    const char* Texto;
    QDate Esperada;
    const char* Invalida = nullptr;
};

class DataColada : public testing::TestWithParam<TCasoColado> {};

TEST_P(DataColada, LidaDeUmaVez) {
    const TCasoColado& c = GetParam();
    TDataEmPartes partes;
    // A date is held before the paste so that the cases without one prove that it is replaced,
    // even by an empty text.
    partes.DefinirData(QDate(2020, 1, 1));
    partes.Iniciar();
    partes.LerTexto(QString::fromUtf8(c.Texto));
    // An invalid Esperada has to become an empty optional first: an optional that holds an invalid
    // date is not equal to an empty one.
    EXPECT_EQ(partes.Data(), c.Esperada.isValid() ? std::optional(c.Esperada) : std::nullopt);
    EXPECT_EQ(partes.Invalida(), c.Invalida != nullptr);
    if (c.Invalida != nullptr) {
        EXPECT_EQ(partes.TextoSemEdicao(), QString::fromUtf8(c.Invalida));
    }
}

// Pasting treats surplus digits differently from typing. The time in "25/12/2026 10:30" is
// ignored, and the ninth digit of "123456789" is dropped, leaving 12/34/5678, whereas a typed
// fifth year digit starts the year again. A blank inside a part is skipped, so "1_" reads as month
// 1.
INSTANTIATE_TEST_SUITE_P(
    Casos, DataColada,
    testing::Values(TCasoColado{"ComBarras", "25/12/2026", QDate(2026, 12, 25)},
                    TCasoColado{"OitoDigitos", "25122026", QDate(2026, 12, 25)},
                    TCasoColado{"SeisDigitos", "251226", QDate(2026, 12, 25)},
                    TCasoColado{"NoMeioDeUmaFrase", "vence em 2.3.2027!", QDate(2027, 3, 2)},
                    TCasoColado{"ComAHora", "25/12/2026 10:30", QDate(2026, 12, 25)},
                    // the picker's own blanks, as a cut leaves them
                    TCasoColado{"ComTracosBaixos", "25/1_/2026", QDate(2026, 1, 25)},
                    TCasoColado{"SoTracosBaixos", "__/__/____", QDate()},
                    TCasoColado{"Vazio", "", QDate()},
                    TCasoColado{"SemAno", "25/12", QDate(), "25/12/____"},
                    TCasoColado{"DiaQueOMesNaoTem", "31.04.2027", QDate(), "31/04/2027"},
                    TCasoColado{"PartesLongas", "123456789", QDate(), "12/34/5678"}),
    NomeDoCaso());

struct TCasoFormato {
    const char* Nome;
    const char* Formato;
    const char* Digitado;
    const char* Mostrado;
    int InicioDoMes;
};

class FormatoDoSistema : public testing::TestWithParam<TCasoFormato> {};

// The cases share one date, whose "12" occurs only in the month. Finding it in the shown text
// therefore gives the month's position whatever the order of the parts.
TEST_P(FormatoDoSistema, DaAOrdemEOSeparador) {
    const TCasoFormato& c = GetParam();
    const TDataEmPartes partes =
        DigitadoETomado(QString::fromUtf8(c.Digitado), QString::fromUtf8(c.Formato));
    EXPECT_EQ(partes.Data(), QDate(2026, 12, 25));
    EXPECT_EQ(partes.TextoSemEdicao(), QString::fromUtf8(c.Mostrado));
    const int mes = partes.TextoSemEdicao().indexOf(QStringLiteral("12"));
    EXPECT_EQ(mes, c.InicioDoMes);
    // The part index follows the format's order, not a fixed meaning: the month is part 0 in
    // "M/d/yy" and part 1 in "dd/MM/yyyy".
    const int parteDoMes = partes.ParteNaPosicao(mes);
    EXPECT_EQ(partes.InicioDaParte(parteDoMes), c.InicioDoMes);
    // The width stays 2 even where the format has a single "M", just as "yy" is shown with four
    // digits.
    EXPECT_EQ(partes.LarguraDaParte(parteDoMes), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormatoDoSistema,
    testing::Values(TCasoFormato{"Brasil", "dd/MM/yyyy", "25122026", "25/12/2026", 3},
                    TCasoFormato{"EstadosUnidos", "M/d/yy", "12/25/26", "12/25/2026", 0},
                    TCasoFormato{"Iso", "yyyy-MM-dd", "2026-12-25", "2026-12-25", 5},
                    TCasoFormato{"Alemanha", "dd.MM.yy", "25.12.26", "25.12.2026", 3},
                    // a format without the three parts: Brazil's order and "/"
                    TCasoFormato{"SemAsTresPartes", "yyyy", "25/12/2026", "25/12/2026", 3}),
    NomeDoCaso());

// No Iniciar is called: the position queries depend on the layout of the parts, not on an open
// edit or a date.
TEST(DataEmPartes, CliqueEscolheAParteSobOCursor) {
    const TDataEmPartes partes;
    // "dd/MM/yyyy": a caret after the separator is in the next part.
    const int esperada[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2};
    for (int posicao = 0; posicao <= 10; ++posicao) {
        EXPECT_EQ(partes.ParteNaPosicao(posicao), esperada[posicao]) << "posição " << posicao;
    }
    EXPECT_EQ(partes.InicioDaParte(2), 6);
    EXPECT_EQ(partes.LarguraDaParte(2), 4);
}

TEST(DataEmPartes, DataDoProgramaFicaNaFaixa) {
    TDataEmPartes partes;
    partes.DefinirData(QDate(1500, 1, 1));
    // A date set by the program is moved to the start of the range, as a typed one is, instead of
    // being refused or marked.
    EXPECT_EQ(partes.Data(), TDataEmPartes::DataMinima());
    partes.DefinirData(std::nullopt);
    EXPECT_FALSE(partes.Data());
    EXPECT_EQ(partes.TextoSemEdicao(), QStringLiteral("NULL"));
}

} // namespace
