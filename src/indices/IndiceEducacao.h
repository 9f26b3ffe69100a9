#pragma once
// One legal minimum of the education spending at a period end, with the figures of the statement
// it is measured on: the base, the amount applied (committed, liquidated, paid), the percentage
// reached, the minimum and the verdict. Amounts in reais, to the cent, as the statement prints them.
#include "indices/VereditoIndice.h"

#include <QString>
#include <optional>

namespace ensino {

enum class CodigoIndice {
    RecursosProprios, // 25 % of the tax revenue in education (Quadro 6)
    FundebMagisterio, // 70 % of FUNDEB in teaching staff (Quadro 5)
    FundebExercicio,  // 90 % of FUNDEB within the year (Quadro 5)
    VaatCapital,      // 15 % of the VAAT complement in capital expenditure (Quadro 5)
    VaatInfantil,     // 50 % of the VAAT complement in infant education (Quadro 5)
    RepasseDecendial, // 25 % of the tax revenue transferred to education (Quadro 7)
};

struct IndiceEducacao {
    CodigoIndice codigo = CodigoIndice::RecursosProprios;
    QString nome;   // "Recursos próprios em educação (CF, art. 212)"
    QString origem; // the statement of the figures: "Quadro 6"
    QString observacao; // what the reader must know of the figures, if anything
    double base = 0;
    double empenhado = 0;            // the application the verdict is taken on
    std::optional<double> liquidado; // none where the statement has a single amount (Quadro 7)
    std::optional<double> pago;
    std::optional<double> percentual; // reached, as the statement prints it; none without a base
    double percentualMinimo = 0;
    double minimo = 0; // the minimum amount
    Veredito veredito;
};

} // namespace ensino
