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

#include "fuzz/comum/uFuzzArquivos.h"
#include "registro/uRegistroSqlite.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

using fuzz::Exigir;
using fuzz::GravarBytes;
using fuzz::LerBytes;
using fuzz::Pasta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
    const std::string caminho = Pasta() + "/copia.db";
    // A journal left beside it by another input would be played back.
    QFile::remove(QString::fromStdString(caminho + "-journal"));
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
