// Start-up time: from starting a program to its first window being mapped on
// the X display, for Quiravel and for a bare Qt window of the same size.
// Needs an X display (scripts/bench-partida.sh starts Xvfb).

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>

// Times a program from just before its spawn until the X server reports a window mapped under the
// root. One X connection serves a whole benchmark: its constructor subscribes to the root's
// events, and each round empties the queue, spawns the copied program, blocks until a map event,
// then kills and reaps the child. The steps must keep that order, since events carry over from one
// round to the next on the shared connection.
extern char** environ;

namespace {

struct TConexaoX {
    xcb_connection_t* conexao = nullptr;
    xcb_window_t raiz = 0;

    TConexaoX() {
        conexao = xcb_connect(nullptr, nullptr);
        // xcb_connect returns an object even when it fails, so the destructor still has one to
        // release and Ok() reports the error.
        if (xcb_connection_has_error(conexao) != 0) {
            return;
        }
        raiz = xcb_setup_roots_iterator(xcb_get_setup(conexao)).data->root;
        const uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conexao, raiz, XCB_CW_EVENT_MASK, &mascara);
        // Requests wait in a local buffer; unflushed, the event mask might not reach the server
        // before the window is mapped.
        xcb_flush(conexao);
    }
    ~TConexaoX() { xcb_disconnect(conexao); }
    bool Ok() const { return conexao != nullptr && xcb_connection_has_error(conexao) == 0; }

    // Frees what the last round left queued, so an old map event cannot end the next wait early.
    void Descartar() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(conexao)) {
            std::free(e);
        }
    }

    // Waits for the next top-level window to be mapped.
    bool EsperarMapeamento() {
        while (xcb_generic_event_t* e = xcb_wait_for_event(conexao)) {
            // The top bit marks events sent by another client; masking it leaves the event type.
            const bool mapeou = (e->response_type & 0x7F) == XCB_MAP_NOTIFY;
            std::free(e);
            if (mapeou) {
                return true;
            }
        }
        // Reached only when the connection breaks, as the wait otherwise blocks.
        return false;
    }
};

void Partida(benchmark::State& estado, const char* programa, const char* argumento) {
    TConexaoX x;
    if (!x.Ok()) {
        estado.SkipWithError("sem tela X: rode scripts/bench-partida.sh");
        return;
    }
    const std::string pasta = std::string("/tmp/quiravel-bench-") + std::to_string(getpid());
    std::system(("mkdir -p " + pasta).c_str());
    const std::string copia = pasta + "/Quiravel";
    std::system(("cp " + std::string(programa) + " " + copia).c_str());
    for (auto _ : estado) {
        x.Descartar();
        // A null argument ends the list early, so the program gets no arguments.
        char* argv[] = {const_cast<char*>(copia.c_str()), const_cast<char*>(argumento), nullptr};
        const auto inicio = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, copia.c_str(), nullptr, nullptr, argv, environ) != 0) {
            estado.SkipWithError("não foi possível iniciar o programa");
            break;
        }
        const bool ok = x.EsperarMapeamento();
        const auto fim = std::chrono::steady_clock::now();
        // Done after the clock is read, so the child's end is not timed.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (!ok) {
            estado.SkipWithError("a janela não apareceu");
            break;
        }
        // Manual time is given in seconds, though reported in milliseconds.
        estado.SetIterationTime(std::chrono::duration<double>(fim - inicio).count());
    }
    std::system(("rm -rf " + pasta).c_str());
}

} // namespace

BENCHMARK_CAPTURE(Partida, Quiravel, QUIRAVEL_EXE, nullptr)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK_CAPTURE(Partida, JanelaVazia, JANELA_VAZIA_EXE, nullptr)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

// Not the yardstick: shows what the font set-up alone costs.
BENCHMARK_CAPTURE(Partida, JanelaComTexto, JANELA_VAZIA_EXE, "--texto")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

BENCHMARK_MAIN();
