/*
 * Turns the points into the INDICES row table: the fields are declared once, then one row is
 * appended per index of each point, in the order of the points and then of their indices. ORDEM
 * numbers the indices within each date, starting again at 1 for every date. Optional figures that
 * are absent become null cells rather than zeros. `dataDaTabela` gives the DATA text, so callers
 * can filter on the same form.
 */
#include "indices/TabelaIndices.h"

namespace ensino {

namespace {

// Text fields carry a width; numeric fields have none.
const QVector<DefCampo> kCampos = {
    {QStringLiteral("DATA"), TipoCampo::Texto, 10},
    {QStringLiteral("ORDEM"), TipoCampo::Inteiro},
    {QStringLiteral("INDICE"), TipoCampo::Texto, 80},
    {QStringLiteral("ORIGEM"), TipoCampo::Texto, 20},
    {QStringLiteral("BASE"), TipoCampo::Real},
    {QStringLiteral("EMPENHADO"), TipoCampo::Real},
    {QStringLiteral("LIQUIDADO"), TipoCampo::Real},
    {QStringLiteral("PAGO"), TipoCampo::Real},
    {QStringLiteral("PERCENTUAL"), TipoCampo::Real},
    {QStringLiteral("PERCENTUAL_MINIMO"), TipoCampo::Real},
    {QStringLiteral("MINIMO"), TipoCampo::Real},
    {QStringLiteral("SITUACAO"), TipoCampo::Texto, 20},
    {QStringLiteral("FALTA"), TipoCampo::Real},
    {QStringLiteral("MARGEM"), TipoCampo::Real},
    {QStringLiteral("NOTA"), TipoCampo::Texto, 120},
};

QVariant opcional(const std::optional<double> &v)
{
    // An absent value becomes an invalid QVariant, so the cell stays null instead of printing 0.
    return v ? QVariant(*v) : QVariant();
}

} // namespace

QString dataDaTabela(const QDate &data)
{
    // ISO form, year-month-day.
    return data.toString(Qt::ISODate);
}

TabelaLinhas tabelaIndices(const QVector<PontoIndices> &pontos)
{
    TabelaLinhas t(QStringLiteral("INDICES"));
    t.prepara(kCampos);
    for (const PontoIndices &p : pontos) {
        // Restarts for each point, so the first index of every date has ORDEM 1.
        int ordem = 0;
        for (const IndiceEducacao &i : p.indices) {
            const int r = t.acrescenta();
            t.define(r, QStringLiteral("DATA"), dataDaTabela(p.data));
            t.define(r, QStringLiteral("ORDEM"), ++ordem);
            t.define(r, QStringLiteral("INDICE"), i.nome);
            t.define(r, QStringLiteral("ORIGEM"), i.origem);
            t.define(r, QStringLiteral("BASE"), i.base);
            t.define(r, QStringLiteral("EMPENHADO"), i.empenhado);
            t.define(r, QStringLiteral("LIQUIDADO"), opcional(i.liquidado));
            t.define(r, QStringLiteral("PAGO"), opcional(i.pago));
            t.define(r, QStringLiteral("PERCENTUAL"), opcional(i.percentual));
            t.define(r, QStringLiteral("PERCENTUAL_MINIMO"), i.percentualMinimo);
            t.define(r, QStringLiteral("MINIMO"), i.minimo);
            t.define(r, QStringLiteral("SITUACAO"), i.veredito.texto());
            t.define(r, QStringLiteral("FALTA"), opcional(i.veredito.falta));
            t.define(r, QStringLiteral("MARGEM"), opcional(i.veredito.margem));
            // The observation and the verdict's note are joined with a space and trimmed, so an
            // empty one leaves no stray space.
            t.define(r, QStringLiteral("NOTA"), QStringList({i.observacao, i.veredito.nota}).join(QLatin1Char(' ')).trimmed());
        }
    }
    return t;
}

} // namespace ensino
