// Start-up time: from starting a program to its first window being mapped on
// the X display, for Quiravel and for a bare Qt window of the same size.
// Needs an X display (scripts/bench-partida.sh starts Xvfb).

#include "bench/app/uJanelaX.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
        char* argv[] = {const_cast<char*>(copia.c_str()), const_cast<char*>(argumento), nullptr};
        const auto inicio = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, copia.c_str(), nullptr, nullptr, argv, environ) != 0) {
            estado.SkipWithError("não foi possível iniciar o programa");
            break;
        }
        const bool ok = x.EsperarMapeamento(pid);
        const auto fim = std::chrono::steady_clock::now();
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (!ok) {
            estado.SkipWithError("a janela não apareceu");
            break;
        }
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
