/*
 * Matches the operation name against one regular expression and builds the shown name from its
 * class number, its table suffix and its optional argument; text that does not match comes back
 * unchanged.
 */
#include "generators/NomeOperacao.h"

#include <QRegularExpression>

namespace ensino {

QString nomeOperacao(const QString &operacao)
{
    static const QRegularExpression forma(QStringLiteral("^TEnsinoQ(\\d+)\\.GeraQuadro([A-E2]?)(?:\\((.*)\\))?$"));
    const QRegularExpressionMatch m = forma.match(operacao);
    if (!m.hasMatch())
        return operacao;
    const int classe = m.captured(1).toInt();
    if (classe == 7)
        return QStringLiteral("Recursos vinculados à educação");
    // The classes of the last two statements are numbered one above the list.
    const QString numero = classe == 51 ? QStringLiteral("5.1") : QString::number(classe >= 8 ? classe - 1 : classe);
    QString nome = QStringLiteral("Quadro ") + numero;
    const QString tabela = m.captured(2);
    if (tabela == QLatin1String("2"))
        nome += QStringLiteral(", complementação da União");
    else if (!tabela.isEmpty())
        nome += QStringLiteral(", tabela ") + tabela;
    // An empty argument counts as none, so "TEnsinoQ3.GeraQuadro" and "TEnsinoQ3.GeraQuadro()" get
    // this suffix but "TEnsinoQ3.GeraQuadro(x)" does not.
    if (classe == 3 && m.captured(3).isEmpty())
        nome += QStringLiteral(" (sem as exclusões próprias do quadro)");
    return nome;
}

} // namespace ensino
