// Prints receipts of payments on the sample note to a PDF file, through the
// same print job as the program, two to an A4 page, in Portuguese.
// Usage:
//     recibo_exemplo <file.pdf> [total|parcial|quitacao|parcela|encargos|dispensa|segundavia ...]
// With no choice, the receipt of a partial payment and that of an installment.
// "segundavia" is the settling payment's receipt printed again on 05/01/2027,
// after the partial payment before it was reversed; "encargos" and "dispensa"
// are late payments, with charges paid and waived.
#include "nota/exemplo/uReciboExemplo.h"
#include "printing/exemplo/uProgramaExemplo.h"
#include "printing/uReciboImpressao.h"
#include "translations/uTraducoes.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const TProgramaExemplo programa(argc, argv, 8);
    if (!programa.Valido()) {
        return 2;
    }
    CarregarTraducoes();
    std::vector<TDadosRecibo> recibos;
    for (int i = 2; i < argc; ++i) {
        const std::string escolha = argv[i];
        if (escolha == "total") {
            recibos.push_back(ReciboExemplo());
        } else if (escolha == "parcial") {
            recibos.push_back(ReciboParcialExemplo());
        } else if (escolha == "quitacao") {
            recibos.push_back(ReciboQuitacaoExemplo());
        } else if (escolha == "parcela") {
            recibos.push_back(ReciboParcelaExemplo());
        } else if (escolha == "encargos") {
            recibos.push_back(ReciboComEncargosExemplo());
        } else if (escolha == "dispensa") {
            recibos.push_back(ReciboComDispensaExemplo());
        } else if (escolha == "segundavia") {
            TDadosRecibo copia = ReciboQuitacaoExemplo();
            copia.Reimpressao = TReimpressaoRecibo{QDate(2027, 1, 5), 50000};
            recibos.push_back(copia);
        } else {
            std::fprintf(stderr, "recibo desconhecido: %s\n", escolha.c_str());
            return 2;
        }
    }
    if (recibos.empty()) {
        recibos = {ReciboParcialExemplo(), ReciboParcelaExemplo()};
    }
    ImprimirRecibos(recibos);
    return 0;
}
