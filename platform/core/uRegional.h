#pragma once
// The process's regional settings: read once at start from the system locale,
// replaceable in tests. Number and date texts for data are made here, never
// with the C library, whose locale follows the user's once Qt is running.

#include <array>
#include <string>

class QDate;
class QLocale;

struct TConfiguracaoRegional {
    std::string SeparadorDecimal = ","; // one character, UTF-8
    std::string SeparadorMilhar = ".";  // one character, UTF-8; may be empty
    std::string SeparadorData = "/";    // what "/" in a date pattern prints
    std::string FormatoDataCurta = "dd/mm/yyyy";
    std::array<std::string, 12> NomesMeses{}; // full month names, UTF-8

    bool operator==(const TConfiguracaoRegional&) const = default;
};

// A Brazilian system's settings: "," and ".", "dd/mm/yyyy", Portuguese month
// names. The process starts with them until LerRegionalDoSistema runs; tests and
// tools use them to be independent of the machine's locale.
TConfiguracaoRegional RegionalBrasileira();

const TConfiguracaoRegional& Regional();
// Answers the settings it replaces.
TConfiguracaoRegional DefinirRegional(TConfiguracaoRegional configuracao);
// The locale the program follows for the system's one: that locale, or
// Brazilian Portuguese where the system offers no regional settings (the C or
// POSIX locale, which is also what Qt reports when LANG and LC_* are unset).
QLocale LocalSeguido(const QLocale& sistema);
// LocalSeguido(QLocale::system()): the locale of the regional settings, of the
// date pickers and of their calendar.
QLocale LocalDoSistema();
// Separators, short date format and month names of a locale.
TConfiguracaoRegional RegionalDoLocal(const QLocale& local);
// Reads the process's settings from LocalDoSistema().
void LerRegionalDoSistema();
void DefinirFormatoDataCurta(const std::string& formato);

// Date pattern with the fields d, dd, m, mm, mmm, mmmm, yy, yyyy; "/" prints the
// date separator; text between double or single quotes is literal; any other
// character is copied.
std::string FormatarData(const QDate& data, const std::string& formato);
// The date in the short date format.
std::string DataCurta(const QDate& data);
