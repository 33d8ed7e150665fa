#include "nota/uDadosNota.h"

#include "platform/core/uRegional.h"
#include "textutil/uValor.h"

namespace {

// "Em 14 de dezembro de 2026"; a missing date leaves lines of about the width
// of the day, month and year to write on.
std::string EmVencimento(const std::optional<QDate>& vencimento) {
    return vencimento ? FormatarData(*vencimento, "\"Em\" dd \"de\" mmmm \"de\" yyyy")
                      : std::string("Em __ de _________ de ____");
}

} // namespace

bool SegundaVia(const TDadosNota& dados) {
    return dados.Marca == MarcaSegundaVia;
}

std::string TextoPromessa(const std::optional<QDate>& vencimento) {
    return EmVencimento(vencimento) + " pagarei por esta única via de NOTA PROMISSÓRIA a";
}

std::string TextoPromessaSegundaVia(const std::optional<QDate>& vencimento,
                                    const std::optional<QDate>& emissao) {
    // The copy promises nothing of its own: it names the note it repeats.
    const std::string emitida = emissao ? DataCurta(*emissao) : std::string("__/__/____");
    return EmVencimento(vencimento) + " pagarei pela NOTA PROMISSÓRIA emitida em " + emitida +
           ", de que esta é a 2ª via, a";
}

std::string TextoPromessa(const TDadosNota& dados) {
    return SegundaVia(dados) ? TextoPromessaSegundaVia(dados.DataVencimento, dados.DataEmissao)
                             : TextoPromessa(dados.DataVencimento);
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
