/*
 * Keeps printed jobs that the register could not take in an ini file, one section a job, and hands
 * them to the register later. Guardar adds a job and Enviar records the kept ones in order,
 * erasing each section once its job is in; both hold a lock file from the read to the last write.
 * Reading is strict: the jobs read are written out again and must give the same text, or the file
 * counts as damaged and Guardar and Enviar move it aside. The Texto functions at the end turn the
 * outcome into messages for the user.
 */
#include "registro/uPendentes.h"

#include "nota/uCarne.h"
#include "platform/core/uArquivoIni.h"
#include "platform/core/uRelogio.h"
#include "registro/uArquivoNovo.h"
#include "textutil/uValor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <set>

// The table is a local static, built on the first call, so that its use does not depend on the
// order in which the globals of different sources are built. In the messages on kept notes %1 is
// the file and %2 the number of notes; the damaged file's message has the new path as %2 and the
// reason as %3.
TTabelaRecursos& RecursosPendentes() {
    static TTabelaRecursos tabela(
        "upendentes",
        {
            {"sguardada", "The note was printed but not yet recorded among the issued notes: it "
                          "was kept in \"%1\" and will be recorded as soon as the register can "
                          "be written."},
            {"sguardadas", "The %2 notes were printed but not yet recorded among the issued "
                           "notes: they were kept in \"%1\" and will be recorded as soon as the "
                           "register can be written."},
            {"snaoguardada", "Nor could the job be kept to be recorded later: %1."},
            {"sregistrada", "The note printed while the register could not be written, kept "
                            "in \"%1\", has now been recorded among the issued notes."},
            {"sregistradas", "The %2 notes printed while the register could not be written, "
                             "kept in \"%1\", have now been recorded among the issued notes."},
            {"sesperando", "A note printed while the register could not be written is still "
                           "waiting in \"%1\" to be recorded among the issued notes."},
            {"sesperandovarias", "%2 notes printed while the register could not be written are "
                                 "still waiting in \"%1\" to be recorded among the issued "
                                 "notes."},
            {"sdanificado", "The file of the notes waiting to be recorded, \"%1\", is damaged "
                            "(%3): it was kept aside as \"%2\" and nothing in it was recorded."},
            {"semuso", "Unable to use \"%1\": another copy of the program kept it busy for too "
                       "long"},
            // Why a file of kept jobs is damaged, as the message above says it.
            {"smotivoforma", "its content is not what this program writes"},
        });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosPendentes);

constexpr TRecursoTexto sMotivoForma{RecursosPendentes, "smotivoforma"};

// How long a copy waits for another that is using the file.
constexpr int kEsperaTravaMs = 1000;

const QString kMomento = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
const QString kData = QStringLiteral("yyyy-MM-dd");
constexpr std::string_view kPrefixoSecao = "trabalho ";
// The number of fields TextoNota writes and LerNota demands. A field added to one must be added to
// the other at the same position; a larger count with no new initializer would compile and write
// an empty field.
constexpr int kCamposNota = 14;
const std::string kChaveEncargos = "encargos";

QString Nativo(const std::string& caminho) {
    return QDir::toNativeSeparators(QString::fromStdString(caminho));
}

[[noreturn]] void Danificado() {
    throw EPendentesDanificado(sMotivoForma.Texto());
}

// --- The fields -------------------------------------------------------------

std::string Codificar(const std::string& texto) {
    // Escaping everything but letters, digits and four marks keeps ";" free as the field separator
    // and line breaks out of the ini's lines. "São 1" becomes "S%C3%A3o%201".
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string saida;
    for (const char c : texto) {
        // Taken as unsigned, since where char is signed the byte 0xC3 would be -61 and the shift
        // below would index before the start of kHex.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
            b == '-' || b == '.' || b == '_' || b == '~') {
            saida += c;
        } else {
            saida += '%';
            saida += kHex[b >> 4];
            saida += kHex[b & 0x0F];
        }
    }
    return saida;
}

