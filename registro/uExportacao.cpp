#include "registro/uExportacao.h"

#include "platform/core/uRelogio.h"
#include "registro/uArquivoNovo.h"

#include <QFile>
#include <QString>

#include <iterator>
#include <span>
#include <vector>

namespace {

constexpr TRecursoTexto sParcelaDe{RecursosRegistro, "sparcelade"};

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

// A column of an export: its title in the header row, and how a row's field
// is written; a row of T (with what else the row needs, A...) written by the
// same list that writes the header, so the two cannot drift apart.
template <typename... A> struct TCampoCsv {
    const TRecursoTexto* Titulo;
    void (*Escrever)(std::string& linha, const A&... dados);
};

// The byte-order mark and the header row.
template <typename... A>
void Cabecalho(std::string& texto, std::span<const TCampoCsv<A...>> campos) {
    texto += "\xEF\xBB\xBF";
    bool primeira = true;
    for (const TCampoCsv<A...>& campo : campos) {
        if (!primeira) {
            texto += ';';
        }
        primeira = false;
        CampoTexto(texto, campo.Titulo->Texto());
    }
    texto += kFimLinha;
}

// A row: each field as its column writes it.
template <typename... A>
void Linha(std::string& texto, std::span<const TCampoCsv<A...>> campos, const A&... dados) {
    bool primeira = true;
    for (const TCampoCsv<A...>& campo : campos) {
        if (!primeira) {
            texto += ';';
        }
        primeira = false;
        campo.Escrever(texto, dados...);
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

namespace {

std::string MomentoCsv(const QDateTime& momento) {
    return momento.toString(u"dd/MM/yyyy HH:mm").toStdString();
}

// The columns of the notes' export: the note and today (for its situation).
using TColunaCsvNota = TCampoCsv<TNotaRegistrada, QDate>;
// Short names, so that each column's writer fits on a line or two.
using N = TNotaRegistrada;
using D = QDate;
const TColunaCsvNota kCamposNota[] = {
    {&sColunaNumero,
     [](std::string& l, const N& n, const D&) {
         CampoIdentificador(l, n.Dados.Numero);
     }},
    {&sColunaParcela,
     [](std::string& l, const N& n, const D&) {
         CampoTexto(l, n.Parcelas > 0
                           ? sParcelaDe.TextoQt().arg(n.Parcela).arg(n.Parcelas).toStdString()
                           : std::string());
     }},
    {&sColunaEmitente,
     [](std::string& l, const N& n, const D&) {
         CampoTexto(l, n.Dados.EmitenteNome);
     }},
    {&sColunaCpfCnpj,
     [](std::string& l, const N& n, const D&) {
         CampoIdentificador(l, n.Dados.EmitenteCpfCnpj);
     }},
    {&sColunaEndereco,
     [](std::string& l, const N& n, const D&) {
         CampoTexto(l, n.Dados.EmitenteEndereco);
     }},
    {&sColunaEmissao,
     [](std::string& l, const N& n, const D&) {
         CampoLivre(l, DataCsv(n.Dados.DataEmissao));
     }},
    {&sColunaVencimento,
     [](std::string& l, const N& n, const D&) {
         CampoLivre(l, DataCsv(n.Dados.DataVencimento));
     }},
    {&sColunaValor,
     [](std::string& l, const N& n, const D&) {
         CampoLivre(l, ValorCsv(n.Dados.Centavos));
     }},
    {&sColunaExtenso,
     [](std::string& l, const N& n, const D&) {
         CampoTexto(l, n.ValorExtenso);
     }},
    {&sColunaPago,
     [](std::string& l, const N& n, const D&) {
         CampoLivre(l, ValorCsv(n.Pago));
     }},
    {&sColunaSaldo,
     [](std::string& l, const N& n, const D&) {
         CampoLivre(l, ValorCsv(n.Saldo()));
     }},
    {&sColunaSituacao,
     [](std::string& l, const N& n, const D& hoje) {
         CampoTexto(l, TextoSituacao(SituacaoNota(n, hoje)));
     }},
    {&sColunaCredor,
     [](std::string& l, const N& n, const D&) {
         CampoTexto(l, n.Dados.CredorNome);
     }},
    {&sColunaCredorCpfCnpj,
     [](std::string& l, const N& n, const D&) {
         CampoIdentificador(l, n.Dados.CredorCpfCnpj);
     }},
    {&sColunaPraca,
     [](std::string& l, const N& n, const D&) {
         CampoTexto(l, n.Dados.PracaPagamento);
     }},
    {&sColunaImpressaEm,
     [](std::string& l, const N& n, const D&) {
         CampoLivre(l, MomentoCsv(n.ImpressaEm));
     }},
    {&sColunaImpressora,
     [](std::string& l, const N& n, const D&) {
         CampoTexto(l, n.Impressora);
     }},
    {&sColunaSegundasVias,
     [](std::string& l, const N& n, const D&) {
         CampoLivre(l, std::to_string(n.SegundasVias));
     }},
};

// The notes' columns of late charges, after the others, in a register that
// holds notes with terms: the terms (percent, as the ini writes them), what
// it owes of charges today and with them.
const TColunaCsvNota kCamposEncargosNota[] = {
    {&sColunaMultaPercentual,
     [](std::string& l, const N& n, const D&) {
         CampoLivre(l, TextoEncargo(n.Encargos.Multa));
     }},
    {&sColunaJurosPercentual,
     [](std::string& l, const N& n, const D&) {
         CampoLivre(l, TextoEncargo(n.Encargos.JurosAoMes));
     }},
    {&sColunaEncargosDevidos,
     [](std::string& l, const N& n, const D&) {
         CampoLivre(l, ValorCsv(n.EncargosDevidos));
     }},
    {&sColunaValorAtualizado,
     [](std::string& l, const N& n, const D&) {
         CampoLivre(l, ValorCsv(n.ValorAtualizado()));
     }},
};

// The columns of the payments' export: the payment and its note.
using TColunaCsvPagamento = TCampoCsv<TPagamento, TNotaRegistrada>;
using P = TPagamento;
const TColunaCsvPagamento kCamposPagamento[] = {
    {&sColunaRecibo,
     [](std::string& l, const P& p, const N&) {
         CampoLivre(l, std::to_string(p.Id));
     }},
    {&sColunaDataPagamento,
     [](std::string& l, const P& p, const N&) {
         CampoLivre(l, DataCsv(p.Data));
     }},
    {&sColunaNota,
     [](std::string& l, const P&, const N& n) {
         CampoIdentificador(l, n.Dados.Numero);
     }},
    {&sColunaEmitente,
     [](std::string& l, const P&, const N& n) {
         CampoTexto(l, n.Dados.EmitenteNome);
     }},
    {&sColunaCpfCnpj,
     [](std::string& l, const P&, const N& n) {
         CampoIdentificador(l, n.Dados.EmitenteCpfCnpj);
     }},
    {&sColunaValorPago,
     [](std::string& l, const P& p, const N&) {
         CampoLivre(l, ValorCsv(p.Centavos));
     }},
    {&sColunaObservacao,
     [](std::string& l, const P& p, const N&) {
         CampoTexto(l, p.Observacao);
     }},
    {&sColunaEstornado,
     [](std::string& l, const P& p, const N&) {
         CampoTexto(l, p.Estorno ? sSim.Texto() : sNao.Texto());
     }},
    {&sColunaMotivoEstorno,
     [](std::string& l, const P& p, const N&) {
         CampoTexto(l, p.Estorno ? p.Estorno->Motivo : std::string());
     }},
    {&sColunaEstornadoEm,
     [](std::string& l, const P& p, const N&) {
         CampoLivre(l, p.Estorno ? MomentoCsv(p.Estorno->EstornadoEm) : std::string());
     }},
};

// The payments' columns of late charges, after the others: how the amount
// paid was split, and what of the charges was waived and why.
const TColunaCsvPagamento kCamposEncargosPagamento[] = {
    {&sColunaPrincipalPago,
     [](std::string& l, const P& p, const N&) {
         CampoLivre(l, ValorCsv(p.Principal()));
     }},
    {&sColunaMultaPaga,
     [](std::string& l, const P& p, const N&) {
         CampoLivre(l, ValorCsv(p.MultaPaga));
     }},
    {&sColunaJurosPagos,
     [](std::string& l, const P& p, const N&) {
         CampoLivre(l, ValorCsv(p.JurosPagos));
     }},
    {&sColunaDispensado,
     [](std::string& l, const P& p, const N&) {
         CampoLivre(l, ValorCsv(p.Dispensado));
     }},
    {&sColunaMotivoDispensa,
     [](std::string& l, const P& p, const N&) {
         CampoTexto(l, p.MotivoDispensa);
     }},
};

// The columns, with those of charges when the register holds notes with
// terms (a register without them exports as it always did).
template <typename C, std::size_t N1, std::size_t N2>
std::vector<C> Campos(const C (&base)[N1], const C (&encargos)[N2], bool comEncargos) {
    std::vector<C> campos(std::begin(base), std::end(base));
    if (comEncargos) {
        campos.insert(campos.end(), std::begin(encargos), std::end(encargos));
    }
    return campos;
}

} // namespace

std::string TextoCsv(const std::vector<TNotaRegistrada>& notas, const QDate& hoje,
                     bool comEncargos) {
    std::string texto;
    const std::vector<TColunaCsvNota> lista = Campos(kCamposNota, kCamposEncargosNota, comEncargos);
    const std::span<const TColunaCsvNota> campos(lista);
    Cabecalho(texto, campos);
    for (const TNotaRegistrada& nota : notas) {
        Linha(texto, campos, nota, hoje);
    }
    return texto;
}

void ExportarCsv(TRegistro& registro, const TFiltroNotas& filtro, const std::string& caminho) {
    std::vector<TNotaRegistrada> notas;
    registro.ParaCada(filtro, [&](const TNotaRegistrada& nota) { notas.push_back(nota); });
    GravarCsv(TextoCsv(notas, Hoje(), registro.ComEncargos()), caminho);
}

std::string TextoCsvPagamentos(TRegistro& registro, const TFiltroPagamentos& filtro) {
    std::string texto;
    const std::vector<TColunaCsvPagamento> lista =
        Campos(kCamposPagamento, kCamposEncargosPagamento, registro.ComEncargos());
    const std::span<const TColunaCsvPagamento> campos(lista);
    Cabecalho(texto, campos);
    registro.ParaCadaPagamento(filtro,
                               [&](const TPagamento& pagamento, const TNotaRegistrada& nota) {
                                   Linha(texto, campos, pagamento, nota);
                               });
    return texto;
}

void ExportarPagamentosCsv(TRegistro& registro, const TFiltroPagamentos& filtro,
                           const std::string& caminho) {
    GravarCsv(TextoCsvPagamentos(registro, filtro), caminho);
}
