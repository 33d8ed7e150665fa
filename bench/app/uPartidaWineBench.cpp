// Start-up of the Windows program under Wine, beside a plain MinGW program
// that shows one empty window (bench/windows/janela_vazia.c): the time from
// starting the program to its window being mapped on the X display, and the
// memory the process holds (MiB, resident) once the window is up and the
// program idle. scripts/bench-partida-windows.sh builds both and runs this in
// a virtual display, with a Wine server already running, so neither pays for
// Wine's own start.
// Usage: bench_partida_wine <Quiravel.exe> <janela_vazia.exe> [benchmark options]

#include "bench/app/uJanelaX.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The CPU time the process has used so far, in clock ticks.
long long TempoDeCpu(pid_t pid) {
    std::ifstream arquivo("/proc/" + std::to_string(pid) + "/stat");
    std::string linha;
    std::getline(arquivo, linha);
    // The fields after the command's name, which is in parentheses.
    std::istringstream campos(linha.substr(linha.rfind(')') + 2));
    std::string campo;
    long long usuario = 0;
    long long sistema = 0;
    for (int i = 3; i <= 15 && campos >> campo; ++i) {
        if (i == 14) {
            usuario = std::stoll(campo);
        } else if (i == 15) {
            sistema = std::stoll(campo);
        }
    }
    return usuario + sistema;
}

// Waits until the process has used no CPU for 200 ms (10 s at most).
void EsperarOcioso(pid_t pid) {
    const auto limite = std::chrono::steady_clock::now() + 10s;
    long long antes = TempoDeCpu(pid);
    while (std::chrono::steady_clock::now() < limite) {
        std::this_thread::sleep_for(200ms);
        const long long agora = TempoDeCpu(pid);
        if (agora == antes) {
            return;
        }
        antes = agora;
    }
}

// VmRSS of the process, in MiB.
double MemoriaResidente(pid_t pid) {
    std::ifstream arquivo("/proc/" + std::to_string(pid) + "/status");
    std::string linha;
    while (std::getline(arquivo, linha)) {
        if (linha.starts_with("VmRSS:")) {
            return std::stod(linha.substr(6)) / 1024.0;
        }
    }
    return 0;
}

std::string Nome(pid_t pid) {
    std::ifstream arquivo("/proc/" + std::to_string(pid) + "/comm");
    std::string nome;
    std::getline(arquivo, nome);
    return nome;
}

void Partida(benchmark::State& estado, const std::string& programa, const std::string& legenda) {
    TConexaoX x;
    if (!x.Ok()) {
        estado.SkipWithError("sem tela X: rode scripts/bench-partida-windows.sh");
        return;
    }
    // A copy in a folder of its own, where the portable program keeps its
    // settings file.
    const auto pasta = std::filesystem::temp_directory_path() /
                       ("quiravel-bench-wine-" + std::to_string(getpid()));
    std::filesystem::create_directories(pasta);
    const auto copia = pasta / std::filesystem::path(programa).filename();
    std::filesystem::copy_file(programa, copia, std::filesystem::copy_options::overwrite_existing);
    const std::string caminho = copia.string();
    double memoria = 0;
    for (auto _ : estado) {
        x.Descartar();
        char* argv[] = {const_cast<char*>("wine"), const_cast<char*>(caminho.c_str()), nullptr};
        const auto inicio = std::chrono::steady_clock::now();
        pid_t pid = 0;
        if (posix_spawnp(&pid, "wine", nullptr, nullptr, argv, environ) != 0) {
            estado.SkipWithError("não foi possível iniciar o wine");
            break;
        }
        const bool ok = x.EsperarMapeamento(pid, legenda);
        const auto fim = std::chrono::steady_clock::now();
        // Wine's loader becomes the Windows process itself.
        const std::string nome = Nome(pid);
        const bool processo = nome == copia.filename().string().substr(0, 15);
        if (ok && processo) {
            EsperarOcioso(pid);
            memoria += MemoriaResidente(pid);
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (!ok || !processo) {
            estado.SkipWithError(ok ? ("o processo é " + nome).c_str() : "a janela não apareceu");
            break;
        }
        estado.SetIterationTime(std::chrono::duration<double>(fim - inicio).count());
    }
    estado.counters["MiB"] = benchmark::Counter(memoria, benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(pasta);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s <Quiravel.exe> <janela_vazia.exe> [opções]\n", argv[0]);
        return 2;
    }
    const std::string quiravel = argv[1];
    const std::string vazia = argv[2];
    const std::string legenda = "Quiravel ";
    benchmark::RegisterBenchmark(
        "PartidaWine/Quiravel",
        [=](benchmark::State& estado) { Partida(estado, quiravel, legenda); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RegisterBenchmark(
        "PartidaWine/JanelaVazia",
        [=](benchmark::State& estado) { Partida(estado, vazia, "Janela vazia"); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