// Lower case digits answer -1 like any other character, because Codificar writes capitals.
int Hex(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The text Codificar wrote, and only that: valid UTF-8 with every other byte
// escaped in capitals.
std::string Decodificar(std::string_view campo) {
    std::string saida;
    for (std::size_t i = 0; i < campo.size(); ++i) {
        const char c = campo[i];
        if (c != '%') {
            saida += c;
            continue;
        }
        // A "%" with fewer than two characters after it gets -1 for the digit it lacks, so a text
        // cut short is refused without reading past its end.
        const int alto = i + 1 < campo.size() ? Hex(campo[i + 1]) : -1;
        const int baixo = i + 2 < campo.size() ? Hex(campo[i + 2]) : -1;
        if (alto < 0 || baixo < 0) {
            Danificado();
        }
        saida += static_cast<char>(alto * 16 + baixo);
        i += 2;
    }
    // Encoding the result again refuses a second spelling of the same text, such as a bare space
    // or "%41" for "A". The trip through QString refuses bytes that are not UTF-8, which would
    // come back as replacement characters.
    if (Codificar(saida) != campo || QString::fromUtf8(saida).toStdString() != saida) {
        Danificado();
    }
    return saida;
}

// A whole number as this program writes it: digits, no sign, no leading zero.
int64_t Numero(std::string_view campo, int64_t minimo, int64_t maximo) {
    // Fifteen digits at most fit an int64_t, so stoll below cannot overflow and throw an exception
    // of another type. "0" passes; "007", "-1" and an empty field do not.
    if (campo.empty() || campo.size() > 15 || (campo.size() > 1 && campo[0] == '0') ||
        !std::all_of(campo.begin(), campo.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        Danificado();
    }
    const int64_t valor = std::stoll(std::string(campo));
    if (valor < minimo || valor > maximo) {
        Danificado();
    }
    return valor;
}

std::string TextoData(const std::optional<QDate>& data) {
    return data ? data->toString(kData).toStdString() : std::string();
}

std::optional<QDate> Data(std::string_view campo) {
    if (campo.empty()) {
        return std::nullopt;
    }
    const QString texto = QString::fromUtf8(campo.data(), static_cast<qsizetype>(campo.size()));
    const QDate data = QDate::fromString(texto, kData);
    // Writing the date back and comparing holds the field to the one spelling TextoData gives. An
    // empty field is a date left out, not damage.
    if (!data.isValid() || data.toString(kData) != texto) {
        Danificado();
    }
    return data;
}

std::vector<std::string_view> Partes(std::string_view texto) {
    std::vector<std::string_view> partes;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t fim = texto.find(';', inicio);
        // Empty fields are kept: "a;;b" gives three parts and an empty text gives one. The last
        // part has no separator after it, and substr stops at the end of the text. The parts are
        // views, so the text they come from must outlive them.
        partes.push_back(texto.substr(inicio, fim - inicio));
        if (fim == std::string_view::npos) {
            return partes;
        }
        inicio = fim + 1;
    }
}

std::string TextoNota(const TNotaImpressa& impressa) {
    const TDadosNota& n = impressa.Dados;
    // This order is the file's format: LerNota reads the fields by these positions, so moving one
    // would put kept jobs' values in the wrong members.
    const std::string campos[kCamposNota] = {
        Codificar(n.Numero),
        TextoData(n.DataEmissao),
        TextoData(n.DataVencimento),
        std::to_string(n.Centavos),
        Codificar(n.CredorNome),
        Codificar(n.CredorCpfCnpj),
        Codificar(n.PracaPagamento),
        Codificar(n.EmitenteNome),
        Codificar(n.EmitenteCpfCnpj),
        Codificar(n.EmitenteEndereco),
        Codificar(n.MoedaSingular),
        Codificar(n.MoedaPlural),
        std::to_string(impressa.Parcela),
        std::to_string(impressa.Parcelas),
    };
    std::string texto = campos[0];
    for (int i = 1; i < kCamposNota; ++i) {
        texto += ';';
        texto += campos[i];
    }
    return texto;
}

TNotaImpressa LerNota(std::string_view texto) {
    const std::vector<std::string_view> c = Partes(texto);
    if (c.size() != kCamposNota) {
        Danificado();
    }
    TNotaImpressa impressa;
    TDadosNota& n = impressa.Dados;
    n.Numero = Decodificar(c[0]);
    n.DataEmissao = Data(c[1]);
    n.DataVencimento = Data(c[2]);
    n.Centavos = Numero(c[3], 1, MaiorValorCentavos);
    n.CredorNome = Decodificar(c[4]);
    n.CredorCpfCnpj = Decodificar(c[5]);
    n.PracaPagamento = Decodificar(c[6]);
    n.EmitenteNome = Decodificar(c[7]);
    n.EmitenteCpfCnpj = Decodificar(c[8]);
    n.EmitenteEndereco = Decodificar(c[9]);
    n.MoedaSingular = Decodificar(c[10]);
    n.MoedaPlural = Decodificar(c[11]);
    impressa.Parcela = static_cast<int>(Numero(c[12], 0, MaximoParcelas));
    impressa.Parcelas = static_cast<int>(Numero(c[13], 0, MaximoParcelas));
    const bool avulsa = impressa.Parcela == 0 && impressa.Parcelas == 0;
    // A note on its own has 0 and 0; an instalment has a number from 1 up to its total. So 0 of 3
    // and 3 of 2 are both damage.
    const bool parcela = impressa.Parcela >= 1 && impressa.Parcelas >= MinimoParcelas &&
                         impressa.Parcela <= impressa.Parcelas;
    if (!avulsa && !parcela) {
        Danificado();
    }
    return impressa;
}

std::string NomeSecao(const std::string& chave) {
    return std::string(kPrefixoSecao) + chave;
}

std::string ChaveNota(std::size_t k) {
    return "nota" + std::to_string(k);
}

TArquivoIni::TValores ValoresTrabalho(const TTrabalhoImpresso& trabalho) {
    TArquivoIni::TValores valores = {
        {"impressora", Codificar(trabalho.Impressora)},
        {"impresso_em", trabalho.ImpressoEm->toString(kMomento).toStdString()},
    };
    // Written just for a job with terms, so the key's absence is not damage when the section is
    // read. The key's place between the time and the count matters too, because LerConteudo
    // compares whole texts.
    if (!trabalho.Encargos.Nenhum()) {
        valores.emplace_back(kChaveEncargos, std::to_string(trabalho.Encargos.Multa) + ';' +
                                                 std::to_string(trabalho.Encargos.JurosAoMes));
    }
    valores.emplace_back("notas", std::to_string(trabalho.Notas.size()));
    for (std::size_t k = 1; k <= trabalho.Notas.size(); ++k) {
        valores.emplace_back(ChaveNota(k), TextoNota(trabalho.Notas[k - 1]));
    }
    return valores;
}

std::vector<TTrabalhoImpresso> LerConteudo(const TArquivoIni& ini) {
    std::vector<TTrabalhoImpresso> trabalhos;
    std::set<std::string> chaves;
    for (const std::string& secao : ini.Secoes()) {
        // Searching backwards from position 0 can match at the start alone, so this asks whether
        // the name begins with the prefix.
        if (secao.rfind(kPrefixoSecao, 0) != 0) {
            Danificado();
        }
        TTrabalhoImpresso trabalho;
        trabalho.Chave = secao.substr(kPrefixoSecao.size());
        // The key identifies the job in the file and in the register, so a second section with the
        // same key is refused along with a malformed one.
        if (!ChaveTrabalhoValida(trabalho.Chave) || !chaves.insert(trabalho.Chave).second) {
            Danificado();
        }
        trabalho.Impressora = Decodificar(ini.LerTexto(secao, "impressora"));
        const QString momento = QString::fromStdString(ini.LerTexto(secao, "impresso_em"));
        const QDateTime impresso = QDateTime::fromString(momento, kMomento);
        if (!impresso.isValid() || impresso.toString(kMomento) != momento) {
            Danificado();
        }
        trabalho.ImpressoEm = impresso;
        if (ini.TemChave(secao, kChaveEncargos)) {
            // Held in a variable because the parts below are views into it; splitting the returned
            // temporary directly would leave them dangling.
            const std::string texto = ini.LerTexto(secao, kChaveEncargos);
            const std::vector<std::string_view> termos = Partes(texto);
            if (termos.size() != 2) {
                Danificado();
            }
            trabalho.Encargos.Multa = static_cast<int>(Numero(termos[0], 0, MaiorMulta));
            trabalho.Encargos.JurosAoMes =
                static_cast<int>(Numero(termos[1], 0, MaioresJurosAoMes));
        }
        // The count is checked before the loop, so a huge number in the file is refused instead of
        // driving the reading.
        const int64_t notas = Numero(ini.LerTexto(secao, "notas"), 1, MaximoParcelas);
        for (int64_t k = 1; k <= notas; ++k) {
            const std::string chave = ChaveNota(static_cast<std::size_t>(k));
            if (!ini.TemChave(secao, chave)) {
                Danificado();
            }
            trabalho.Notas.push_back(LerNota(ini.LerTexto(secao, chave)));
        }
        trabalhos.push_back(std::move(trabalho));
    }
    // Exactly what this program writes: no other line, key or encoding.
    if (TextoPendentes(trabalhos) != ini.Texto()) {
        Danificado();
    }
    return trabalhos;
}

// Counts notes, not jobs, as the messages do; `desde` leaves out the jobs before it, which Enviar
// has already recorded.
int Notas(const std::vector<TTrabalhoImpresso>& trabalhos, std::size_t desde = 0) {
    int notas = 0;
    for (std::size_t i = desde; i < trabalhos.size(); ++i) {
        notas += static_cast<int>(trabalhos[i].Notas.size());
    }
    return notas;
}

// --- The file ---------------------------------------------------------------

// The turn on the file; taken, or not taken because the folder refuses the
// lock file (the file's own step then says why).
class TVez {
public:
    explicit TVez(const std::string& caminho)
        : trava_(QString::fromStdString(caminho) + QStringLiteral(".lock")) {
        if (!trava_.tryLock(kEsperaTravaMs) && trava_.error() == QLockFile::LockFailedError) {
            throw EErro(sPendentesEmUso.TextoQt().arg(Nativo(caminho)).toStdString());
        }
    }

private:
    // Its destructor releases the lock, so a TVez must live until the last write to the file.
    // Released between the read and the write, it would let another copy change the file in the
    // middle.
    QLockFile trava_;
};

// Puts the damaged file aside, whole, and answers where; the file's message
// when it cannot.
std::string PorDeLado(const std::string& caminho) {
    const std::string destino =
        NomeLivre(caminho, Agora().toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                               QStringLiteral(".danificado"));
    // QFile::rename does not overwrite: should the destination come to exist, it fails and the
    // damaged file stays where it was.
    if (!QFile::rename(QString::fromStdString(caminho), QString::fromStdString(destino))) {
        throw EErro(MensagemArquivoIni(sErroSubstituirArquivo, caminho, nullptr));
    }
    return destino;
}

} // namespace

