#pragma once
// A small INI-style settings file, read whole when the object is made and
// rewritten whole at every write.
//
// What is read: a regular file alone, of at most TamanhoMaximoIni bytes. The
// file is opened without waiting (a named pipe or a device in its place is
// refused at once, never read) and its kind and size are taken from the file
// opened, not from its name beforehand.
//
// Encoding: a file that begins with the UTF-16 byte-order mark (little- or
// big-endian, as Windows Notepad writes "Unicode") is read as UTF-16 and
// written back as UTF-16 with the same mark. Any other file is read as bytes:
// UTF-8, a UTF-8 byte-order mark at the start remembered and written back.
// Names and values are text in UTF-8 to the caller: one that is not valid
// UTF-8 is read through the encoding guesser, as the system's code page
// (Windows-1252 where the system itself speaks UTF-8), so a file saved in that
// code page reads right. Lines that no write changes go back as they were
// read, byte for byte. A value the program writes into a file that is not
// valid UTF-8 as a whole (a file in the code page) goes in that code page when
// every character has a byte there and reads back the same; otherwise, and in
// every other file, it goes in UTF-8.
//
// Reading: lines end at CR, LF or both; each line is trimmed of blanks and
// control characters and empty lines are dropped. "[name]" starts a section
// (the name is the text between the brackets, as it stands). Inside a section
// a line is split at its first "=" into a key and a value, each trimmed. A line
// whose first character is ";" is a comment. Section and key names match
// without regard to letter case; when a name occurs twice, the first one
// counts. A value of two or more characters between matching quotes (" or ')
// reads without them.
//
// Writing: the whole file again, in the order read: the lines before the first
// section at the top, then every section with its lines, one blank line between
// two sections; CR LF after every line, the last one included; the byte-order
// mark only when the file had one. Keys that exist keep their place and letter
// case; a new key goes to the end of its section, a new section to the end of
// the file. Comments and lines that carry no setting are written back as read.
// A file that would be larger than TamanhoMaximoIni is not written. The new
// content goes to a temporary file in the same folder that then replaces the
// old file in one step, so an interrupted write leaves the old file or the new
// one, never a part of one. A read-only file stays as it is for every user,
// the administrator included: on POSIX systems a file without the owner's
// write permission (for its owner) or without any write permission (for
// anyone else), on Windows a file with the read-only attribute. On POSIX
// systems the replacement keeps the old file's owner, group and mode (a new
// file gets the process's own), and a symbolic link is followed only to a
// regular file of the link's owner (of every link's, along a chain), so a link
// planted by someone else never leads a write to another's file; a link
// refused that way, a link that leads nowhere, a folder, a pipe or a device in
// the file's place make the write fail.
//
// Errors are EErro with a message that names the file (or its folder) and the
// step that failed: opening or reading the file, making its folder, creating
// it, writing it or replacing it; when the cause is known a reason follows
// after a colon (read-only, no permission, disk full, not a plain file, too
// large, a refused link).

#include "platform/core/uRecursos.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// No settings file is larger: 1 MiB, above anything the program writes (six
// fields and the carnê's choices take well under a kilobyte).
inline constexpr std::size_t TamanhoMaximoIni = std::size_t{1} << 20;

class TArquivoIni {
public:
    // Reads the file when it exists; a missing file is an empty one and is not
    // created. Throws EErro when the file exists but cannot be read: not a
    // regular file, larger than TamanhoMaximoIni, or unreadable.
    explicit TArquivoIni(std::string caminho);

    // The same rules without a file: the content starts empty or comes from
    // Interpretar, and a write changes only the content.
    TArquivoIni() = default;

    const std::string& Caminho() const { return caminho_; }

    // The value of the key in the section; padrao when either is absent.
    std::string LerTexto(std::string_view secao, std::string_view chave,
                         std::string_view padrao = {}) const;

    // Whether the section has the key.
    bool TemChave(std::string_view secao, std::string_view chave) const;

    // Sets the value (stored exactly, except that a line break becomes a blank
    // so that it cannot start a line of its own) and rewrites the file, if the
    // object has one, at once, creating its folder when missing. Throws EErro
    // when the folder or the file cannot be written or the file's place is
    // refused (see above); every file on disk and the content are then left as
    // they were.
    void EscreverTexto(std::string_view secao, std::string_view chave, std::string_view valor);

    // Sets several keys of one section, in their order, as EscreverTexto does
    // one, and rewrites the file once: all of them are written or none.
    using TValores = std::vector<std::pair<std::string, std::string>>;
    void EscreverTextos(std::string_view secao, const TValores& valores);

    // Removes every section of that name with its lines and rewrites the file
    // once, as EscreverTexto does; nothing happens when there is none.
    void ApagarSecao(std::string_view secao);

    // Section names in file order, and key names of a section in its order.
    std::vector<std::string> Secoes() const;
    std::vector<std::string> Chaves(std::string_view secao) const;

