/*
 * Keeps a year database open from an isql-fb child process. The constructor connects and reads the
 * child's merged output until a marker query answers. The destructor ends the child by closing its
 * input.
 */
#include "support/BancoEmUso.h"

#include <QDeadlineTimer>

namespace ensino::teste {

BancoEmUso::BancoEmUso(const QString &banco)
{
    m_processo.setProcessChannelMode(QProcess::MergedChannels);
    m_processo.start(QStringLiteral("isql-fb"), {QStringLiteral("-q")});
    if (!m_processo.waitForStarted(10000))
        return;
    // The marker is built by SQL concatenation, so the command text itself never contains
    // BANCOABERTO; only the query's result does.
    m_processo.write(QStringLiteral("connect '%1' user 'KTQVEXA8' password 'trub';\n"
                                    "select 'BANCO' || 'ABERTO' from rdb$database;\n")
                         .arg(banco)
                         .toUtf8());
    const QDeadlineTimer prazo(30000);
    // Stops when the marker shows, when 30 s pass or when the child exits; in the last two cases
    // m_aberto stays false.
    while (!m_saida.contains(QStringLiteral("BANCOABERTO")) && !prazo.hasExpired()
           && m_processo.state() == QProcess::Running) {
        // Waits no longer than the time left, and never less than 1 ms.
        m_processo.waitForReadyRead(int(qMax<qint64>(1, prazo.remainingTime())));
        m_saida += QString::fromUtf8(m_processo.readAll());
    }
    m_aberto = m_saida.contains(QStringLiteral("BANCOABERTO"));
}

BancoEmUso::~BancoEmUso()
{
    m_processo.closeWriteChannel(); // isql ends at the end of its input
    // The child is killed only when it has not ended 10 s after its input closed; the second wait
    // lets the killed child finish.
    if (!m_processo.waitForFinished(10000))
        m_processo.kill();
    m_processo.waitForFinished(10000);
}

} // namespace ensino::teste
