#pragma once
// A relay of the program's own between its print client library (CUPS) and
// the print server, for the length of one print command.
//
// The client library waits minutes on a server that takes connections but
// does not answer (a daemon stopped or stuck), and Qt calls it on the window's
// thread with no bound of its own. A thread pointed at the relay
// (cupsSetServer(Endereco())) reaches the server through a thread of the
// relay's, which forwards the bytes both ways and watches the server: once a
// request has been sent and the server stays silent, or stops taking what is
// sent, for longer than the bound, the relay cuts every connection and stops
// listening. The call that waited fails then, and every later one at once, as
// with no server running.
//
// Only a server on this machine is relayed (a local socket, or a loopback
// host): a remote server would refuse the requests, which name the relay's
// host.

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class TRetransmissor {
public:
    // servidor: the server as the client library names it (cupsServer()): a
    // local socket's path, or a host with its port (ippPort()). aoCortar runs
    // once, on the relay's thread, when the relay cuts a silent server.
    TRetransmissor(const std::string& servidor, int porta, std::chrono::milliseconds limite,
                   std::function<void()> aoCortar);
    // Closes every connection and removes the relay's folder.
    ~TRetransmissor();
    TRetransmissor(const TRetransmissor&) = delete;
    TRetransmissor& operator=(const TRetransmissor&) = delete;

    // Whether the relay can serve this server (one on this machine).
    static bool Local(const std::string& servidor);

    // The relay's local socket, for cupsSetServer; empty when it could not be
    // set up (then nothing is relayed).
    const std::string& Endereco() const { return endereco_; }

    // True once the relay has cut a silent server.
    bool Cortou() const { return cortou_; }

private:
    struct TPar;
    bool Preparar(const std::string& servidor, int porta);
    void Executar();
    int ConectarAoServidor(bool& conectando) const;
    void Cortar();

    std::chrono::milliseconds limite_;
    std::function<void()> aoCortar_;
    std::string pasta_;
    std::string endereco_;
    // The server's addresses, tried in order: each a sockaddr of its family,
    // as bytes.
    struct TDestino {
        int Familia;
        std::string Endereco;
    };
    std::vector<TDestino> destinos_;
    int escuta_ = -1;
    int despertar_[2] = {-1, -1}; // a pipe that wakes the thread to end it
    std::atomic<bool> cortou_{false};
    std::thread thread_;
};
