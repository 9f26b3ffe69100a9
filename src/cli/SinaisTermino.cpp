/*
 * Turns SIGTERM and SIGINT into an orderly stop. preparaSinaisDeTermino blocks both signals and
 * starts a detached thread that waits for them. When one arrives, that thread records it, discards
 * pending outputs, interrupts every connection, gives the run kPrazo to unwind, and then ends the
 * process itself. encerraPorSinal prints the notice only once.
 */
#include "cli/SinaisTermino.h"

#include "files/LoteSaida.h"
#include "firebird/FbConexao.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace ensino::cli {

namespace {

// How long the run has to unwind after the signal before the process ends without it.
constexpr auto kPrazo = std::chrono::milliseconds(700);

std::atomic_int g_sinal{0};
std::atomic_bool g_dito{false};

sigset_t sinais()
{
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGTERM);
    sigaddset(&s, SIGINT);
    return s;
}

void espera()
{
    const sigset_t s = sinais();
    int sinal = 0;
    // The wait is repeated until sigwait succeeds, so a failed call never passes a signal of 0
    // onward.
    while (::sigwait(&s, &sinal) != 0) {
    }
    g_sinal.store(sinal);
    descartaSaidasPendentes();
    fb::interrompeTodas();
    std::this_thread::sleep_for(kPrazo);
    ::_exit(encerraPorSinal());
}

} // namespace

void preparaSinaisDeTermino()
{
    const sigset_t s = sinais();
    ::pthread_sigmask(SIG_BLOCK, &s, nullptr);
    std::thread(espera).detach();
}

int sinalRecebido()
{
    return g_sinal.load();
}

int encerraPorSinal()
{
    const int sinal = g_sinal.load();
    // exchange ensures that only the first caller prints the notice, whether that is the run
    // unwinding or the waiting thread at the deadline.
    if (!g_dito.exchange(true)) {
        std::fprintf(stderr, "Execução interrompida pelo sinal %s: o que ainda não estava gravado foi descartado.\n",
                     sinal == SIGINT ? "SIGINT" : "SIGTERM");
        std::fflush(stderr);
    }
    // The shell convention of 128 plus the signal number: SIGINT gives 130 and SIGTERM gives 143.
    return 128 + sinal;
}

} // namespace ensino::cli
