/*
 * Writes a row table as CSV: a header of field names, then one line per row in the table's print
 * order. Each value is formatted by campoCsv according to its field type. All lines are joined
 * with CRLF and written once as UTF-8 to the target.
 */
#include "table/ExportaCsv.h"

#include "files/LoteSaida.h"
#include "table/TabelaLinhas.h"

#include <QStringList>

namespace ensino {

namespace {

QString campoCsv(const QVariant &v, TipoCampo tipo)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (tipo) {
    case TipoCampo::Real: {
        const double x = v.toDouble();
        // Zero, including -0.0, is written as "0.00"; other values get two fixed decimals, e.g.
        // 3.456 gives "3.46".
        return x == 0 ? QStringLiteral("0.00") : QString::number(x, 'f', 2);
    }
    case TipoCampo::Inteiro:
        return QString::number(v.toLongLong());
    case TipoCampo::Texto:
        break;
    }
    QString t = v.toString();
    if (!t.isEmpty() && QStringView(u"=+-@").contains(t.front())) // a formula for a spreadsheet
        t.prepend(QLatin1Char('\''));
    if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n'))
        || t.contains(QLatin1Char('\r')))
        t = QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return t;
}

} // namespace

void gravaCsv(const TabelaLinhas &tabela, AlvoSaida &alvo)
{
    QStringList linhas;
    QStringList cabecalho;
    for (const DefCampo &c : tabela.campos())
        cabecalho << c.nome;
    linhas << cabecalho.join(QLatin1Char(','));
    for (int r : tabela.ordem()) {
        QStringList campos;
        for (int c = 0; c < tabela.campos().size(); ++c)
            campos << campoCsv(tabela.valor(r, c), tabela.campos()[c].tipo);
        linhas << campos.join(QLatin1Char(','));
    }
    // The last line also ends with CRLF.
    alvo.grava((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

} // namespace ensino
