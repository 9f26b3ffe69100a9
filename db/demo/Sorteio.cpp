/*
 * Turns the raw 64-bit Mersenne Twister output into integers, reals, varied amounts and dates with
 * plain arithmetic, so results depend only on the seed and the order of calls.
 */
#include "db/demo/Sorteio.h"

#include <algorithm>
#include <cmath>

namespace ensino::db::demo {

qint64 Sorteio::inteiro(qint64 minimo, qint64 maximo)
{
    const auto faixa = quint64(maximo - minimo) + 1;
    return minimo + qint64(m_gerador() % faixa);
}

double Sorteio::real()
{
    // The top 53 bits times 2^-53 fill a double's mantissa exactly, giving a value in [0, 1).
    return double(m_gerador() >> 11) * 0x1.0p-53;
}

qint64 Sorteio::varia(qint64 valor, double variacao)
{
    const double fator = 1.0 + variacao * (2.0 * real() - 1.0);
    return std::max<qint64>(1, std::llround(double(valor) * fator));
}

QDate Sorteio::diaDoMes(int ano, int mes)
{
    const QDate primeiro(ano, mes, 1);
    return primeiro.addDays(inteiro(0, primeiro.daysInMonth() - 1));
}

QDate Sorteio::diaEntre(const QDate &inicio, const QDate &fim)
{
    return inicio.addDays(inteiro(0, std::max<qint64>(0, inicio.daysTo(fim))));
}

} // namespace ensino::db::demo
