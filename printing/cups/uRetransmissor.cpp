#include "printing/cups/uRetransmissor.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <list>
#include <vector>

namespace {

using TRelogio = std::chrono::steady_clock;

// How much the relay holds for one side before it stops reading the other.
constexpr size_t MaximoGuardado = 256 * 1024;
constexpr size_t Bloco = 64 * 1024;

void Fechar(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// The folder the relay's socket lives in: private to this user, with a path
// short enough for a socket address.
std::string PastaTemporaria() {
    std::string base = "/tmp";
    if (const char* tmp = std::getenv("TMPDIR");
        tmp != nullptr && *tmp == '/' && std::strlen(tmp) + 32 < sizeof(sockaddr_un::sun_path)) {
        base = tmp;
    }
    std::string modelo = base + "/quiravel-XXXXXX";
    if (::mkdtemp(modelo.data()) == nullptr) {
        return {};
    }
    return modelo;
}

} // namespace

// One client connection and its connection to the server.
struct TRetransmissor::TPar {
    int Cliente = -1;
    int Servidor = -1;
    bool Conectando = false;     // the server's connection is not up yet
    bool TentarConectar = false; // the server's queue was full: try again
    std::string ParaServidor;    // read from the client, not yet taken by the server
    std::string ParaCliente;     // read from the server, not yet taken by the client
    bool FimServidor = false;    // the server closed its side
    bool Esperando = false;      // the client sent what the server has not answered
    TRelogio::time_point Ultimo; // when a byte last moved, or the connection began

    // The server owes something: an answer, or to take what was sent.
    bool Vigiado() const {
        return !FimServidor && (Conectando || TentarConectar || Esperando || !ParaServidor.empty());
    }
    void FecharTudo() {
        Fechar(Cliente);
        Fechar(Servidor);
    }
};

bool TRetransmissor::Local(const std::string& servidor) {
    if (servidor.empty()) {
        return false;
    }
    if (servidor.front() == '/') {
        return true;
    }
    return servidor == "localhost" || servidor == "localhost." || servidor == "::1" ||
           servidor == "[::1]" || servidor.rfind("127.", 0) == 0;
}

TRetransmissor::TRetransmissor(const std::string& servidor, int porta,
                               std::chrono::milliseconds limite, std::function<void()> aoCortar)
    : limite_(limite), aoCortar_(std::move(aoCortar)) {
    if (!Preparar(servidor, porta)) {
        Fechar(escuta_);
        Fechar(despertar_[0]);
        Fechar(despertar_[1]);
        endereco_.clear();
        return;
    }
    thread_ = std::thread([this] { Executar(); });
}

TRetransmissor::~TRetransmissor() {
    if (thread_.joinable()) {
        const char c = 0;
        [[maybe_unused]] const ssize_t n = ::write(despertar_[1], &c, 1);
        thread_.join();
    }
    Fechar(escuta_);
    Fechar(despertar_[0]);
    Fechar(despertar_[1]);
    if (!pasta_.empty()) {
        ::unlink((pasta_ + "/cups.sock").c_str());
        ::rmdir(pasta_.c_str());
    }
}

bool TRetransmissor::Preparar(const std::string& servidor, int porta) {
    if (!Local(servidor)) {
        return false;
    }
    // Where the server is.
    if (servidor.front() == '/') {
        sockaddr_un un{};
        un.sun_family = AF_UNIX;
        if (servidor.size() >= sizeof(un.sun_path)) {
            return false;
        }
        std::memcpy(un.sun_path, servidor.c_str(), servidor.size() + 1);
        destinos_.push_back({AF_UNIX, std::string(reinterpret_cast<const char*>(&un), sizeof(un))});
    } else {
        std::string host = servidor;
        if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
            host = host.substr(1, host.size() - 2);
        }
        addrinfo dica{};
        dica.ai_family = AF_UNSPEC;
        dica.ai_socktype = SOCK_STREAM;
        dica.ai_flags = AI_NUMERICSERV;
        addrinfo* enderecos = nullptr;
        const std::string servico = std::to_string(porta);
        if (::getaddrinfo(host.c_str(), servico.c_str(), &dica, &enderecos) != 0 ||
            enderecos == nullptr) {
            return false;
        }
        for (const addrinfo* a = enderecos; a != nullptr; a = a->ai_next) {
            destinos_.push_back(
                {a->ai_family,
                 std::string(reinterpret_cast<const char*>(a->ai_addr), a->ai_addrlen)});
        }
        ::freeaddrinfo(enderecos);
    }

