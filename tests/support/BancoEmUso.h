#pragma once
// Another program holding a year database open with the embedded engine (isql-fb, a child process):
// while it runs, no other process can open the file without a server.
#include <QProcess>
#include <QString>

namespace ensino::teste {

class BancoEmUso {
public:
    // Returns once the child has the database open; `aberto()` tells whether it got there.
    explicit BancoEmUso(const QString &banco);
    ~BancoEmUso();

    bool aberto() const { return m_aberto; }
    qint64 processo() const { return m_processo.processId(); }
    QString saida() const { return m_saida; } // what the child printed, for failure messages

private:
    QProcess m_processo;
    QString m_saida;
    bool m_aberto = false;
};

} // namespace ensino::teste
