/*
 * Turns an isql-style script into single statements and runs them in order on one connection.
 * comandosDoScript gathers lines until the text ends with the current terminator. It then strips
 * the terminator and either adopts a new one, drops the piece or keeps it as a statement.
 */
#include "db/ScriptSql.h"

#include "firebird/FbConexao.h"

#include <QRegularExpression>

namespace ensino::db {

QStringList comandosDoScript(const QString &script)
{
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList comandos;
    QString terminador = QStringLiteral(";");
    QString atual;
    for (const QString &linhaBruta : script.split(QLatin1Char('\n'))) {
        const QString linha = linhaBruta.trimmed();
        // Blank and "--" lines are skipped only between statements; inside a statement they are
        // kept.
        if (atual.isEmpty() && (linha.isEmpty() || linha.startsWith(QLatin1String("--"))))
            continue;
        // The first line of a statement is trimmed, and later lines are appended raw, so
        // indentation inside a body survives.
        const QString candidato = atual.isEmpty() ? linha : atual + QLatin1Char('\n') + linhaBruta;
        const QString semFim = candidato.trimmed();
        if (!semFim.endsWith(terminador)) {
            atual = candidato;
            continue;
        }
        const QString comando = semFim.left(semFim.size() - terminador.size()).trimmed();
        atual.clear();
        // The terminator was stripped, so it is added back for the pattern: "SET TERM ^ ;" becomes
        // "SET TERM ^", matches as "SET TERM ^ ;" and makes "^" the terminator.
        const auto m = setTerm.match(comando + QLatin1Char(' ') + terminador);
        if (m.hasMatch()) {
            terminador = m.captured(1);
            continue;
        }
        if (comando.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0 || comando.isEmpty())
            continue;
        comandos << comando;
    }
    // Any text after the last terminator is not returned.
    return comandos;
}

void executaScript(fb::Conexao &conexao, const QString &script)
{
    for (const QString &comando : comandosDoScript(script))
        conexao.executa(comando);
}

} // namespace ensino::db
