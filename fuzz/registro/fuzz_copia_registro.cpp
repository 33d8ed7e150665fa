// Fuzz target of the check of a file offered for restoring (Restaurar
// cópia…): any bytes, written to a file, are examined as a backup of the
// register. The check must answer, never crash, leak or hang: a summary when
// the file is a whole register this program wrote, or ERegistro saying why
// not. What it answers must hold: a file it takes is examined again to the
// same summary, and its file is left byte for byte as it was.
//
// The seeds in corpus/ are registers the program wrote (of each version, with
// notes, a carnê, payments and a reversal), so that the fuzzer starts from
// files that pass and mutates them into every way of failing.

#include "registro/uRegistroSqlite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

void Exigir(bool condicao, const char* oQue) {
    if (!condicao) {
        std::fprintf(stderr, "falhou: %s\n", oQue);
        std::abort();
    }
}

// A folder of this run, on a memory file system when there is one, removed
// at exit (the text outlives every static destructor).
const std::string& Pasta() {
    static const std::string& pasta = *new std::string([] {
        std::string modelo =
            (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
            "/quiravel-fuzz-XXXXXX";
        Exigir(mkdtemp(modelo.data()) != nullptr, "pasta temporária");
        std::atexit([] { std::filesystem::remove_all(Pasta()); });
        return modelo;
    }());
    return pasta;
}

void GravarBytes(const std::string& caminho, std::string_view bytes) {
    const int fd = open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Exigir(fd >= 0, "abrir a entrada");
    std::size_t escritos = 0;
    while (escritos < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + escritos, bytes.size() - escritos);
        Exigir(n > 0, "gravar a entrada");
        escritos += static_cast<std::size_t>(n);
    }
    Exigir(close(fd) == 0, "fechar a entrada");
}

std::string LerBytes(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(arquivo), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    const std::string caminho = Pasta() + "/copia.db";
    // A journal left beside it by another input would be played back.
    std::filesystem::remove(caminho + "-journal");
    GravarBytes(caminho, bytes);
    bool aceita = false;
    TResumoCopia resumo;
    try {
        resumo = ExaminarCopiaRegistro(caminho);
        aceita = true;
    } catch (const ERegistro& erro) {
        Exigir(std::string_view(erro.what()).find(caminho) != std::string_view::npos,
               "a mensagem nomeia o arquivo");
    }
    Exigir(LerBytes(caminho) == bytes, "o arquivo só é lido");
    if (aceita) {
        Exigir(resumo.Notas >= 0, "uma contagem de notas");
        const TResumoCopia outra = ExaminarCopiaRegistro(caminho);
        Exigir(outra.Notas == resumo.Notas && outra.UltimaImpressao == resumo.UltimaImpressao,
               "o mesmo resumo de novo");
    }
    return 0;
}
