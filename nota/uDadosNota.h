#pragma once
// The promissory note as data: what one note says, read from the window's
// fields once, when a print command hands the note over. The layout on paper
// is printing/uNota's.

#include <QDate>

#include <cstdint>
#include <optional>
#include <string>

struct TDadosNota {
    std::string Numero;
    std::optional<QDate> DataEmissao;    // empty: printed blank, to be filled in by hand
    std::optional<QDate> DataVencimento; // empty: printed blank, to be filled in by hand
    int64_t Centavos = 0;                // the amount, in whole centavos
    // Texts are UTF-8, as typed; the note puts them in capitals and formats them.
    std::string CredorNome;
    std::string CredorCpfCnpj;
    std::string PracaPagamento;
    std::string EmitenteNome;
    std::string EmitenteCpfCnpj;
    std::string EmitenteEndereco;
    std::string MoedaSingular = "Real";
    std::string MoedaPlural = "Reais";
    // A word stamped on the note besides its data, where it covers nothing of
    // it (MarcaSegundaVia on a copy printed again); empty: none.
    std::string Marca;
    // The line of the late charges the note carries, the terms it was printed
    // with ("Após o vencimento: multa de 2% e juros de mora de 1% ao mês."),
    // printed where it covers nothing of the note; empty: none.
    std::string Clausula;
};

// The mark of a note printed again from the register.
inline constexpr const char* MarcaSegundaVia = "2ª VIA";

// Whether the note is a copy printed again: it bears MarcaSegundaVia.
bool SegundaVia(const TDadosNota& dados);

// Texts of the note, with the process's regional settings.

// "Em 14 de dezembro de 2026 pagarei por esta única via de NOTA PROMISSÓRIA a",
// with lines to write the date on by hand when there is none.
std::string TextoPromessa(const std::optional<QDate>& vencimento);
// The same sentence on a copy, which is not the note's only one: "Em 14 de
// dezembro de 2026 pagarei pela NOTA PROMISSÓRIA emitida em 01/12/2026, de que
// esta é a 2ª via, a", with lines for each date there is none of.
std::string TextoPromessaSegundaVia(const std::optional<QDate>& vencimento,
                                    const std::optional<QDate>& emissao);
// The sentence the note prints: the copy's on a copy (SegundaVia), else the original's.
std::string TextoPromessa(const TDadosNota& dados);
// The amount in figures: "1.500,00".
std::string TextoValor(const TDadosNota& dados);
// The amount in words, in capitals, closed by "***".
std::string TextoValorExtenso(const TDadosNota& dados);
std::string TextoValorExtenso(int64_t centavos, const std::string& moedaSingular,
                              const std::string& moedaPlural);
