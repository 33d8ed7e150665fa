#include "platform/core/uArquivoIni.h"

#include "platform/core/uDestinoArquivo.h"
#include "platform/core/uErros.h"
#include "platform/core/uRecursos.h"
#include "platform/core/win/uCaminhoWin.h"

#include <QSaveFile>
#include <QString>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <optional>

namespace {

EErro Erro(const TRecursoTexto& passo, const std::string& caminho,
           const TRecursoTexto* motivo = nullptr) {
    return EErro(MensagemArquivoIni(passo, caminho, motivo));
}

// A handle closed with its owner.
class TAlca {
public:
    explicit TAlca(HANDLE alca) : alca_(alca) {}
    ~TAlca() {
        if (Aberta()) {
            CloseHandle(alca_);
        }
    }
    TAlca(const TAlca&) = delete;
    TAlca& operator=(const TAlca&) = delete;

    HANDLE Alca() const { return alca_; }
    bool Aberta() const { return alca_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE alca_;
};

} // namespace

// The same rules as on POSIX systems: only a file on disk (no pipe, no
// device, no folder), of at most TamanhoMaximoIni bytes, is read.
std::optional<std::string> TArquivoIni::LerArquivo(const std::string& caminho) {
    const std::wstring nome = CaminhoLargo(caminho);
    const TAlca arquivo(CreateFileW(nome.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!arquivo.Aberta()) {
        const DWORD erro = GetLastError();
        if (erro == ERROR_FILE_NOT_FOUND || erro == ERROR_PATH_NOT_FOUND) {
            return std::nullopt;
        }
        // A folder opens only with backup semantics: refused like a pipe.
        const DWORD atributos = GetFileAttributesW(nome.c_str());
        if (atributos != INVALID_FILE_ATTRIBUTES && (atributos & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            throw Erro(sErroLerArquivo, caminho, &sMotivoNaoComum);
        }
        throw Erro(sErroAbrirArquivo, caminho, MotivoErroSistema(static_cast<int>(erro)));
    }
    if (GetFileType(arquivo.Alca()) != FILE_TYPE_DISK) {
        throw Erro(sErroLerArquivo, caminho, &sMotivoNaoComum);
    }
    LARGE_INTEGER tamanho{};
    if (!GetFileSizeEx(arquivo.Alca(), &tamanho)) {
        throw Erro(sErroLerArquivo, caminho, MotivoErroSistema(static_cast<int>(GetLastError())));
    }
    if (static_cast<unsigned long long>(tamanho.QuadPart) > TamanhoMaximoIni) {
        throw Erro(sErroLerArquivo, caminho, &sMotivoGrande);
    }
    std::string bytes(TamanhoMaximoIni + 1, '\0');
    std::size_t lidos = 0;
    while (lidos < bytes.size()) {
        DWORD n = 0;
        if (!ReadFile(arquivo.Alca(), bytes.data() + lidos,
                      static_cast<DWORD>(bytes.size() - lidos), &n, nullptr)) {
            throw Erro(sErroLerArquivo, caminho,
                       MotivoErroSistema(static_cast<int>(GetLastError())));
        }
        if (n == 0) {
            break;
        }
        lidos += n;
    }
    if (lidos > TamanhoMaximoIni) {
        throw Erro(sErroLerArquivo, caminho, &sMotivoGrande);
    }
    bytes.resize(lidos);
    return bytes;
}

// The new file replaces the old one by a rename, which the folder would allow
// even for a read-only file: a file that cannot be written must stay as it
// is. The read-only attribute binds every user, administrators included.
void TArquivoIni::SubstituirArquivo(const std::string& caminho, std::string_view bytes) {
    const TDestinoArquivo destino = DestinoArquivo(caminho);
    if (destino.Recusado) {
        throw Erro(sErroGravarArquivo, caminho, destino.Motivo);
    }
    const bool existe = destino.Existe;
    if (existe) {
        if (destino.SomenteLeitura) {
            throw Erro(sErroGravarArquivo, caminho, &sMotivoSomenteLeitura);
        }
        // Opening for append changes nothing and tells a file that this user
        // may not write, or one that is not on disk.
        const std::wstring nome = CaminhoLargo(caminho);
        const TAlca atual(CreateFileW(nome.c_str(), FILE_APPEND_DATA,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!atual.Aberta()) {
            throw Erro(sErroGravarArquivo, caminho,
                       MotivoErroSistema(static_cast<int>(GetLastError())));
        }
        if (GetFileType(atual.Alca()) != FILE_TYPE_DISK) {
            throw Erro(sErroGravarArquivo, caminho, &sMotivoNaoComum);
        }
    }
    const TRecursoTexto& passoFinal = existe ? sErroSubstituirArquivo : sErroCriarArquivo;
    QSaveFile novo(QString::fromStdString(caminho));
    if (!novo.open(QIODevice::WriteOnly)) {
        throw Erro(passoFinal, caminho,
                   novo.error() == QFileDevice::PermissionsError ? &sMotivoPastaSemPermissao
                                                                 : nullptr);
    }
    const auto tamanho = static_cast<qint64>(bytes.size());
    if (novo.write(bytes.data(), tamanho) != tamanho) {
        throw Erro(sErroGravarArquivo, caminho, nullptr); // the temporary file goes with `novo`
    }
    EntreOsPassos();
    if (!novo.commit()) {
        throw Erro(passoFinal, caminho, nullptr);
    }
}
