/*
 * Profiles one statement run. The constructor puts an observer on the connection that appends each
 * SQL record to a list. relata removes the observer, lists every record with its time and rows,
 * scans the journal on the same connection, and compares the run's time with that scan and with
 * the process's peak memory. The destructor also removes the observer, so the callback that
 * captures this is not left on the connection once the object is gone.
 */
#include "cli/PerfilExecucao.h"

#include "base/FormatoBrasil.h"
#include "run/VarreduraDiario.h"

#include <QTextStream>
#include <sys/resource.h>

namespace ensino::cli {

namespace {

double memoriaMaximaMb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    // ru_maxrss is in kilobytes here, so dividing by 1024 gives megabytes: 204800 becomes 200 MB.
    return uso.ru_maxrss / 1024.0; // kilobytes on Linux
}

} // namespace

PerfilExecucao::PerfilExecucao(fb::Conexao &conexao) : m_conexao(conexao)
{
    m_conexao.defineObservador([this](const fb::RegistroSql &r) { m_registros.append(r); });
}

PerfilExecucao::~PerfilExecucao()
{
    m_conexao.defineObservador({});
}

void PerfilExecucao::relata(QTextStream &saida, double segundos)
{
    // The observer is removed first so that the journal scan below does not add its own statements
    // to the list being reported.
    m_conexao.defineObservador({});
    double emSql = 0;
    saida << QStringLiteral("Comandos SQL executados (%1):\n").arg(brasil::inteiro(m_registros.size()));
    for (const fb::RegistroSql &r : m_registros) {
        emSql += r.segundos;
        saida << QStringLiteral("%1 s %2 linha(s)  %3\n")
                     .arg(brasil::numero(r.segundos, 3), 9)
                     .arg(brasil::inteiro(r.linhas), 9)
                     .arg(r.sql.simplified());
    }
    const Varredura v = varreDiario(m_conexao);
    saida << QStringLiteral("Tempo em SQL: %1 s de %2 s.\n").arg(brasil::numero(emSql, 2), brasil::numero(segundos, 2))
          << QStringLiteral("Leitura completa do diário: %1 lançamentos em %2 s.\n")
                 .arg(brasil::inteiro(v.lancamentos), brasil::numero(v.segundos, 3))
          << QStringLiteral("Tempo do quadro: %1 s = %2 × a leitura completa do diário; memória máxima: %3 MB.\n")
                 .arg(brasil::numero(segundos, 2), brasil::numero(segundos / std::max(v.segundos, 1e-6), 1),
                      brasil::numero(memoriaMaximaMb(), 0));
}

} // namespace ensino::cli
