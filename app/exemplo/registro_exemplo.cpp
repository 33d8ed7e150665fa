// Writes a register of issued notes with a few sample notes, for the picture
// of the window "Notas emitidas" (scripts/captura-notas.sh): a shop's last
// weeks, with notes overdue, due soon, one on demand and a carnê, dated from
// today so the statuses are the same whenever it runs. With "encargos", every
// note printed with a fine of 2% and interest of 1% a month.
// Usage: registro_exemplo <quiravel.db> [encargos]
#include "platform/core/uRelogio.h"
#include "registro/uRegistroSqlite.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The fields that differ between the samples come in as arguments; the creditor and the place of
// payment are the same for each. With std::nullopt as vencimento the note has no due date.
TDadosNota Nota(const std::string& numero, const std::string& emitente,
                const std::string& documento, const std::string& endereco, int64_t centavos,
                const QDate& emissao, std::optional<QDate> vencimento) {
    TDadosNota nota;
    nota.Numero = numero;
    nota.DataEmissao = emissao;
    nota.DataVencimento = vencimento;
    // The amount is in whole centavos: 45000 is R$ 450,00.
    nota.Centavos = centavos;
    nota.CredorNome = "COMÉRCIO DE TECIDOS SÃO JOÃO LTDA";
    nota.CredorCpfCnpj = "11222333000181";
    nota.PracaPagamento = "SÃO PAULO - SP";
    nota.EmitenteNome = emitente;
    nota.EmitenteCpfCnpj = documento;
    nota.EmitenteEndereco = endereco;
    return nota;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const bool comEncargos = argc == 3 && std::string(argv[2]) == "encargos";
    if (argc != 2 && !comEncargos) {
        std::fprintf(stderr, "uso: registro_exemplo <quiravel.db> [encargos]\n");
        return 2;
    }
    const QDate hoje = Hoje();
    TRegistroSqlite registro(argv[1]);
    // Each job printed on its day, in the morning.
    auto imprimir = [&](int diasAtras, TTrabalhoImpresso trabalho) {
        const TRelogioFixo relogio(QDateTime(hoje.addDays(-diasAtras), QTime(9, 30)));
        if (comEncargos) {
            trabalho.Encargos = {200, 100};
        }
        registro.Registrar(trabalho);
    };
    const std::string impressora = "Escritório";
    try {
        imprimir(62, TrabalhoAvulso(Nota("1041", "MARIA APARECIDA DOS SANTOS", "52998224725",
                                         "RUA DAS ACÁCIAS, 120 - CENTRO", 45000, hoje.addDays(-62),
                                         hoje.addDays(-32)),
                                    impressora));
        imprimir(40, TrabalhoAvulso(Nota("1042", "JOÃO BATISTA FERREIRA", "11144477735",
                                         "AV. BRASIL, 1500 - JARDIM AMÉRICA", 128990,
                                         hoje.addDays(-40), hoje.addDays(-10)),
                                    impressora));
        std::vector<TDadosNota> carne;
        for (int k = 1; k <= 4; ++k) {
            carne.push_back(Nota("1043-" + std::to_string(k) + "/4", "ANA PAULA RIBEIRO",
                                 "39053344705", "RUA SÃO BENEDITO, 45 - VILA NOVA", 37500,
                                 hoje.addDays(-35), hoje.addDays(-35).addMonths(k)));
        }
        imprimir(35, TrabalhoCarne(carne, impressora));
        imprimir(12, TrabalhoAvulso(Nota("1044", "CONFECÇÕES BOA VISTA LTDA", "11444777000161",
                                         "RUA DO COMÉRCIO, 88 - CENTRO", 350000, hoje.addDays(-12),
                                         hoje.addDays(18)),
                                    impressora));
        imprimir(5, TrabalhoAvulso(Nota("1045", "JOSÉ CARLOS MENDES", "", "TRAVESSA DAS FLORES, 7",
                                        9990, hoje.addDays(-5), std::nullopt),
                                   impressora));
        imprimir(1, TrabalhoAvulso(Nota("1046", "MARIA APARECIDA DOS SANTOS", "52998224725",
                                        "RUA DAS ACÁCIAS, 120 - CENTRO", 62050, hoje.addDays(-1),
                                        hoje.addDays(29)),
                                   impressora));
    } catch (const ERegistro& erro) {
        std::fprintf(stderr, "%s\n", erro.what());
        return 1;
    }
    return 0;
}
