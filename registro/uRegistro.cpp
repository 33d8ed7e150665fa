#include "registro/uRegistro.h"

#include "platform/core/uArquivoIni.h"
#include "platform/core/uCaminho.h"
#include "platform/core/uRelogio.h"
#include "registro/uArquivoNovo.h"
#include "textutil/uValor.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QUuid>

#include <algorithm>
#include <span>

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
            {"serrorestaurarnoregistro",
             "Unable to restore the backup \"%1\" over the register of notes \"%2\""},
            {"serroguardarregistro",
             "Unable to keep the register being replaced in \"%1\", so the backup was not "
             "restored"},
            {"smotivooutracopiaaberta",
             "another copy of the program has it open, on this computer or on another one "
             "that uses the same folder; close the other copies and try again"},
            {"smotivoobjetoalheio",
             "it holds %1, \"%2\", that this program does not make; it was left as it is"},
            {"smotivoobjetomudado",
             "it holds %1, \"%2\", that differs from the one this program makes; it was left "
             "as it is"},
            {"smotivoobjetofaltando",
             "it lacks %1, \"%2\", that this program makes; it was left as it is"},
            {"sobjetotabela", "a table"},
            {"sobjetoindice", "an index"},
            {"sobjetogatilho", "a trigger"},
            {"sobjetovisao", "a view"},
            {"smotivovaloralheio",
             "the table \"%1\" holds in its column \"%2\" a value that this program never "
             "writes there (a text longer than its field takes, or a value of another kind); "
             "it was left as it is"},
            {"smotivoreferenciaquebrada",
             "it has rows that refer to rows it does not have; it was left as it is"},
            {"smotivosomaserradas",
             "the totals it keeps do not add up to its notes and payments; it was left as it "
             "is"},
            {"snotamudou",
             "The note no. %1 of %2, R$ %3, as the list shows it, is no longer in the "
             "register: another copy of the program may have restored a backup meanwhile. "
             "Nothing was recorded; close the list of notes, open it again and choose the "
             "note once more."},
            {"spagamentomudou",
             "The payment no. %1 of R$ %2 on %3, as the list shows it, is no longer in the "
             "register: another copy of the program may have restored a backup meanwhile. "
             "Nothing was recorded; close the list of notes, open it again and choose the "
             "payment once more."},
            {"snotanaoregistrada", "The note was printed but not recorded among the issued notes."},
            {"snotasnaoregistradas",
             "The %1 notes were printed but not recorded among the issued notes."},
            {"semaberto", "Outstanding"},
            {"svencida", "Overdue"},
            {"spagaemparte", "Partly paid"},
            {"spaga", "Paid"},
            {"spagamentosemnota", "The note is not in the register."},
            {"spagamentonaopositivo", "The amount paid must be greater than zero."},
            {"spagamentonotapaga", "The note is already paid; it has no open balance."},
            {"spagamentoacimadosaldo",
             "The amount paid, R$\u00A0%1, is greater than the note's open balance, R$\u00A0%2."},
            {"spagamentosemdata", "Enter the date of the payment."},
            {"spagamentoantesdaemissao",
             "The date of the payment, %1, is before the note's issue date, %2."},
            {"spagamentofuturo",
             "The date of the payment, %1, is after today: a receipt cannot bear a date "
             "to come."},
            {"spagamentoforadeordem",
             "The date of the payment, %1, is before that of the note's latest payment, %2: "
             "the receipts already printed state the balance left after each payment, in the "
             "order of their dates. Date it %2 or later, or first reverse the later payment."},
            {"sestornosemmotivo", "Enter the reason for the reversal."},
            {"sestornosempagamento", "The payment is not in the register."},
            {"sestornorepetido", "The payment was already reversed on %1."},
            {"scolunanumero", "Number"},
            {"scolunaparcela", "Installment"},
            {"scolunaemitente", "Issuer"},
            {"scolunacpfcnpj", "Issuer's tax ID"},
            {"scolunaendereco", "Issuer's address"},
            {"scolunaemissao", "Issue date"},
            {"scolunavencimento", "Due date"},
            {"scolunavalor", "Amount"},
            {"scolunaextenso", "Amount in words"},
            {"scolunapago", "Paid"},
            {"scolunasaldo", "Open balance"},
            {"scolunasituacao", "Status"},
            {"scolunacredor", "Creditor"},
            {"scolunacredorcpfcnpj", "Creditor's tax ID"},
            {"scolunapraca", "Place of payment"},
            {"scolunaimpressaem", "Printed on"},
            {"scolunaimpressora", "Printer or file"},
            {"scolunasegundasvias", "Second copies"},
            {"scolunarecibo", "Receipt"},
            {"scolunadatapagamento", "Date paid"},
            {"scolunanota", "Note number"},
            {"scolunavalorpago", "Amount paid"},
            {"scolunaobservacao", "Remark"},
            {"scolunaestornado", "Reversed"},
            {"scolunamotivoestorno", "Reason for the reversal"},
            {"scolunaestornadoem", "Reversed on"},
            {"ssim", "Yes"},
            {"snao", "No"},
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

