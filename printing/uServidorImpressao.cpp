/*
 * Holds what the print command needs to speak about the print server: its message texts, the time
 * limit for the server's answers, the wording of a refusal and the reporting of waits. A refused
 * job's IPP status goes through MotivoDaRecusa, which picks a reason from the same table that
 * holds the sentences around it. The limit is one value shared by the whole program, and a wait is
 * reported for as long as a TEsperaRelatada lives.
 */
#include "printing/uServidorImpressao.h"

#include <atomic>

TTabelaRecursos& RecursosServidorImpressao() {
    // The first 24 entries are six situations in four wordings, told apart by the end of the name:
    // nothing for one note, "notas" for several, "recibo" for one receipt, "recibos" for several.
    // A new situation needs all four. When a job fails, notes say that the fields are kept,
    // receipts that the payment stays recorded. The last six entries are reasons, in lower case
    // and without a full stop, because they stand inside a sentence such as "did not take the
    // note: %2.".
    static TTabelaRecursos tabela(
        "uservidorimpressao",
        {
            {"sservidornaoresponde", "The print server does not answer. For now the note can "
                                     "only be saved as a PDF file; to print on paper, restart "
                                     "the print service (CUPS) and print again."},
            {"sservidornaorespondenotas", "The print server does not answer. For now the notes "
                                          "can only be saved as a PDF file; to print on paper, "
                                          "restart the print service (CUPS) and print again."},
            {"sservidorausente", "The print server is not running. For now the note can only be "
                                 "saved as a PDF file; to print on paper, start the print "
                                 "service (CUPS) and print again."},
            {"sservidorausentenotas", "The print server is not running. For now the notes can "
                                      "only be saved as a PDF file; to print on paper, start the "
                                      "print service (CUPS) and print again."},
            {"ssemimpressoras", "No printer is installed. For now the note can only be saved as "
                                "a PDF file; to print on paper, add a printer in the system's "
                                "settings and print again."},
            {"ssemimpressorasnotas", "No printer is installed. For now the notes can only be "
                                     "saved as a PDF file; to print on paper, add a printer in "
                                     "the system's settings and print again."},
            {"sservidorparou", "The print server stopped answering. For now the note can only be "
                               "saved as a PDF file; to print on paper, restart the print "
                               "service (CUPS) and print again."},
            {"sservidorparounotas", "The print server stopped answering. For now the notes can "
                                    "only be saved as a PDF file; to print on paper, restart the "
                                    "print service (CUPS) and print again."},
            {"sservidorparouaoimprimir", "The print server stopped answering and the note was not "
                                         "printed. The fields are kept: print again when it "
                                         "answers."},
            {"sservidorparouaoimprimirnotas", "The print server stopped answering and the notes "
                                              "were not printed. The fields are kept: print "
                                              "again when it answers."},
            {"strabalhorecusado", "The printer \"%1\" did not take the note: %2. The fields "
                                  "are kept: print again when the printer is ready."},
            {"strabalhorecusadonotas", "The printer \"%1\" did not take the notes: %2. The "
                                       "fields are kept: print again when the printer is ready."},
            {"sservidornaoresponderecibo",
             "The print server does not answer. For now the receipt can only be saved as a PDF "
             "file; to print on paper, restart the print service (CUPS) and print again."},
            {"sservidornaoresponderecibos",
             "The print server does not answer. For now the receipts can only be saved as a PDF "
             "file; to print on paper, restart the print service (CUPS) and print again."},
            {"sservidorausenterecibo",
             "The print server is not running. For now the receipt can only be saved as a PDF "
             "file; to print on paper, start the print service (CUPS) and print again."},
            {"sservidorausenterecibos",
             "The print server is not running. For now the receipts can only be saved as a PDF "
             "file; to print on paper, start the print service (CUPS) and print again."},
            {"ssemimpressorasrecibo",
             "No printer is installed. For now the receipt can only be saved as a PDF file; to "
             "print on paper, add a printer in the system's settings and print again."},
            {"ssemimpressorasrecibos",
             "No printer is installed. For now the receipts can only be saved as a PDF file; to "
             "print on paper, add a printer in the system's settings and print again."},
            {"sservidorparourecibo",
             "The print server stopped answering. For now the receipt can only be saved as a PDF "
             "file; to print on paper, restart the print service (CUPS) and print again."},
            {"sservidorparourecibos",
             "The print server stopped answering. For now the receipts can only be saved as a PDF "
             "file; to print on paper, restart the print service (CUPS) and print again."},
            {"sservidorparouaoimprimirrecibo",
             "The print server stopped answering and the receipt was not printed. The payment "
             "stays recorded: print its receipt again from the note's history when the server "
             "answers."},
            {"sservidorparouaoimprimirrecibos",
             "The print server stopped answering and the receipts were not printed. The payments "
             "stay recorded: print their receipts again from the notes' history when the server "
             "answers."},
            {"strabalhorecusadorecibo",
             "The printer \"%1\" did not take the receipt: %2. The payment stays recorded: print "
             "its receipt again from the note's history when the printer is ready."},
            {"strabalhorecusadorecibos",
             "The printer \"%1\" did not take the receipts: %2. The payments stay recorded: print "
             "their receipts again from the notes' history when the printer is ready."},
            {"sfilanaoaceita", "its queue is not accepting jobs"},
            {"sservidorparado", "the print server is not running"},
            {"simpressorainexistente", "the printer no longer exists"},
            {"ssempermissao", "this user may not print on it"},
            {"soutromotivo", "the print server answered \"%1\""},
            {"sspoolerrecusou", "Windows could not hand the job over to the printer"},
        });
    return tabela;
}