// "/home/u/q.ini" gives "/home/u/quiravel-pendentes.ini"; a path without a separator gives the
// bare name, relative to the current folder.
std::string CaminhoPendentes(const std::string& caminhoIni) {
    // The UTF-8 path as bytes: a separator is never part of another character.
    const std::size_t barra = caminhoIni.find_last_of("/\\");
    return (barra == std::string::npos ? std::string() : caminhoIni.substr(0, barra + 1)) +
           "quiravel-pendentes.ini";
}

std::vector<TTrabalhoImpresso> LerPendentes(std::string_view bytes) {
    TArquivoIni ini;
    ini.Interpretar(bytes);
    return LerConteudo(ini);
}

std::string TextoPendentes(const std::vector<TTrabalhoImpresso>& trabalhos) {
    TArquivoIni ini;
    for (const TTrabalhoImpresso& trabalho : trabalhos) {
        ini.EscreverTextos(NomeSecao(trabalho.Chave), ValoresTrabalho(trabalho));
    }
    return ini.Texto();
}

TPendentes::TPendentes(std::string caminho) : caminho_(std::move(caminho)) {}

// Reads without taking the turn and puts nothing aside: a damaged file reaches the caller as
// EPendentesDanificado.
std::vector<TTrabalhoImpresso> TPendentes::Trabalhos() const {
    const TArquivoIni ini(caminho_);
    return LerConteudo(ini);
}

