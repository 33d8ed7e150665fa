/*
 * Works out the national holidays from a fixed list and the date of Easter, and steps forward day
 * by day to the next business day.
 */
#include "registro/uFeriados.h"

QDate Pascoa(int ano) {
    // The anonymous Gregorian computus (Meeus, Jones, Butcher).
    const int a = ano % 19;
    const int b = ano / 100;
    const int c = ano % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // For 2024, h is 4, l is 5 and m is 0, so the sum is 123: month 123 / 31 = 3 and day 123 % 31
    // + 1 = 31, that is, 31 March.
    const int mes = (h + l - 7 * m + 114) / 31;
    const int dia = (h + l - 7 * m + 114) % 31 + 1;
    return {ano, mes, dia};
}

QDate SextaFeiraSanta(int ano) {
    return Pascoa(ano).addDays(-2);
}

bool FeriadoNacional(const QDate& dia) {
    if (!dia.isValid()) {
        return false;
    }
    struct TFixo {
        int Mes;
        int Dia;
        int DesdeAno; // the first year it was a national holiday here
    };
    static constexpr TFixo kFixos[] = {
        {1, 1, 0},  {4, 21, 0},  {5, 1, 0},      {9, 7, 0},   {10, 12, 0},
        {11, 2, 0}, {11, 15, 0}, {11, 20, 2024}, {12, 25, 0},
    };
    for (const TFixo& fixo : kFixos) {
        if (dia.month() == fixo.Mes && dia.day() == fixo.Dia && dia.year() >= fixo.DesdeAno) {
            return true;
        }
    }
    return dia == SextaFeiraSanta(dia.year());
}

bool DiaUtil(const QDate& dia) {
    const int semana = dia.dayOfWeek();
    return semana != Qt::Saturday && semana != Qt::Sunday && !FeriadoNacional(dia);
}

QDate ProximoDiaUtil(const QDate& dia) {
    QDate util = dia;
    while (util.isValid() && !DiaUtil(util)) {
        // Good Friday, 29 March 2024, moves past Saturday and Easter Sunday to Monday, 1 April. An
        // invalid day ends the loop and comes back as it is.
        util = util.addDays(1);
    }
    return util;
}