namespace {

const TRegistroRecursos registro(RecursosServidorImpressao);

// Kept as a bare count of milliseconds in an atomic, so that one thread can read the limit while
// another sets it.
std::atomic<std::chrono::milliseconds::rep> limiteServidor{LimitePadraoServidor.count()};

} // namespace

// TOpcoesTrabalho takes its default Limite from here each time one is built, so a new limit
// reaches the options made afterwards and not those that already exist.
std::chrono::milliseconds LimiteServidor() {
    return std::chrono::milliseconds(limiteServidor.load());
}

std::chrono::milliseconds DefinirLimiteServidor(std::chrono::milliseconds limite) {
    // The exchange sets the new limit and gives back the old one in a single step, so no change
    // made in between is lost. A caller that sets 200 ms over 5000 ms gets 5000 ms back, and
    // passes that in again to restore it.
    return std::chrono::milliseconds(limiteServidor.exchange(limite.count()));
}

// Turns the status of a refused job into words for the user. The server's own text is used only
// for a status with no case here; the others get a reason from the table, which can be translated
// and does not depend on how the server words it.
QString MotivoDaRecusa(int status, const QString& textoDoServidor) {
    switch (status) {
    case Ipp::NaoAceitaTrabalhos:
        return sFilaNaoAceita.TextoQt();
    case Ipp::ServicoIndisponivel:
        return sServidorParado.TextoQt();
    // A printer that was not found and one that was removed come to the same thing for the user,
    // so they share a reason.
    case Ipp::NaoEncontrado:
    case Ipp::Removido:
        return sImpressoraInexistente.TextoQt();
    // Forbidden, not authenticated, not authorised or authentication cancelled: the four statuses
    // differ in the protocol, but each means that this user could not print there.
    case Ipp::Proibido:
    case Ipp::NaoAutenticado:
    case Ipp::NaoAutorizado:
    case Ipp::AutenticacaoCancelada:
        return sSemPermissao.TextoQt();
    default:
        // The "%1" is filled in here, so the caller gets a finished reason like the others and has
        // no placeholder of it left to fill.
        return sOutroMotivo.TextoQt().arg(textoDoServidor);
    }
}

// Tells the window that a wait has begun; the destructor tells it that the wait is over. Tied to a
// scope, the second call also comes when an error leaves that scope, so the window does not stay
// busy after a failed command.
TEsperaRelatada::TEsperaRelatada(const TRelatoImpressao& relato) : relato_(relato) {
    // Ocupado may be left empty by a caller that does not follow the waits; calling an empty
    // std::function would throw std::bad_function_call.
    if (relato_.Ocupado) {
        relato_.Ocupado(true);
    }
}

TEsperaRelatada::~TEsperaRelatada() {
    if (relato_.Ocupado) {
        // Waits are not counted here: one nested in another sends true, true, false, false. An
        // exception must not come out of this call, since a destructor is noexcept by default and
        // the program would be terminated.
        relato_.Ocupado(false);
    }
}