namespace {

// The file read and checked; a damaged one is put aside (said in envio) and
// an empty content answered in its place.
std::optional<TArquivoIni> Abrir(const std::string& caminho, TEnvioPendentes& envio,
                                 std::vector<TTrabalhoImpresso>& trabalhos) {
    std::optional<TArquivoIni> ini;
    std::string motivo;
    try {
        ini.emplace(caminho);
        trabalhos = LerConteudo(*ini);
        return ini;
    } catch (const EPendentesDanificado& e) {
        motivo = e.what();
    } catch (const EErro& e) {
        // A file that cannot even be read as settings (too large, say) is
        // damaged too; anything else in its place (a folder, a pipe, a link
        // refused) is left where it is.
        const QFileInfo info(QString::fromStdString(caminho));
        // Rethrown before anything is moved, so that PorDeLado renames a regular file and never a
        // folder or a link.
        if (!info.isFile() || info.isSymLink()) {
            throw;
        }
        motivo = e.what();
    }
    envio.PostoDeLado = PorDeLado(caminho);
    envio.MotivoDanificado = motivo;
    trabalhos.clear();
    // The damaged file must be renamed before this: the same path is opened again, and would
    // otherwise give back the content just refused.
    ini.emplace(caminho);
    return ini;
}

} // namespace