TNotaMostrada NotaMostrada(const TNotaRegistrada& nota) {
    return {nota.Id, nota.Dados.Numero, nota.Dados.EmitenteNome, nota.Dados.Centavos};
}

bool MesmaNota(const TNotaRegistrada& registrada, const TNotaMostrada& mostrada) {
    return registrada.Id == mostrada.Id && registrada.Dados.Numero == mostrada.Numero &&
           registrada.Dados.EmitenteNome == mostrada.EmitenteNome &&
           registrada.Dados.Centavos == mostrada.Centavos;
}

TSituacao SituacaoNota(const TNotaRegistrada& nota, const QDate& hoje) {
    return Situacao(nota.Dados.Centavos, nota.Pago, nota.Dados.DataVencimento, hoje);
}

std::string TextoSituacao(TSituacao situacao) {
    switch (situacao) {
    case TSituacao::EmAberto:
        break;
    case TSituacao::Vencida:
        return sVencida.Texto();
    case TSituacao::PagaEmParte:
        return sPagaEmParte.Texto();
    case TSituacao::Paga:
        return sPaga.Texto();
    }
    return sEmAberto.Texto();
}

int DiasAtraso(const TNotaRegistrada& nota, const QDate& hoje) {
    return DiasAtraso(nota.Dados.Centavos, nota.Pago, nota.Dados.DataVencimento, hoje);
}

TFiltroNotas FiltroVencidas() {
    TFiltroNotas filtro;
    filtro.Situacao = TFiltroSituacao::Vencidas;
    filtro.Ordem = TColunaNotas::Vencimento;
    filtro.Decrescente = false;
    return filtro;
}

namespace {

// An amount as the window writes it, "1.234,56"; a date, "14/12/2026".
QString Valor(int64_t centavos) {
    return QString::fromStdString(TextoCentavos(centavos));
}
QString Data(const QDate& data) {
    return data.toString(u"dd/MM/yyyy");
}

} // namespace

std::optional<TRecusaPagamento> ConferirPagamento(const TNotaRegistrada& nota, int64_t centavos,
                                                  const QDate& data, const QDate& hoje,
                                                  const std::optional<QDate>& ultimoPagamento) {
    const auto recusa = [](TCampoPagamento campo, const QString& mensagem) {
        return std::optional<TRecusaPagamento>({campo, mensagem.toStdString()});
    };
    if (centavos <= 0) {
        return recusa(TCampoPagamento::Valor, sPagamentoNaoPositivo.TextoQt());
    }
    if (!data.isValid()) {
        return recusa(TCampoPagamento::Data, sPagamentoSemData.TextoQt());
    }
    if (data > hoje) {
        return recusa(TCampoPagamento::Data, sPagamentoFuturo.TextoQt().arg(Data(data)));
    }
    const std::optional<QDate>& emissao = nota.Dados.DataEmissao;
    if (emissao && data < *emissao) {
        return recusa(TCampoPagamento::Data,
                      sPagamentoAntesDaEmissao.TextoQt().arg(Data(data), Data(*emissao)));
    }
    if (nota.Saldo() <= 0) {
        return recusa(TCampoPagamento::Valor, sPagamentoNotaPaga.TextoQt());
    }
    if (centavos > nota.Saldo()) {
        return recusa(TCampoPagamento::Valor,
                      sPagamentoAcimaDoSaldo.TextoQt().arg(Valor(centavos), Valor(nota.Saldo())));
    }
    if (ultimoPagamento && data < *ultimoPagamento) {
        return recusa(TCampoPagamento::Data,
                      sPagamentoForaDeOrdem.TextoQt().arg(Data(data), Data(*ultimoPagamento)));
    }
    return std::nullopt;
}