    // Every key line in file order, with the index of its section in Secoes()
    // and its value by the reading rules; a name that occurs twice is listed
    // twice. Two contents with the same sections and settings read the same.
    struct TConfiguracao {
        std::size_t Secao = 0;
        std::string Chave;
        std::string Valor;
        bool operator==(const TConfiguracao&) const = default;
    };
    std::vector<TConfiguracao> Configuracoes() const;

    // The content without the file: Interpretar replaces it with the given
    // bytes read by the rules above; Texto is what a write puts in the file.
    void Interpretar(std::string_view bytes);
    std::string Texto() const;

    // How the file's text is written.
    enum class TCodificacao {
        Utf8,            // UTF-8 (also a new file)
        CodigoDoSistema, // bytes that are not valid UTF-8: the system's code page
        Utf16LE,         // UTF-16 with its byte-order mark, little-endian
        Utf16BE,         // the same, big-endian
    };
    TCodificacao Codificacao() const { return codificacao_; }

private:
    struct TLinha {
        std::string Chave; // the whole line when it is not a key
        std::string Valor;
        bool EhChave = false;
    };
    struct TSecao {
        std::string Nome;
        std::vector<TLinha> Linhas;
    };

    // Index of the first section of that name; secoes_.size() when none.
    std::size_t IndiceSecao(std::string_view nome) const;
    // The bytes that hold a text the program writes, in the file's encoding.
    std::string ParaOArquivo(std::string_view texto) const;
    void Gravar() const;

    // What each system does its own way (posix/uArquivoIni.cpp,
    // win/uArquivoIni.cpp), by the rules above. LerArquivo answers the bytes
    // of the file, or nullopt when there is none; SubstituirArquivo puts the
    // bytes in the file's place in one step. Both throw EErro naming the step
    // that failed, with every file left as it was.
    static std::optional<std::string> LerArquivo(const std::string& caminho);
    static void SubstituirArquivo(const std::string& caminho, std::string_view bytes);
    // Called by SubstituirArquivo between its two steps: the new content is
    // written, the old file not yet replaced. Runs the pause set by
    // DefinirPausaEscrita, if any.
    static void EntreOsPassos();

    std::string caminho_;
    bool comArquivo_ = false;
    bool marcaBom_ = false; // a UTF-8 byte-order mark
    TCodificacao codificacao_ = TCodificacao::Utf8;
    std::vector<std::string> cabecalho_; // lines before the first section
    std::vector<TSecao> secoes_;
};

// A test's pause between the two steps of every write: the new content is in
// its temporary file beside the old one, which is not yet replaced. A test
// stops its process there, to kill it at that very point. The program sets
// none; answers the pause it replaces.
using TPausaEscrita = void (*)();
TPausaEscrita DefinirPausaEscrita(TPausaEscrita pausa);

// The file's error messages (module "uarquivoini"). A step names the file or
// the folder ("%1"); a reason follows it after a colon.
TTabelaRecursos& RecursosArquivoIni();
inline constexpr TRecursoTexto sErroAbrirArquivo{RecursosArquivoIni, "serroabrirarquivo"};
inline constexpr TRecursoTexto sErroCriarArquivo{RecursosArquivoIni, "serrocriararquivo"};
inline constexpr TRecursoTexto sErroCriarPasta{RecursosArquivoIni, "serrocriarpasta"};
inline constexpr TRecursoTexto sErroLerArquivo{RecursosArquivoIni, "serrolerarquivo"};
inline constexpr TRecursoTexto sErroGravarArquivo{RecursosArquivoIni, "serrogravararquivo"};
inline constexpr TRecursoTexto sErroSubstituirArquivo{RecursosArquivoIni, "serrosubstituirarquivo"};
// Reasons. "%1" of the two sizes is the limit in MiB.
inline constexpr TRecursoTexto sMotivoNaoComum{RecursosArquivoIni, "smotivonaocomum"};
inline constexpr TRecursoTexto sMotivoGrande{RecursosArquivoIni, "smotivogrande"};
inline constexpr TRecursoTexto sMotivoFicariaGrande{RecursosArquivoIni, "smotivoficariagrande"};
inline constexpr TRecursoTexto sMotivoSomenteLeitura{RecursosArquivoIni, "smotivosomenteleitura"};
inline constexpr TRecursoTexto sMotivoSemPermissao{RecursosArquivoIni, "smotivosempermissao"};
inline constexpr TRecursoTexto sMotivoPastaSemPermissao{RecursosArquivoIni,
                                                        "smotivopastasempermissao"};
inline constexpr TRecursoTexto sMotivoDiscoCheio{RecursosArquivoIni, "smotivodiscocheio"};
inline constexpr TRecursoTexto sMotivoDiscoSomenteLeitura{RecursosArquivoIni,
                                                          "smotivodiscosomenteleitura"};
inline constexpr TRecursoTexto sMotivoLink{RecursosArquivoIni, "smotivolink"};

// The message of a step on a file or folder, with a reason when there is one;
// what the errors above carry.
std::string MensagemArquivoIni(const TRecursoTexto& passo, const std::string& caminho,
                               const TRecursoTexto* motivo = nullptr);
