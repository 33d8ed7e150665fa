/*
 * Moves the two late charges between the ini file and TEncargos, in two layers. LerTextosEncargos
 * returns the raw texts without judging them, while CarregarEncargos passes them through Termo,
 * which turns a refused text into an EErro. SalvarEncargos goes the other way and compares texts
 * before it writes.
 */
#include "app/config/uConfigEncargos.h"

#include "platform/core/uArquivoIni.h"
#include "platform/core/uErros.h"

#include <QDir>
#include <QString>

TTabelaRecursos& RecursosConfigEncargos() {
    static TTabelaRecursos tabela(
        "uconfigencargos",
        {
            {"sencargorecusado",
             "The late charges in \"%1\" cannot be used. %2: %3. Correct them in "
             "Configuration…, in the window Issued notes."},
            {"simprimesemencargos",
             "This job prints without late charges, and its notes are kept without them."},
        });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosConfigEncargos);

const std::string kSecao(SecaoEncargos);
const std::string kMulta(ChaveMulta);
const std::string kJuros(ChaveJurosAoMes);

// Reads one term with the parser given in ler; an empty Erro is what marks success, so Valor is
// used only after that test.
int Termo(const std::string& caminhoIni, const std::string& chave, const std::string& texto,
          TLeituraEncargo (*ler)(std::string_view)) {
    const TLeituraEncargo leitura = ler(texto);
    if (!leitura.Erro.empty()) {
        // The three values go in one arg call, which replaces the markers together, so a "%2"
        // inside the path is not taken for a marker.
        throw EErro(sEncargoRecusado.TextoQt()
                        .arg(QDir::toNativeSeparators(QString::fromStdString(caminhoIni)),
                             QString::fromStdString(chave), QString::fromStdString(leitura.Erro))
                        .toStdString());
    }
    return leitura.Valor;
}

} // namespace

TTextosEncargos LerTextosEncargos(const std::string& caminhoIni) {
    const TArquivoIni ini(caminhoIni);
    return {ini.LerTexto(kSecao, kMulta), ini.LerTexto(kSecao, kJuros)};
}

TEncargos CarregarEncargos(const std::string& caminhoIni) {
    const TTextosEncargos textos = LerTextosEncargos(caminhoIni);
    // Braces evaluate from left to right: when both texts are refused, the error names Multa.
    return {Termo(caminhoIni, kMulta, textos.Multa, LerMulta),
            Termo(caminhoIni, kJuros, textos.JurosAoMes, LerJurosAoMes)};
}

void SalvarEncargos(const std::string& caminhoIni, const TEncargos& encargos) {
    TArquivoIni ini(caminhoIni);
    const std::string multa = TextoEncargo(encargos.Multa);
    const std::string juros = TextoEncargo(encargos.JurosAoMes);
    // LerTexto gives an empty text for an absent key and a blank one alike, so presence has to be
    // asked apart.
    const bool temMulta = ini.TemChave(kSecao, kMulta);
    const bool temJuros = ini.TemChave(kSecao, kJuros);
    if (!temMulta && !temJuros && encargos.Nenhum()) {
        return; // absent is zero already
    }
    // The texts are compared, not the values: a key typed by hand as "2" differs from "2,00" and
    // is rewritten in that form.
    if (temMulta && temJuros && ini.LerTexto(kSecao, kMulta) == multa &&
        ini.LerTexto(kSecao, kJuros) == juros) {
        return;
    }
    ini.EscreverTextos(kSecao, {{kMulta, multa}, {kJuros, juros}});
}
