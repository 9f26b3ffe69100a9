#pragma once
// The verdict on one legal minimum at a period end. The application is compared with the minimum
// in cents: it complies when it reaches the minimum amount, and the amount it still lacks (or the
// margin above the minimum) is told to the cent. Before 31 December the year is still running and
// the verdict is "em andamento"; only the year's last day decides. A base of zero (or below) has
// no percentage and no verdict: a note says why.
#include <QDate>
#include <QString>
#include <optional>

namespace ensino {

enum class Situacao { SemBase, EmAndamento, Cumpre, NaoCumpre };

struct Veredito {
    Situacao situacao = Situacao::SemBase;
    std::optional<double> falta;  // what the application lacks to reach the minimum
    std::optional<double> margem; // how far the application is above the minimum (0 when on it)
    QString nota;                 // why there is no verdict; empty otherwise

    // "cumpre", "não cumpre", "em andamento"; empty without a verdict.
    QString texto() const;
};

// `base`, `aplicado` and `minimo` in reais, as the statements print them (2 decimals).
Veredito avaliaIndice(double base, double aplicado, double minimo, const QDate &fim);

// The minimum amount of a percentage of the base, rounded to the cent.
double valorMinimo(double base, double percentual);

} // namespace ensino
