#include "registro/uRegistro.h"

#include "platform/core/uArquivoIni.h"
#include "platform/core/uRelogio.h"
#include "registro/uArquivoNovo.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <filesystem>

TTabelaRecursos& RecursosRegistro() {
    static TTabelaRecursos tabela(
        "uregistro",
        {
            {"serroabrirregistro", "Unable to open the register of notes \"%1\""},
            {"serrolerregistro", "Unable to read the register of notes \"%1\""},
            {"serrogravarregistro", "Unable to write to the register of notes \"%1\""},
            {"serrocopiarregistro", "Unable to make the backup \"%1\""},
            {"serrorestaurarcopia", "Unable to restore the backup \"%1\""},
            {"serroexportar", "Unable to export to \"%1\""},
            {"smotivoemuso", "another copy of the program, or another program, kept it busy "
                             "for too long"},
            {"smotivodanificado", "the file is damaged and was left as it is"},
            {"smotivonaoregistro", "the file is not a register of notes of this program, or it "
                                   "is damaged; it was left as it is"},
            {"smotivoversaonova", "a newer version of the program wrote it; it was left as it is"},
            {"smotivoerrodisco", "the disk could not be read or written"},
            {"smotivonotainexistente", "the register has no such note"},
            {"smotivomesmoarquivo", "it is the register itself"},
            {"smotivoregistrovazio", "no note has been recorded yet"},
            {"snotanaoregistrada", "The note was printed but not recorded among the issued notes."},
            {"snotasnaoregistradas",
             "The %1 notes were printed but not recorded among the issued notes."},
            {"semaberto", "Outstanding"},
            {"svencida", "Overdue"},
            {"scolunanumero", "Number"},
            {"scolunaparcela", "Installment"},
            {"scolunaemitente", "Issuer"},
            {"scolunacpfcnpj", "Issuer's tax ID"},
            {"scolunaendereco", "Issuer's address"},
            {"scolunaemissao", "Issue date"},
            {"scolunavencimento", "Due date"},
            {"scolunavalor", "Amount"},
            {"scolunaextenso", "Amount in words"},
            {"scolunasituacao", "Status"},
            {"scolunacredor", "Creditor"},
            {"scolunacredorcpfcnpj", "Creditor's tax ID"},
            {"scolunapraca", "Place of payment"},
            {"scolunaimpressaem", "Printed on"},
            {"scolunaimpressora", "Printer or file"},
            {"scolunasegundasvias", "Second copies"},
            // "%1 of %2": an installment's place in its carnê, as the CSV writes it.
            {"sparcelade", "%1 of %2"},
        });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosRegistro);

constexpr TRecursoTexto sParcelaDe{RecursosRegistro, "sparcelade"};

} // namespace

std::string MensagemRegistro(const TRecursoTexto& passo, const std::string& caminho,
                             const TRecursoTexto* motivo) {
    QString mensagem =
        passo.TextoQt().arg(QDir::toNativeSeparators(QString::fromStdString(caminho)));
    if (motivo != nullptr) {
        mensagem += QStringLiteral(": ") + motivo->TextoQt();
    }
    return mensagem.toStdString();
}

TSituacao SituacaoNota(const TNotaRegistrada& nota, const QDate& hoje) {
    const std::optional<QDate>& vencimento = nota.Dados.DataVencimento;
    return vencimento && *vencimento < hoje ? TSituacao::Vencida : TSituacao::EmAberto;
}

std::string TextoSituacao(TSituacao situacao) {
    return situacao == TSituacao::Vencida ? sVencida.Texto() : sEmAberto.Texto();
}

TTrabalhoImpresso TrabalhoAvulso(const TDadosNota& nota, const std::string& impressora) {
    return {{{nota, 0, 0}}, impressora};
}

TTrabalhoImpresso TrabalhoCarne(const std::vector<TDadosNota>& parcelas,
                                const std::string& impressora,
                                const std::function<bool(int k)>& impressa) {
    TTrabalhoImpresso trabalho{{}, impressora};
    const int n = static_cast<int>(parcelas.size());
    for (int k = 1; k <= n; ++k) {
        if (!impressa || impressa(k)) {
            trabalho.Notas.push_back({parcelas[static_cast<std::size_t>(k - 1)], k, n});
        }
    }
    return trabalho;
}

std::string CaminhoRegistro(const std::string& caminhoIni) {
    return std::filesystem::path(caminhoIni).replace_filename("quiravel.db").string();
}