TEnvioPendentes TPendentes::Guardar(const TTrabalhoImpresso& trabalho) {
    TTrabalhoImpresso guardado = trabalho;
    // The key and the time are settled before the job is written, since the section is named by
    // the key and ValoresTrabalho needs the time.
    if (guardado.Chave.empty()) {
        guardado.Chave = NovaChaveTrabalho();
    }
    if (!guardado.ImpressoEm) {
        guardado.ImpressoEm = Agora();
    }
    TEnvioPendentes envio;
    // Taken before the file is read, so that a job another copy adds meanwhile is neither missed
    // nor overwritten. Failures here go to the caller as exceptions, while Enviar reports them in
    // its result.
    const TVez vez(caminho_);
    std::vector<TTrabalhoImpresso> trabalhos;
    std::optional<TArquivoIni> ini = Abrir(caminho_, envio, trabalhos);
    const bool jaGuardado =
        std::any_of(trabalhos.begin(), trabalhos.end(),
                    [&](const TTrabalhoImpresso& t) { return t.Chave == guardado.Chave; });
    // A job kept twice under one key is written once; the second call changes nothing and still
    // answers how many notes wait.
    if (!jaGuardado) {
        ini->EscreverTextos(NomeSecao(guardado.Chave), ValoresTrabalho(guardado));
        trabalhos.push_back(guardado);
    }
    envio.Restantes = Notas(trabalhos);
    return envio;
}