std::optional<TRecusaPagamento> ConferirEstorno(const std::string& motivo) {
    if (QString::fromStdString(motivo).trimmed().isEmpty()) {
        return TRecusaPagamento{TCampoPagamento::Motivo, sEstornoSemMotivo.Texto()};
    }
    return std::nullopt;
}

std::string NovaChaveTrabalho() {
    return QUuid::createUuid().toString(QUuid::Id128).toStdString();
}

bool ChaveTrabalhoValida(std::string_view chave) {
    return chave.size() == 32 && std::all_of(chave.begin(), chave.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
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
    return CaminhoAoLado(caminhoIni, "quiravel.db");
}

namespace {

// What a spreadsheet reads as text whatever it is told on opening the file,
// and never runs: an apostrophe before the text, which Excel takes for the
// mark of a text cell and LibreOffice keeps as the cell's first letter.
constexpr char kMarcaTexto = '\'';

// A text a spreadsheet would run as a formula, a link or a command (or as one
// after a leading tab or carriage return, which some of them skip).
bool ComecaComoFormula(std::string_view texto) {
    return !texto.empty() &&
           std::string_view("=+-@\t\r").find(texto.front()) != std::string_view::npos;
}

// A text field: always between quotes, a quote doubled, so that a spreadsheet
// told to read quoted fields as text keeps it as typed ("0012", "2/12"); one
// that would start a formula marked as text, so that none runs it.
void CampoTexto(std::string& linha, const std::string& texto, bool marcado = false) {
    linha += '"';
    if (marcado || ComecaComoFormula(texto)) {
        linha += kMarcaTexto;
    }
    for (const char c : texto) {
        if (c == '"') {
            linha += '"';
        }
        linha += c;
    }
    linha += '"';
}

// A note's number or a CPF/CNPJ: marked as text whenever it is not empty, so
// that a spreadsheet told nothing keeps it as typed and never makes a number
// ("001" read as 1, a CNPJ in powers of ten) or a date ("1/2") of it.
void CampoIdentificador(std::string& linha, const std::string& texto) {
    CampoTexto(linha, texto, !texto.empty());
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

constexpr std::string_view kFimLinha = "\r\n";

// The byte-order mark and the header row.
void Cabecalho(std::string& texto, std::span<const TRecursoTexto* const> colunas) {
    texto += "\xEF\xBB\xBF";
    bool primeira = true;
    for (const TRecursoTexto* coluna : colunas) {
        if (!primeira) {
            texto += ';';
        }
        primeira = false;
        CampoTexto(texto, coluna->Texto());
    }
    texto += kFimLinha;
}

// Writes the text to the file, replaced only once written whole.
void GravarCsv(const std::string& texto, const std::string& caminho) {
    GravarArquivo(caminho, sErroExportar, [&](const std::string& novo) {
        QFile arquivo(QString::fromStdString(novo));
        const auto tamanho = static_cast<qint64>(texto.size());
        if (!arquivo.open(QIODevice::WriteOnly) ||
            arquivo.write(texto.data(), tamanho) != tamanho || !arquivo.flush()) {
            throw ERegistro(MensagemRegistro(sErroExportar, caminho, nullptr));
        }
    });
}

} // namespace

std::string TextoCsv(const std::vector<TNotaRegistrada>& notas, const QDate& hoje) {
    std::string texto;
    static const TRecursoTexto* const colunas[] = {
        &sColunaNumero,     &sColunaParcela,       &sColunaEmitente,   &sColunaCpfCnpj,
        &sColunaEndereco,   &sColunaEmissao,       &sColunaVencimento, &sColunaValor,
        &sColunaExtenso,    &sColunaPago,          &sColunaSaldo,      &sColunaSituacao,
        &sColunaCredor,     &sColunaCredorCpfCnpj, &sColunaPraca,      &sColunaImpressaEm,
        &sColunaImpressora, &sColunaSegundasVias,
    };
    Cabecalho(texto, colunas);
    for (const TNotaRegistrada& nota : notas) {
        const TDadosNota& d = nota.Dados;
        std::string linha;
        const auto separar = [&] {
            linha += ';';
        };
        CampoIdentificador(linha, d.Numero);
        separar();
        CampoTexto(linha,
                   nota.Parcelas > 0
                       ? sParcelaDe.TextoQt().arg(nota.Parcela).arg(nota.Parcelas).toStdString()
                       : std::string());
        separar();
        CampoTexto(linha, d.EmitenteNome);
        separar();
        CampoIdentificador(linha, d.EmitenteCpfCnpj);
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
        CampoLivre(linha, ValorCsv(nota.Pago));
        separar();
        CampoLivre(linha, ValorCsv(nota.Saldo()));
        separar();
        CampoTexto(linha, TextoSituacao(SituacaoNota(nota, hoje)));
        separar();
        CampoTexto(linha, d.CredorNome);
        separar();
        CampoIdentificador(linha, d.CredorCpfCnpj);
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
    GravarCsv(TextoCsv(notas, Hoje()), caminho);
}

std::string TextoCsvPagamentos(TRegistro& registro, const TFiltroPagamentos& filtro) {
    std::string texto;
    static const TRecursoTexto* const colunas[] = {
        &sColunaRecibo,        &sColunaDataPagamento, &sColunaNota,       &sColunaEmitente,
        &sColunaCpfCnpj,       &sColunaValorPago,     &sColunaObservacao, &sColunaEstornado,
        &sColunaMotivoEstorno, &sColunaEstornadoEm,
    };
    Cabecalho(texto, colunas);
    registro.ParaCadaPagamento(filtro, [&](const TPagamento& pagamento,
                                           const TNotaRegistrada& nota) {
        CampoLivre(texto, std::to_string(pagamento.Id));
        texto += ';';
        CampoLivre(texto, DataCsv(pagamento.Data));
        texto += ';';
        CampoIdentificador(texto, nota.Dados.Numero);
        texto += ';';
        CampoTexto(texto, nota.Dados.EmitenteNome);
        texto += ';';
        CampoIdentificador(texto, nota.Dados.EmitenteCpfCnpj);
        texto += ';';
        CampoLivre(texto, ValorCsv(pagamento.Centavos));
        texto += ';';
        CampoTexto(texto, pagamento.Observacao);
        texto += ';';
        CampoTexto(texto, pagamento.Estorno ? sSim.Texto() : sNao.Texto());
        texto += ';';
        CampoTexto(texto, pagamento.Estorno ? pagamento.Estorno->Motivo : std::string());
        texto += ';';
        CampoLivre(texto,
                   pagamento.Estorno
                       ? pagamento.Estorno->EstornadoEm.toString(u"dd/MM/yyyy HH:mm").toStdString()
                       : std::string());
        texto += kFimLinha;
    });
    return texto;
}

void ExportarPagamentosCsv(TRegistro& registro, const TFiltroPagamentos& filtro,
                           const std::string& caminho) {
    GravarCsv(TextoCsvPagamentos(registro, filtro), caminho);
}

std::string TextoNaoRegistrado(const ERegistro& erro, int notas) {
    const std::string impressa = notas == 1
                                     ? sNotaNaoRegistrada.Texto()
                                     : sNotasNaoRegistradas.TextoQt().arg(notas).toStdString();
    return erro.what() + std::string(".\n\n") + impressa;
}
