#pragma once
// The print jobs that went out while the register could not be written (a
// read-only file, another copy holding it too long, a damaged register),
// kept aside in a file beside the settings, quiravel-pendentes.ini, until
// the register can be written: each is then recorded, in the order printed,
// and taken out of the file, which goes once it is empty.
//
// The file lives under the settings file's rules (platform/core/uArquivoIni.h:
// links, owners, modes, a read-only file left alone, a write that replaces
// the file in one step). One section per job, in print order:
//
//   [trabalho 0f3c…]               the job's key (NovaChaveTrabalho)
//   impressora=Quiravel-PDF        the printer or file
//   impresso_em=2026-12-14T09:30:00
//   encargos=200;100               the late charges (only when there are some)
//   notas=2
//   nota1=77;2026-12-14;2027-01-14;150000;JOS%C3%89;…
//   nota2=…
//
// A note's fields, in this order, between ";": number, issue date, due date
// (ISO, empty when blank), amount in centavos, creditor's name and CPF/CNPJ,
// place of payment, issuer's name, CPF/CNPJ and address, the currency's
// singular and plural, installment and installments (0 and 0 for a single
// note). Texts are UTF-8 with every byte outside A-Z, a-z, 0-9 and "-._~"
// written as "%" and two hexadecimal digits, so they go back exactly as
// printed, blanks and all. The late charges its notes were printed with
// (TTrabalhoImpresso::Encargos) are the fine and the interest in hundredths
// of a percent. A job without any has no such line, so a file of such jobs
// is exactly what the program's earlier versions wrote and read; an old
// job read back has no charges.
//
// Recording a job twice records it once: the register keeps each job under
// its key (TRegistro::Registrar), so a job recorded but not yet taken out of
// the file (the program stopped in between) is only taken out the next time.
//
// The file is outside input when it is read back: it is taken only when it
// is exactly what this program writes. Any other content (a line or key of
// another kind, a field out of its form, another encoding) makes it damaged:
// it is renamed, whole, to "quiravel-pendentes.ini.<aaaammdd-hhmmss>.danificado"
// beside it, and nothing of it is recorded.
//
// Two copies of the program beside the same settings take turns on the file
// through a lock file beside it ("….lock"), waited for at most 2 s.

#include "registro/uRegistro.h"

#include <optional>
#include <string>
#include <vector>

// quiravel-pendentes.ini in the folder of the settings file.
std::string CaminhoPendentes(const std::string& caminhoIni);

// A file of kept jobs that is not what this program writes; what() says why.
class EPendentesDanificado : public EErro {
public:
    using EErro::EErro;
};

// The jobs in the text of a file of kept jobs, in order; EPendentesDanificado
// when it is not exactly what TextoPendentes writes.
std::vector<TTrabalhoImpresso> LerPendentes(std::string_view bytes);
// The file's text for the jobs (each with a key and a moment of printing).
std::string TextoPendentes(const std::vector<TTrabalhoImpresso>& trabalhos);

// What an attempt to record the kept jobs did.
struct TEnvioPendentes {
    int Registrados = 0; // notes recorded now (or found recorded under their job's key)
    int Restantes = 0;   // notes still kept, waiting; -1 when the file could not be read
    // Why those wait: the register's message, or the file's.
    std::optional<std::string> Erro;
    // Where a damaged file was put aside, and why it is damaged; empty: none.
    std::string PostoDeLado;
    std::string MotivoDanificado;
};

class TPendentes {
public:
    explicit TPendentes(std::string caminho);

    const std::string& Caminho() const { return caminho_; }

    // The jobs kept, in order; none when there is no file. EErro when it
    // cannot be read, EPendentesDanificado when it is damaged.
    std::vector<TTrabalhoImpresso> Trabalhos() const;

    // Keeps the job (with its key and moment of printing) after the others; a
    // job already kept under its key is kept once. A damaged file is first
    // put aside (answered, as Enviar does). EErro, and nothing kept, when the
    // file cannot be written.
    TEnvioPendentes Guardar(const TTrabalhoImpresso& trabalho);

    // Records the jobs kept, in order, each taken out of the file once it is
    // recorded, until the register or the file fails.
    TEnvioPendentes Enviar(TRegistro& registro);

private:
    std::string caminho_;
};

// What the user is told of an attempt: the notes recorded now, those still
// waiting and why, a damaged file put aside; empty when there is nothing to
// say (no file, or nothing changed and nothing failed).
std::string TextoEnvioPendentes(const TEnvioPendentes& envio, const std::string& caminho);

// That `notas` notes kept in the file wait to be recorded.
std::string TextoEsperando(int notas, const std::string& caminho);

// What the window says when a printed job could not be recorded (`erro`,
// TextoNaoRegistrado's first part) and was kept in the file to be recorded
// later.
std::string TextoGuardado(const ERegistro& erro, int notas, const std::string& caminho);
// ... and when it could not be kept either (`motivo`, the file's message).
std::string TextoNaoGuardado(const ERegistro& erro, int notas, const std::string& motivo);

// The texts (module "upendentes"). "%1" the file, "%2" a count or another file.
TTabelaRecursos& RecursosPendentes();
inline constexpr TRecursoTexto sPendenteGuardada{RecursosPendentes, "sguardada"};
inline constexpr TRecursoTexto sPendentesGuardadas{RecursosPendentes, "sguardadas"};
inline constexpr TRecursoTexto sPendenteNaoGuardada{RecursosPendentes, "snaoguardada"};
inline constexpr TRecursoTexto sPendenteRegistrada{RecursosPendentes, "sregistrada"};
inline constexpr TRecursoTexto sPendentesRegistradas{RecursosPendentes, "sregistradas"};
inline constexpr TRecursoTexto sPendenteEsperando{RecursosPendentes, "sesperando"};
inline constexpr TRecursoTexto sPendentesEsperando{RecursosPendentes, "sesperandovarias"};
inline constexpr TRecursoTexto sPendentesDanificado{RecursosPendentes, "sdanificado"};
inline constexpr TRecursoTexto sPendentesEmUso{RecursosPendentes, "semuso"};
