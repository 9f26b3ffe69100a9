#pragma once
// The suite stand-in (suite-standin) as a child process of a test, and the private files it needs.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace ensino::teste {

void gravaPrivado(const QString &caminho, const QByteArray &conteudo, QFile::Permissions permissoes);

// Started on construction (waits until it listens); stopped, and its socket removed, on destruction.
class SuiteEmExecucao {
public:
    explicit SuiteEmExecucao(const QStringList &argumentos, const QString &programa = {},
                             const QProcessEnvironment &ambiente = QProcessEnvironment::systemEnvironment());
    ~SuiteEmExecucao();

    QString socket() const { return m_socket; }
    // Everything it printed; waits for it to end when `ateTerminar`.
    QByteArray saida(bool ateTerminar = false);
    void largaSocket() { m_socket.clear(); }

private:
    QProcess m_processo;
    QByteArray m_saida;
    QString m_socket;
};

} // namespace ensino::teste
