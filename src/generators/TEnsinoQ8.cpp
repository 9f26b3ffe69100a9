/*
 * Builds the four-line transfer check: the tax revenue collected (Quadro 1 row SEQ 0050), the
 * transfers summed by an SQL query on the journal, their percentage of the revenue and a text
 * verdict against 25 %. Each line is a row with QUADRO 0, SEQ and TITULO, and has VALOR only when
 * a value is given.
 */
#include "generators/TEnsinoQ8.h"

#include "generators/TEnsinoQ1.h"
#include "table/Arredonda.h"
#include "run/JuncoesDiario.h"
#include "run/Leitura.h"
#include "run/MesclaColuna.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "table/Valor.h"

#include <optional>

namespace ensino {

namespace {

const QVector<DefCampo> kCampos = {
    {QStringLiteral("QUADRO"), TipoCampo::Inteiro},
    {QStringLiteral("SEQ"), TipoCampo::Inteiro},
    {QStringLiteral("TITULO"), TipoCampo::Texto, 255},
    {QStringLiteral("VALOR"), TipoCampo::Real}, // the amounts, and the percentage of line 3
};

// A line with its value, or without one.
void linha(TabelaLinhas &t, int seq, const QString &titulo, const std::optional<Valor> &valor = std::nullopt)
{
    const int r = t.acrescenta();
    t.define(r, QStringLiteral("QUADRO"), 0);
    t.define(r, QStringLiteral("SEQ"), seq);
    t.define(r, QStringLiteral("TITULO"), titulo);
    if (valor)
        t.guarda(r, QStringLiteral("VALOR"), *valor);
}

} // namespace

void TEnsinoQ8::GeraQuadro(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ8.GeraQuadro"), p, CDS, [&] { gera(Conexao, p, CDS); });
}

void TEnsinoQ8::gera(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds)
{
    cds.prepara(kCampos);

    TabelaLinhas q1;
    TEnsinoQ1::GeraQuadro(conexao, p, q1);
    // The first Quadro 1 row with SEQ 0050 supplies the accumulated revenue.
    const Valor receita = q1.primeiroValor(QStringLiteral("ACUMULADO"), QStringLiteral(" (SEQ = 0050) "));
    linha(cds, 1, QStringLiteral("Valor da Receita Arrecadada"), Arredonda(2, receita));

    // Transfers booked in the control accounts, of the year's own resources earmarked for education.
    const Valor repasses =
        somaConsulta(conexao,
                     QStringLiteral("SELECT     CAST(COALESCE(SUM(P.DEBIT),0) AS NUMERIC(14,2)) AS \"ENTRADAS\"")
                         + diario::de(diario::Conta | diario::Unidade)
                         + QStringLiteral("WHERE (P.BALCO LIKE '8951102%') AND (P.IE > 3 AND P.IE < 33) AND "
                                          "(P.DATAE <= ")
                         + p.DataFimSQL + QStringLiteral(") ")
                         + QStringLiteral("AND (COALESCE(C.VINGRUPO, P.VINGRUPO) LIKE '2%') ")
                         + QStringLiteral("AND (P.FONGRUPO IN ('01'))"),
                     QStringLiteral("ENTRADAS"))
        / p.Divisor;
    // The query's debit total, cast to NUMERIC(14,2) and 0 through COALESCE when no row matches,
    // is divided by p.Divisor before rounding.
    linha(cds, 2, QStringLiteral("VALOR DOS REPASSES"), Arredonda(2, repasses));

    // Both amounts must be nonzero, which keeps the division defined; otherwise the percentage is
    // 0.
    const bool calcula = repasses.numero() != 0 && receita.numero() != 0;
    const Valor percentual = calcula ? Arredonda(2, repasses / receita * 100) : Valor(0.0);
    linha(cds, 3, QStringLiteral("PERCENTUAL DE REPASSE"), percentual);
    // Example: 30,000.00 transferred of 100,000.00 collected gives 30.00 and the message that the
    // index was met; 24.99, or no calculation at all, gives the not-met message.
    linha(cds, 3,
          calcula && percentual.numero() >= 25 ? QStringLiteral("REPASSE ATENDEU O ÍNDICE DE 25%")
                                               : QStringLiteral("REPASSE NÃO ATENDEU O ÍNDICE DE 25%"));
}

} // namespace ensino