    // The relay's own socket, in a folder of its own.
    pasta_ = PastaTemporaria();
    if (pasta_.empty()) {
        return false;
    }
    endereco_ = pasta_ + "/cups.sock";
    sockaddr_un un{};
    un.sun_family = AF_UNIX;
    if (endereco_.size() >= sizeof(un.sun_path)) {
        return false;
    }
    std::memcpy(un.sun_path, endereco_.c_str(), endereco_.size() + 1);
    escuta_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<const sockaddr*>(&un), sizeof(un)) != 0 ||
        ::listen(escuta_, 64) != 0) {
        return false;
    }
    return ::pipe2(despertar_, O_NONBLOCK | O_CLOEXEC) == 0;
}

int TRetransmissor::ConectarAoServidor(bool& conectando) const {
    conectando = false;
    bool cheio = false;
    // A host may have more than one address ("localhost": ::1 and 127.0.0.1),
    // and the server may listen on only one of them.
    for (const TDestino& destino : destinos_) {
        const int fd = ::socket(destino.Familia, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            continue;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(destino.Endereco.data()),
                      static_cast<socklen_t>(destino.Endereco.size())) == 0) {
            return fd;
        }
        if (errno == EINPROGRESS) {
            conectando = true;
            return fd;
        }
        // A local socket whose queue is full answers EAGAIN.
        cheio = cheio || errno == EAGAIN;
        ::close(fd);
    }
    // Full: the caller tries again; otherwise nobody listens.
    return cheio ? -2 : -1;
}

void TRetransmissor::Cortar() {
    // No one listens any more: the next connection fails at once.
    Fechar(escuta_);
    ::unlink(endereco_.c_str());
    cortou_ = true;
    if (aoCortar_) {
        aoCortar_();
    }
}

