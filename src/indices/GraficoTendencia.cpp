/*
 * Turns dated index results into chart data: one label per point and one series per position in
 * the points' index lists, each with its colour. A series is created the first time its position
 * appears and takes that index's name and minimum. The axis top and step are fitted to the largest
 * percentage or minimum.
 */
#include "indices/GraficoTendencia.h"

#include <algorithm>
#include <cmath>

namespace ensino {

namespace {

QString rotulo(const QDate &d)
{
    static const char *const meses[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                        "jul", "ago", "set", "out", "nov", "dez"};
    // A month-end date shows the month's name and any other date shows day and month: 31/01 gives
    // "jan", 15/05 gives "15/05".
    if (d.day() == d.daysInMonth())
        return QString::fromLatin1(meses[d.month() - 1]);
    return d.toString(QStringLiteral("dd/MM"));
}

QColor cor(int i)
{
    static const QColor cores[] = {QColor(0x1f, 0x5f, 0xa8), QColor(0xc0, 0x39, 0x2b), QColor(0x2e, 0x8b, 0x57),
                                   QColor(0x8e, 0x44, 0xad), QColor(0xd3, 0x84, 0x00), QColor(0x4d, 0x4d, 0x4d)};
    // The six colours repeat from the seventh series on.
    return cores[i % int(std::size(cores))];
}

} // namespace

GraficoTendencia GraficoTendencia::de(const QVector<PontoIndices> &pontos)
{
    GraficoTendencia g;
    double maior = 0;
    for (const PontoIndices &p : pontos) {
        g.rotulos << rotulo(p.data);
        for (int i = 0; i < p.indices.size(); ++i) {
            const IndiceEducacao &indice = p.indices[i];
            if (g.series.size() <= i)
                g.series.append({indice.codigo, indice.nome, cor(i), indice.percentualMinimo, {}});
            g.series[i].valores << indice.percentual;
            maior = std::max({maior, indice.percentual.value_or(0), indice.percentualMinimo});
        }
    }
    // With a largest value of 134 the step is 20 and the top 140; 60 gives a top of 100; 230 gives
    // step 50 and top 250.
    g.passo = maior <= 200 ? 20 : 50;
    g.topo = std::max(100.0, std::ceil(maior / g.passo) * g.passo);
    return g;
}

} // namespace ensino
