#include "support/SuiteSubstitutaTeste.h"

namespace ensino::teste {

void gravaPrivado(const QString &caminho, const QByteArray &conteudo, QFile::Permissions permissoes)
{
    QFile f(caminho);
    // A short write counts as a failure too, so the file never holds only part of the content.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        qFatal("não gravou %s", qPrintable(caminho));
    f.close();
    f.setPermissions(permissoes);
}

SuiteEmExecucao::SuiteEmExecucao(const QStringList &argumentos, const QString &programa,
                                 const QProcessEnvironment &ambiente)
{
    const QString substituto = qEnvironmentVariable("ENSINO_BIN") + QStringLiteral("/suite-standin");
    m_processo.setProcessEnvironment(ambiente);
    if (programa.isEmpty())
        m_processo.start(substituto, argumentos);
    else
        m_processo.start(programa, QStringList(argumentos).replaceInStrings(QStringLiteral("%substituto"), substituto));
    // If no output arrives for 10 s, the constructor gives up with m_socket empty: socket()
    // returns nothing, and the destructor removes no file.
    while (!m_saida.contains("escutando ")) {
        if (!m_processo.waitForReadyRead(10000)) {
            qWarning("substituto não iniciou: %s", m_processo.readAllStandardError().constData());
            return;
        }
        m_saida += m_processo.readAllStandardOutput();
    }
    // 10 is the length of "escutando ". If the newline has not arrived yet, indexOf gives -1, the
    // length is negative, and mid takes the rest of the buffer.
    const qsizetype inicio = m_saida.indexOf("escutando ") + 10;
    m_socket = QString::fromLocal8Bit(m_saida.mid(inicio, m_saida.indexOf('\n', inicio) - inicio));
}

SuiteEmExecucao::~SuiteEmExecucao()
{
    m_processo.kill();
    m_processo.waitForFinished();
    if (!m_socket.isEmpty())
        QFile::remove(m_socket);
}

QByteArray SuiteEmExecucao::saida(bool ateTerminar)
{
    if (ateTerminar)
        m_processo.waitForFinished(10000);
    // After the process has ended, this wait returns at once. Otherwise it gives trailing output
    // up to 200 ms to arrive.
    m_processo.waitForReadyRead(200);
    m_saida += m_processo.readAllStandardOutput();
    return m_saida;
}

} // namespace ensino::teste
