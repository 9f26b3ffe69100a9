#pragma once
// SIGTERM and SIGINT end a run at once: the outputs not yet in place are discarded
// (descartaSaidasPendentes), the statements running are cancelled (fb::interrompeTodas), and the
// process exits with 128 + the signal's number and a message, having written no file. When the run
// does not unwind within a second (a call that does not come back), the process ends without it.
namespace ensino::cli {

// First thing in main, before any other thread exists: the signals are blocked in every thread and
// taken by a thread of their own.
void preparaSinaisDeTermino();

// The signal that ended the run; 0 when none came.
int sinalRecebido();

// Says on the error output that the run was interrupted (once) and returns the exit code.
int encerraPorSinal();

} // namespace ensino::cli
