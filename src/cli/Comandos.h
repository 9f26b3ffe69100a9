#pragma once
// Subcommands of the command-line tool; each returns the process exit code.
#include <QStringList>

namespace ensino::cli {

int comandoConsulta(const QStringList &argumentos);
int comandoDemo(const QStringList &argumentos);
int comandoIndices(const QStringList &argumentos);
int comandoOrigem(const QStringList &argumentos);
int comandoPacote(const QStringList &argumentos);
int comandoQuadro(const QStringList &argumentos);

} // namespace ensino::cli
