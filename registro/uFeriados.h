#pragma once
// Brazil's national calendar: the national holidays and the business days a
// due date moves to (a due date falling on a day without business is met on
// the next business day).
//
// The national holidays: 1 January, Good Friday, 21 April, 1 May, 7 September,
// 12 October, 2 November, 15 November, 20 November (from 2024, when it became
// one) and 25 December. Carnival and Corpus Christi are optional days, not
// holidays; state and city holidays are not counted.

#include <QDate>

// Easter Sunday of a year of the Gregorian calendar (1583 on).
QDate Pascoa(int ano);
// Good Friday: two days before Easter.
QDate SextaFeiraSanta(int ano);
// Whether the day is a national holiday.
bool FeriadoNacional(const QDate& dia);
// Whether the day is a business day: not Saturday, Sunday or a national holiday.
bool DiaUtil(const QDate& dia);
// The day itself when it is a business day, else the first business day after it.
QDate ProximoDiaUtil(const QDate& dia);
