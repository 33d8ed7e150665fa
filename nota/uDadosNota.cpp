#include "nota/uDadosNota.h"

#include "platform/core/uRegional.h"
#include "textutil/uValor.h"

std::string TextoPromessa(const std::optional<QDate>& vencimento) {
    // A missing date leaves lines of about the width of the day, month and year to write on.
    const std::string data = vencimento
                                 ? FormatarData(*vencimento, "\"Em\" dd \"de\" mmmm \"de\" yyyy")
                                 : std::string("Em __ de _________ de ____");
    return data + " pagarei por esta única via de NOTA PROMISSÓRIA a";
}

std::string TextoValor(const TDadosNota& dados) {
    return TextoCentavos(dados.Centavos);
}

std::string TextoValorExtenso(const TDadosNota& dados) {
    return TextoValorExtenso(dados.Centavos, dados.MoedaSingular, dados.MoedaPlural);
}

std::string TextoValorExtenso(int64_t centavos, const std::string& moedaSingular,
                              const std::string& moedaPlural) {
    return ExtensoCentavos(centavos, moedaSingular, moedaPlural) + "***";
}