void TRetransmissor::Executar() {
    std::list<TPar> pares;
    std::vector<pollfd> fds;
    // The pair of each descriptor after the first two, and whether it is the client's.
    std::vector<std::pair<TPar*, bool>> donos;
    char bloco[Bloco];

    for (;;) {
        // What to wait for.
        fds.clear();
        donos.clear();
        fds.push_back({despertar_[0], POLLIN, 0});
        fds.push_back({escuta_, static_cast<short>(escuta_ >= 0 ? POLLIN : 0), 0});
        const auto agora = TRelogio::now();
        int espera = -1;
        for (TPar& p : pares) {
            short cliente = 0;
            if (p.ParaServidor.size() < MaximoGuardado) {
                cliente |= POLLIN;
            }
            if (!p.ParaCliente.empty()) {
                cliente |= POLLOUT;
            }
            fds.push_back({p.Cliente, cliente, 0});
            donos.emplace_back(&p, true);
            short servidor = 0;
            if (p.Conectando) {
                servidor = POLLOUT;
            } else {
                if (!p.FimServidor && p.ParaCliente.size() < MaximoGuardado) {
                    servidor |= POLLIN;
                }
                if (!p.ParaServidor.empty()) {
                    servidor |= POLLOUT;
                }
            }
            // A server that closed is not watched: its hang-up would wake the loop for ever.
            fds.push_back({p.FimServidor ? -1 : p.Servidor, servidor, 0});
            donos.emplace_back(&p, false);
            if (p.Vigiado()) {
                const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                                       p.Ultimo + limite_ - agora)
                                       .count();
                const int ms = static_cast<int>(std::max<long long>(0, resta)) + 1;
                espera = espera < 0 ? ms : std::min(espera, ms);
            }
            if (p.TentarConectar) {
                espera = espera < 0 ? 20 : std::min(espera, 20);
            }
        }
        if (::poll(fds.data(), fds.size(), espera) < 0 && errno != EINTR) {
            break;
        }
        if (fds[0].revents != 0) {
            break; // the owner ends the relay
        }

        // New clients, each with its own connection to the server.
        if (escuta_ >= 0 && (fds[1].revents & POLLIN) != 0) {
            for (;;) {
                const int cliente =
                    ::accept4(escuta_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (cliente < 0) {
                    break;
                }
                TPar& p = pares.emplace_back();
                p.Cliente = cliente;
                p.Ultimo = TRelogio::now();
                p.Servidor = ConectarAoServidor(p.Conectando);
                if (p.Servidor == -2) {
                    p.Servidor = -1;
                    p.TentarConectar = true;
                } else if (p.Servidor < 0) {
                    Fechar(p.Cliente); // nobody there: the client sees the end at once
                }
            }
        }

        // The bytes that can move.
        for (size_t i = 2; i < fds.size(); ++i) {
            TPar& p = *donos[i - 2].first;
            const short eventos = fds[i].revents;
            if (eventos == 0 || p.Cliente < 0) {
                continue;
            }
            const auto agoraPar = TRelogio::now();
            if (donos[i - 2].second) {
                if ((eventos & POLLOUT) != 0 && !p.ParaCliente.empty()) {
                    const ssize_t n =
                        ::send(p.Cliente, p.ParaCliente.data(), p.ParaCliente.size(), MSG_NOSIGNAL);
                    if (n > 0) {
                        p.ParaCliente.erase(0, static_cast<size_t>(n));
                    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                        p.FecharTudo();
                        continue;
                    }
                }
                if ((eventos & (POLLIN | POLLHUP | POLLERR)) != 0) {
                    const ssize_t n = ::recv(p.Cliente, bloco, sizeof(bloco), 0);
                    if (n > 0) {
                        p.ParaServidor.append(bloco, static_cast<size_t>(n));
                        p.Esperando = true;
                        p.Ultimo = agoraPar;
                    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                        p.FecharTudo(); // the client is done with this connection
                        continue;
                    }
                }
            } else if (p.Conectando) {
                int erro = 0;
                socklen_t tamanho = sizeof(erro);
                ::getsockopt(p.Servidor, SOL_SOCKET, SO_ERROR, &erro, &tamanho);
                if (erro != 0) {
                    p.FecharTudo();
                    continue;
                }
                p.Conectando = false;
            } else {
                if ((eventos & POLLOUT) != 0 && !p.ParaServidor.empty()) {
                    const ssize_t n = ::send(p.Servidor, p.ParaServidor.data(),
                                             p.ParaServidor.size(), MSG_NOSIGNAL);
                    if (n > 0) {
                        p.ParaServidor.erase(0, static_cast<size_t>(n));
                        p.Ultimo = agoraPar;
                    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                        p.FecharTudo();
                        continue;
                    }
                }
                if ((eventos & (POLLIN | POLLHUP | POLLERR)) != 0 && !p.FimServidor) {
                    const ssize_t n = ::recv(p.Servidor, bloco, sizeof(bloco), 0);
                    if (n > 0) {
                        p.ParaCliente.append(bloco, static_cast<size_t>(n));
                        p.Esperando = false;
                        p.Ultimo = agoraPar;
                    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                        p.FimServidor = true;
                    }
                }
            }
        }

        // Connections to a server whose queue was full, again.
        for (TPar& p : pares) {
            if (p.TentarConectar && p.Cliente >= 0) {
                const int fd = ConectarAoServidor(p.Conectando);
                if (fd >= 0) {
                    p.Servidor = fd;
                    p.TentarConectar = false;
                } else if (fd == -1) {
                    p.FecharTudo();
                }
            }
        }

        // A server that closed is passed on once its last bytes are; a closed
        // pair is forgotten.
        for (auto it = pares.begin(); it != pares.end();) {
            if (it->FimServidor && it->ParaCliente.empty()) {
                it->FecharTudo();
            }
            if (it->Cliente < 0) {
                it->FecharTudo();
                it = pares.erase(it);
            } else {
                ++it;
            }
        }

        // A server silent past the bound is cut, with every connection.
        const auto depois = TRelogio::now();
        const bool silencio = std::any_of(pares.begin(), pares.end(), [&](const TPar& p) {
            return p.Vigiado() && depois - p.Ultimo >= limite_;
        });
        if (silencio) {
            // Cut before the connections close: a client that sees its
            // connection end finds the relay cut and its owner told.
            Cortar();
            for (TPar& p : pares) {
                p.FecharTudo();
            }
            pares.clear();
            break;
        }
    }
    for (TPar& p : pares) {
        p.FecharTudo();
    }
}