namespace {

// A text field: always between quotes, a quote doubled, so that a spreadsheet
// told to read quoted fields as text keeps it as typed ("0012", "2/12").
void CampoTexto(std::string& linha, const std::string& texto) {
    linha += '"';
    for (const char c : texto) {
        if (c == '"') {
            linha += '"';
        }
        linha += c;
    }
    linha += '"';
}

void CampoLivre(std::string& linha, const std::string& texto) {
    linha += texto;
}

std::string DataCsv(const std::optional<QDate>& data) {
    return data ? data->toString(u"dd/MM/yyyy").toStdString() : std::string();
}

// 123456 -> "1234,56": no thousands mark, a comma before the centavos.
std::string ValorCsv(int64_t centavos) {
    const bool negativo = centavos < 0;
    const uint64_t absoluto =
        negativo ? uint64_t(0) - static_cast<uint64_t>(centavos) : static_cast<uint64_t>(centavos);
    std::string texto = std::to_string(absoluto / 100) + ',';
    const auto resto = static_cast<unsigned>(absoluto % 100);
    texto += static_cast<char>('0' + resto / 10);
    texto += static_cast<char>('0' + resto % 10);
    return negativo ? '-' + texto : texto;
}

} // namespace

std::string TextoCsv(const std::vector<TNotaRegistrada>& notas, const QDate& hoje) {
    static constexpr std::string_view kFimLinha = "\r\n";
    std::string texto = "\xEF\xBB\xBF";
    const TRecursoTexto* const cabecalho[] = {
        &sColunaNumero,   &sColunaParcela,    &sColunaEmitente,   &sColunaCpfCnpj,
        &sColunaEndereco, &sColunaEmissao,    &sColunaVencimento, &sColunaValor,
        &sColunaExtenso,  &sColunaSituacao,   &sColunaCredor,     &sColunaCredorCpfCnpj,
        &sColunaPraca,    &sColunaImpressaEm, &sColunaImpressora, &sColunaSegundasVias,
    };
    for (const TRecursoTexto* coluna : cabecalho) {
        if (coluna != cabecalho[0]) {
            texto += ';';
        }
        CampoTexto(texto, coluna->Texto());
    }
    texto += kFimLinha;
    for (const TNotaRegistrada& nota : notas) {
        const TDadosNota& d = nota.Dados;
        std::string linha;
        const auto separar = [&] {
            linha += ';';
        };
        CampoTexto(linha, d.Numero);
        separar();
        CampoTexto(linha,
                   nota.Parcelas > 0
                       ? sParcelaDe.TextoQt().arg(nota.Parcela).arg(nota.Parcelas).toStdString()
                       : std::string());
        separar();
        CampoTexto(linha, d.EmitenteNome);
        separar();
        CampoTexto(linha, d.EmitenteCpfCnpj);
        separar();
        CampoTexto(linha, d.EmitenteEndereco);
        separar();
        CampoLivre(linha, DataCsv(d.DataEmissao));
        separar();
        CampoLivre(linha, DataCsv(d.DataVencimento));
        separar();
        CampoLivre(linha, ValorCsv(d.Centavos));
        separar();
        CampoTexto(linha, nota.ValorExtenso);
        separar();
        CampoTexto(linha, TextoSituacao(SituacaoNota(nota, hoje)));
        separar();
        CampoTexto(linha, d.CredorNome);
        separar();
        CampoTexto(linha, d.CredorCpfCnpj);
        separar();
        CampoTexto(linha, d.PracaPagamento);
        separar();
        CampoLivre(linha, nota.ImpressaEm.toString(u"dd/MM/yyyy HH:mm").toStdString());
        separar();
        CampoTexto(linha, nota.Impressora);
        separar();
        CampoLivre(linha, std::to_string(nota.SegundasVias));
        texto += linha;
        texto += kFimLinha;
    }
    return texto;
}

void ExportarCsv(TRegistro& registro, const TFiltroNotas& filtro, const std::string& caminho) {
    std::vector<TNotaRegistrada> notas;
    registro.ParaCada(filtro, [&](const TNotaRegistrada& nota) { notas.push_back(nota); });
    const std::string texto = TextoCsv(notas, Hoje());
    GravarArquivo(caminho, sErroExportar, [&](const std::string& novo) {
        QFile arquivo(QString::fromStdString(novo));
        const auto tamanho = static_cast<qint64>(texto.size());
        if (!arquivo.open(QIODevice::WriteOnly) ||
            arquivo.write(texto.data(), tamanho) != tamanho || !arquivo.flush()) {
            throw ERegistro(MensagemRegistro(sErroExportar, caminho, nullptr));
        }
    });
}

std::string TextoNaoRegistrado(const ERegistro& erro, int notas) {
    const std::string impressa = notas == 1
                                     ? sNotaNaoRegistrada.Texto()
                                     : sNotasNaoRegistradas.TextoQt().arg(notas).toStdString();
    return erro.what() + std::string(".\n\n") + impressa;
}
