#pragma once
// The register of one computer: an SQLite file (Qt's QSQLITE driver), in
// practice quiravel.db beside quiravel.ini (CaminhoRegistro).
//
// The file lives under the settings file's rules for links, owners and modes
// (platform/core/uDestinoArquivo.h): a symbolic link is followed only to a
// regular file of the link's owner, a file read-only for its owner is only
// read (the administrator too), a new file gets the mode the process gives
// its files, and a file is written in place, so it keeps its owner, group
// and mode.
//
// Nothing is opened when the object is made: the file is opened by the first
// operation that needs it and stays open while the object lives (one opened
// read-only is opened again by a write, which finds it writable once its
// mode, disk or owner allows). Until a job
// is recorded a missing file is an empty register and is not created, so a
// program that never records a note never makes the file.
//
// A file that is damaged, that is not a register of this program (another
// program's SQLite file, or no SQLite file at all), or that a newer version
// of the program wrote, is refused with ERegistro and never written, moved or
// deleted. An older register is brought up to this version's schema when it
// is opened, one version at a time, each in a transaction.
//
// Another running copy of the program may use the same file: an operation
// waits for it up to DefinirEsperaRegistro's wait (5 s), then gives up with
// ERegistro. The wait goes in short steps told to DefinirRelatoEsperaRegistro's
// relato, so the window's thread can paint meanwhile; an operation asked of
// the same object from inside a step (a view asking for a page while it
// paints) is refused at once with ERegistroOcupado.
// While an object has the file open it holds the shared lock of
// "<file>-trava" beside it (platform/core/uTravaArquivo.h), so that a
// restore, which replaces the register whole, knows of every copy that has
// it open and refuses while there is one.
//
// An object is used from one thread (the window's), after the
// QCoreApplication exists: Qt SQL loads its SQLite driver through it.

#include "registro/uRegistro.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

// The schema version this program writes (PRAGMA user_version), and the mark
// of a Quiravel register (PRAGMA application_id: "QRAV").
inline constexpr int VersaoRegistro = 10;
inline constexpr int IdAplicacaoRegistro = 0x51524156;

struct TConexaoSqlite; // the open file (sqlite/uConexaoSqlite.h)

class TRegistroSqlite final : public TRegistro {
public:
    explicit TRegistroSqlite(std::string caminho);
    ~TRegistroSqlite() override;

    TRegistroSqlite(const TRegistroSqlite&) = delete;
    TRegistroSqlite& operator=(const TRegistroSqlite&) = delete;

    const std::string& Caminho() const { return caminho_; }

    std::vector<int64_t> Registrar(const TTrabalhoImpresso& trabalho) override;
    void RegistrarSegundaVia(int64_t nota, const std::string& impressora,
                             const std::optional<TNotaMostrada>& mostrada = {}) override;
    std::optional<TNotaRegistrada> Nota(int64_t id) override;
    std::vector<TNotaRegistrada> Listar(const TFiltroNotas& filtro, int64_t inicio,
                                        int quantidade) override;
    TTotaisNotas Totais(const TFiltroNotas& filtro) override;
    void ParaCada(const TFiltroNotas& filtro,
                  const std::function<void(const TNotaRegistrada&)>& acao) override;
    std::vector<TCliente> Clientes(const std::string& inicioNome, int limite) override;
    int64_t RegistrarPagamento(int64_t nota, int64_t centavos, const QDate& data,
                               const std::string& observacao,
                               const std::optional<TNotaMostrada>& mostrada = {},
                               const TDispensa& dispensa = {}) override;
    std::optional<TDevido> Devido(int64_t nota, const QDate& dia) override;
    void EstornarPagamento(int64_t pagamento, const std::string& motivo,
                           const std::optional<TPagamento>& mostrado = {}) override;
    std::optional<TPagamento> Pagamento(int64_t id) override;
    std::vector<TPagamento> Pagamentos(int64_t nota) override;
    void ParaCadaPagamento(
        const TFiltroPagamentos& filtro,
        const std::function<void(const TPagamento&, const TNotaRegistrada&)>& acao) override;
    TTotaisVencidas TotaisVencidas() override;
    std::vector<TDevedor> Devedores() override;
    bool ComEncargos() override;
    void CopiarPara(const std::string& caminho) override;
    TResumoCopia ExaminarCopia(const std::string& caminho) override;
    std::string Restaurar(const std::string& caminho) override;

private:
    // The open connection; nullptr when the file is missing and `paraGravar`
    // is false. Throws ERegistro; ERegistroOcupado while an operation of this
    // object waits for the file.
    TConexaoSqlite* Conectar(bool paraGravar);
    // The open connection to change what the register holds (a note's or a
    // payment's row): nullptr when the file is missing or holds no register
    // yet, which has nothing to change and is not made; otherwise as
    // Conectar(true), throwing when it may not be written.
    TConexaoSqlite* ConectarExistenteParaGravar();

    std::string caminho_;
    // An operation is in a step of a wait for the file.
    bool aguardando_ = false;
    std::unique_ptr<TConexaoSqlite> conexao_;
};

// ExaminarCopia, without a register: whether the file is a whole register
// this program wrote (its schema exactly as this program's migrations make
// it, every row within what the windows let the user type, the sums it keeps
// adding up), of this version or an older one. ERegistro says what is wrong
// with it; the file is only read.
TResumoCopia ExaminarCopiaRegistro(const std::string& caminho);

// How long an operation waits for another copy of the program that holds the
// file: 5 s. Tests set a shorter one; answers the one replaced.
std::chrono::milliseconds DefinirEsperaRegistro(std::chrono::milliseconds espera);

// How the waits for the file are told, on the thread that waits. Empty
// functions: each step sleeps, and nobody is told.
struct TRelatoEsperaRegistro {
    // One step of a wait: lets about `passo` go by (the window paints and
    // holds user input back meanwhile). `passado`: how long this wait has
    // lasted, of `limite`, after which the operation gives up. The first step
    // of a wait has `passado` zero.
    std::function<void(std::chrono::milliseconds passado, std::chrono::milliseconds limite,
                       std::chrono::milliseconds passo)>
        Aguardar;
    // The wait is over: the file was free at last, or the bound passed.
    std::function<void()> Fim;
};
// Sets how the waits that begin from then on are told (for every register);
// answers the one replaced.
TRelatoEsperaRegistro DefinirRelatoEsperaRegistro(TRelatoEsperaRegistro relato);

// Test hook: called inside a job's transaction after each note's row is
// written, with the count written so far, so a test can stop the process at
// that seam. Answers the hook replaced; an empty one does nothing.
using TEntreLinhas = std::function<void(int linhasGravadas)>;
TEntreLinhas DefinirEntreLinhas(TEntreLinhas gancho);
