#pragma once
// Runs the command-line tool of the build under test (folder $ENSINO_BIN) and collects what it said.
// The hand-over secrets point nowhere unless a test names them: the tool must not need them.
#include <QString>
#include <QStringList>

class QProcess;

namespace ensino::teste {

struct Execucao {
    int codigo = -1; // -1: it did not end in time
    QString saida, erro;
};

inline const QString SemSegredos = QStringLiteral("/nao/existe/handover.ini");

// Sets the program, its arguments and its environment; the caller starts it.
void preparaEnsino(QProcess &p, const QStringList &argumentos, const QString &segredos = SemSegredos);
// Waits for the started process (up to `ms`) and collects its exit code and outputs.
Execucao colhe(QProcess &p, int ms = 120000);
Execucao rodaEnsino(const QStringList &argumentos, const QString &segredos = SemSegredos, int ms = 120000);

} // namespace ensino::teste
