#pragma once
// Deterministic draws for the demo year: the same seed gives the same year on every machine
// (own mappings over std::mt19937_64, whose output the standard fixes; no library distributions).
#include <QDate>
#include <random>

namespace ensino::db::demo {

class Sorteio {
public:
    explicit Sorteio(quint64 semente) : m_gerador(semente) {}

    // Integer in [minimo, maximo].
    qint64 inteiro(qint64 minimo, qint64 maximo);
    // Real in [0, 1).
    double real();
    // `valor` varied by up to `variacao` (0.1 = ±10 %), in whole cents, never below one cent.
    qint64 varia(qint64 valor, double variacao);
    // A day of the month of `ano`.
    QDate diaDoMes(int ano, int mes);
    // A day between `inicio` and `fim` inclusive.
    QDate diaEntre(const QDate &inicio, const QDate &fim);
    bool chance(double probabilidade) { return real() < probabilidade; }

private:
    std::mt19937_64 m_gerador;
};

} // namespace ensino::db::demo