TEnvioPendentes TPendentes::Enviar(TRegistro& registro) {
    TEnvioPendentes envio;
    if (!QFileInfo::exists(QString::fromStdString(caminho_)) &&
        !QFileInfo(QString::fromStdString(caminho_)).isSymLink()) {
        return envio;
    }
    try {
        const TVez vez(caminho_);
        std::vector<TTrabalhoImpresso> trabalhos;
        std::optional<TArquivoIni> ini = Abrir(caminho_, envio, trabalhos);
        std::size_t feitos = 0;
        try {
            for (const TTrabalhoImpresso& trabalho : trabalhos) {
                // Recorded first and erased after: in the opposite order, a failure between the
                // two would lose the job. The first failure ends the loop, leaving that job and
                // those after it in the file.
                registro.Registrar(trabalho);
                envio.Registrados += static_cast<int>(trabalho.Notas.size());
                ++feitos;
                // Recorded: should this fail, the key keeps it from being
                // recorded again the next time.
                ini->ApagarSecao(NomeSecao(trabalho.Chave));
            }
        } catch (const EErro& e) {
            envio.Erro = e.what();
        }
        // With jobs of 1, 2 and 4 notes and a failure recording the third, Registrados is 3,
        // feitos is 2 and Restantes is 4.
        envio.Restantes = Notas(trabalhos, feitos);
        // Done while the turn is still held, so that a job another copy is about to keep is not
        // removed with the file.
        if (ini->Secoes().empty()) {
            QFile::remove(QString::fromStdString(caminho_));
        }
    } catch (const EErro& e) {
        envio.Erro = e.what();
        // TextoEsperando answers nothing for -1, so the message gives the error without a number
        // of notes.
        envio.Restantes = -1; // unknown: the file could not be read
    }
    return envio;
}

// Puts the parts in order, damage, notes recorded, then error, with a blank line between them. The
// result is empty when none applies, and notes still waiting are mentioned along with an error
// alone.
std::string TextoEnvioPendentes(const TEnvioPendentes& envio, const std::string& caminho) {
    QStringList partes;
    const QString arquivo = Nativo(caminho);
    if (!envio.PostoDeLado.empty()) {
        // The values go in one arg call, which replaces the marks in a single pass; in chained
        // calls, a path holding "%2" would have that text replaced by the next value.
        partes << sPendentesDanificado.TextoQt().arg(
            arquivo, Nativo(envio.PostoDeLado), QString::fromStdString(envio.MotivoDanificado));
    }
    if (envio.Registrados == 1) {
        partes << sPendenteRegistrada.TextoQt().arg(arquivo);
    } else if (envio.Registrados > 1) {
        partes << sPendentesRegistradas.TextoQt().arg(arquivo, QString::number(envio.Registrados));
    }
    if (envio.Erro) {
        const std::string espera = TextoEsperando(envio.Restantes, caminho);
        partes << QString::fromStdString(*envio.Erro + "." + (espera.empty() ? "" : " " + espera));
    }
    return partes.join(QStringLiteral("\n\n")).toStdString();
}

std::string TextoEsperando(int notas, const std::string& caminho) {
    if (notas == 1) {
        return sPendenteEsperando.TextoQt().arg(Nativo(caminho)).toStdString();
    }
    if (notas > 1) {
        return sPendentesEsperando.TextoQt()
            .arg(Nativo(caminho), QString::number(notas))
            .toStdString();
    }
    // Zero, and the -1 of an unknown number, give an empty text, which TextoEnvioPendentes tests
    // before adding a space.
    return {};
}

// The register's error comes first and gets its full stop here, then where the notes were kept;
// TextoNaoGuardado is its counterpart for when keeping them failed too.
std::string TextoGuardado(const ERegistro& erro, int notas, const std::string& caminho) {
    const QString guardado =
        notas == 1 ? sPendenteGuardada.TextoQt().arg(Nativo(caminho))
                   : sPendentesGuardadas.TextoQt().arg(Nativo(caminho), QString::number(notas));
    return erro.what() + std::string(".\n\n") + guardado.toStdString();
}

std::string TextoNaoGuardado(const ERegistro& erro, int notas, const std::string& motivo) {
    return TextoNaoRegistrado(erro, notas) + "\n\n" +
           sPendenteNaoGuardada.TextoQt().arg(QString::fromStdString(motivo)).toStdString();
}
