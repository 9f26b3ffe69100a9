#include "cli/PerfilExecucao.h"

#include "run/VarreduraDiario.h"

#include <QLocale>
#include <QTextStream>
#include <sys/resource.h>

namespace ensino::cli {

namespace {

double memoriaMaximaMb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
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
    m_conexao.defineObservador({});
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    double emSql = 0;
    saida << QStringLiteral("Comandos SQL executados (%1):\n").arg(m_registros.size());
    for (const fb::RegistroSql &r : m_registros) {
        emSql += r.segundos;
        saida << QStringLiteral("%1 s %2 linha(s)  %3\n")
                     .arg(br.toString(r.segundos, 'f', 3), 9)
                     .arg(br.toString(r.linhas), 9)
                     .arg(r.sql.simplified());
    }
    const Varredura v = varreDiario(m_conexao);
    saida << QStringLiteral("Tempo em SQL: %1 s de %2 s.\n").arg(br.toString(emSql, 'f', 2), br.toString(segundos, 'f', 2))
          << QStringLiteral("Leitura completa do diário: %1 lançamentos em %2 s.\n")
                 .arg(br.toString(v.lancamentos), br.toString(v.segundos, 'f', 3))
          << QStringLiteral("Tempo do quadro: %1 s = %2 × a leitura completa do diário; memória máxima: %3 MB.\n")
                 .arg(br.toString(segundos, 'f', 2), br.toString(segundos / std::max(v.segundos, 1e-6), 'f', 1),
                      br.toString(memoriaMaximaMb(), 'f', 0));
}

} // namespace ensino::cli
