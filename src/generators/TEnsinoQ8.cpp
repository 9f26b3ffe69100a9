#include "generators/TEnsinoQ8.h"

#include "generators/TEnsinoQ1.h"
#include "host/FbConsulta.h"
#include "run/Arredonda.h"
#include "run/FormatoExibicao.h"
#include "run/JuncoesDiario.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "run/TabelaLinhas.h"

namespace ensino {

namespace {

const QVector<DefCampo> kCampos = {
    {QStringLiteral("QUADRO"), TipoCampo::Inteiro},
    {QStringLiteral("SEQ"), TipoCampo::Inteiro},
    {QStringLiteral("TITULO"), TipoCampo::Texto, 255},
    {QStringLiteral("VALOR"), TipoCampo::Texto, 25},
};

void linha(TabelaLinhas &t, int seq, const QString &titulo, const QVariant &valor)
{
    const int r = t.acrescenta();
    t.define(r, QStringLiteral("QUADRO"), 0);
    t.define(r, QStringLiteral("SEQ"), seq);
    t.define(r, QStringLiteral("TITULO"), titulo);
    t.define(r, QStringLiteral("VALOR"), valor);
}

QString valor(double v)
{
    return FormatoExibicao::formata(Arredonda(2, v), QStringLiteral("#,##0.00"));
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
    const double receita = q1.primeiro(QStringLiteral("ACUMULADO"), QStringLiteral(" (SEQ = 0050) "));
    linha(cds, 1, QStringLiteral("Valor da Receita Arrecadada"), valor(receita));

    // Transfers booked in the control accounts, of the year's own resources earmarked for education.
    auto q = conexao.consulta(QStringLiteral("SELECT     CAST(COALESCE(SUM(P.DEBIT),0) AS NUMERIC(14,2)) AS \"ENTRADAS\"")
                              + diario::de(diario::Conta | diario::Unidade)
                              + QStringLiteral("WHERE (P.BALCO LIKE '8951102%') AND (P.IE > 3 AND P.IE < 33) AND "
                                               "(P.DATAE <= ")
                              + p.DataFimSQL + QStringLiteral(") ")
                              + QStringLiteral("AND (COALESCE(C.VINGRUPO, P.VINGRUPO) LIKE '2%') ")
                              + QStringLiteral("AND (P.FONGRUPO IN ('01'))"));
    const double repasses = (q.proxima() ? q.real(QStringLiteral("ENTRADAS")) : 0.0) / p.Divisor;
    q.fecha();
    linha(cds, 2, QStringLiteral("VALOR DOS REPASSES"), valor(repasses));

    const bool calcula = repasses != 0 && receita != 0;
    const double percentual = calcula ? Arredonda(2, repasses / receita * 100) : 0.0;
    linha(cds, 3, QStringLiteral("PERCENTUAL DE REPASSE"), FormatoExibicao::formata(percentual, QStringLiteral("0.00 %")));
    linha(cds, 3,
          calcula && percentual >= 25 ? QStringLiteral("REPASSE ATENDEU O INDICE DE 25%")
                                      : QStringLiteral("REPASSE NÃO ATENDEU O INDICE DE 25%"),
          QVariant());
}

} // namespace ensino
