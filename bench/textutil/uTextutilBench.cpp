// Amount in words and CPF/CNPJ validity, as the window and the note call them.

#include "platform/core/uAscii.h"
#include "textutil/uDocumentos.h"
#include "textutil/uExtenso.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// A mix of small, large, round and ragged amounts, in ten-thousandths.
constexpr std::array<int64_t, 12> Valores = {
    100,                   // 0,01
    15'000,                // 1,50
    30'000,                // 3,00
    123'000,               // 12,30
    15'000'000,            // 1.500,00
    11'000'000,            // 1.100,00
    10'000'000'000,        // 1.000.000,00
    25'000'005'000,        // 2.500.000,50
    12'345'678'900,        // 1.234.567,89
    50'000'000'000'000,    // 5.000.000.000,00
    9'999'999'999'999'900, // the limit
    9'999'999'999'999'901, // beyond it
};

// One iteration converts one amount and the index wraps round the table, so the time is an average
// over the mix, including the cheap value beyond the limit.
void BM_ExtensoMoeda(benchmark::State& estado) {
    size_t i = 0;
    for (auto _ : estado) {
        std::string r = ExtensoMoeda("Real", "Reais", Valores[i]);
        // Keeps the otherwise unused result alive, so the compiler can't drop the work being
        // timed.
        benchmark::DoNotOptimize(r);
        i = (i + 1) % Valores.size();
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_ExtensoMoeda);

// The floor under ExtensoMoeda: the words of 0..999 from a table, written into
// one buffer for a currency whose names are plain ASCII words. None of its
// general rules (a name in any encoding, holding commas, ending in blanks) is
// here; on the amounts above it gives the same words.
class TPisoDoExtenso {
public:
    TPisoDoExtenso() {
        constexpr std::array<std::string_view, 10> unidades = {
            "", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"};
        constexpr std::array<std::string_view, 10> dezMais = {
            "dez",    "onze",      "doze",      "treze",   "quatorze",
            "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
        constexpr std::array<std::string_view, 10> dezenas = {
            "",          "",         "vinte",   "trinta",  "quarenta",
            "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
        constexpr std::array<std::string_view, 10> centenas = {
            "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
            "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};
        // Entry 0 stays empty. Each other entry joins up to three parts: 342 gives "trezentos e
        // quarenta e dois", while 115 takes "quinze" from dezMais and leaves the units part empty,
        // giving "cento e quinze".
        for (size_t n = 1; n < palavras_.size(); ++n) {
            const size_t dezena = n / 10 % 10;
            const size_t unidade = n % 10;
            for (const std::string_view parte :
                 {centenas[n / 100], dezena == 1 ? dezMais[unidade] : dezenas[dezena],
                  dezena == 1 ? std::string_view() : unidades[unidade]}) {
                if (!palavras_[n].empty() && !parte.empty()) {
                    palavras_[n] += " e ";
                }
                palavras_[n] += parte;
            }
        }
        // The loop wrote "cento", which is right only before tens or units. The capital stays even
        // in mid-sentence: 1.100,00 gives "Um mil e Cem Reais".
        palavras_[100] = "Cem";
    }

    // Expects an amount that is not negative, because its groups become table indexes. Zero gives
    // an empty string.
    std::string operator()(int64_t dezMilesimos) const {
        if (dezMilesimos > 9'999'999'999'999'900) {
            return "Valor muito extenso";
        }
        // Rounds half a centavo up: 15'049 gives 150 centavos and 15'050 gives 151.
        const int64_t centavosTotais = (dezMilesimos + 50) / 100;
        const int64_t inteiro = centavosTotais / 100;
        const int64_t centavos = centavosTotais % 100;
        // Billions, millions, thousands and units. The first needs no % 1000, since the limit
        // above keeps it at 999 or less, within the table.
        const int64_t grupos[] = {inteiro / 1'000'000'000, inteiro / 1'000'000 % 1000,
                                  inteiro / 1000 % 1000, inteiro % 1000};
        constexpr std::string_view singulares[] = {" bilhão", " milhão", " mil", ""};
        constexpr std::string_view plurais[] = {" bilhões", " milhões", " mil", ""};
        int ultimo = 3;
        // Finds the last group that is not zero; with no whole part it ends at -1 and the loop
        // below writes nothing.
        while (ultimo >= 0 && grupos[ultimo] == 0) {
            --ultimo;
        }
        std::string r;
        r.reserve(256);
        for (int g = 0; g <= ultimo; ++g) {
            if (grupos[g] != 0) {
                if (!r.empty()) {
                    // Only the last group takes " e ", and only when no centavos follow: 1.500,00
                    // gives "Um mil e quinhentos", but 1.234.567,89 keeps commas between its
                    // groups.
                    r += g == ultimo && centavos == 0 ? " e " : ", ";
                }
                r += palavras_[static_cast<size_t>(grupos[g])];
                r += grupos[g] == 1 ? singulares[g] : plurais[g];
            }
        }
        if (inteiro != 0) {
            // Whole millions take "de": 1.000.000,00 ends in "milhão de Reais", while 2.500.000,50
            // ends in plain "Reais".
            r += inteiro % 1'000'000 == 0 ? " de Reais" : dezMilesimos < 20000 ? " Real" : " Reais";
        }
        if (centavos != 0) {
            // Below one Real nothing comes before the centavos, so 0,01 gives just "Um centavo".
            if (!r.empty()) {
                r += " e ";
            }
            r += palavras_[static_cast<size_t>(centavos)];
            r += centavos == 1 ? " centavo" : " centavos";
        }
        if (!r.empty()) {
            // Changing one byte is enough, as every table entry used here starts with an ASCII
            // letter.
            r[0] = MaiusculaAscii(r[0]);
        }
        return r;
    }

private:
    // Indexed directly by the number, 0 to 999.
    std::array<std::string, 1000> palavras_;
};

void BM_ExtensoPiso(benchmark::State& estado) {
    // Built before the timed loop, so filling the table is not measured.
    const TPisoDoExtenso piso;
    for (const int64_t valor : Valores) {
        // Compares every amount before timing, so a floor that writes different words reports an
        // error instead of a time.
        if (piso(valor) != ExtensoMoeda("Real", "Reais", valor)) {
            estado.SkipWithError("the floor writes other words than ExtensoMoeda");
            return;
        }
    }
    size_t i = 0;
    for (auto _ : estado) {
        std::string r = piso(Valores[i]);
        benchmark::DoNotOptimize(r);
        i = (i + 1) % Valores.size();
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_ExtensoPiso);

// Valid and invalid numbers, bare and masked, CPF and CNPJ, numeric and alphanumeric.
const std::array<std::string, 12> Documentos = {
    "111.444.777-35", "11144477735",       "11.222.333/0001-81", "11222333000181", "111.444.777-36",
    "11111111111",    "11.222.333/000181", "11.222.333/0000-09", "12.345",         "",
};

// The strings already exist when the loop starts, so only the check is timed, averaged over valid,
// invalid and empty input.
void BM_CpfCnpjValido(benchmark::State& estado) {
    size_t i = 0;
    for (auto _ : estado) {
        bool r = CpfCnpjValido(Documentos[i]);
        benchmark::DoNotOptimize(r);
        i = (i + 1) % Documentos.size();
    }
    estado.SetItemsProcessed(estado.iterations());
}
BENCHMARK(BM_CpfCnpjValido);

} // namespace

// Defines main, so it must stay outside the unnamed namespace.
BENCHMARK_MAIN();
