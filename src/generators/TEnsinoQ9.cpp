/*
 * Builds the two summary tables of Quadro 9 from the other generators of the same run. Table A
 * lists revenue bases and legal minimums in sections: taxes from Quadro 1, FUNDEB from Quadro 5 A,
 * FUNDEF from Quadro 5.1 A and earmarked resources from Quadro 7. Each of its amounts is rounded
 * once, when written. Table B lists application as the summed net lines of Quadro 6 C and chosen
 * net lines of Quadro 5 C and Quadro 5.1 B, in the six columns named by kAplicacao.
 */
#include "generators/TEnsinoQ9.h"

#include "generators/TEnsinoQ1.h"
#include "generators/TEnsinoQ5.h"
#include "generators/TEnsinoQ51.h"
#include "generators/TEnsinoQ6.h"
#include "generators/TEnsinoQ7.h"
#include "table/Arredonda.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "table/Valor.h"

#include <array>
#include <optional>

namespace ensino {

namespace {

const QVector<DefCampo> kCamposA = {
    {QStringLiteral("QUADRO"), TipoCampo::Inteiro},  {QStringLiteral("SEQ"), TipoCampo::Inteiro},
    {QStringLiteral("GRUPO"), TipoCampo::Texto, 100}, {QStringLiteral("TITULO"), TipoCampo::Texto, 100},
    {QStringLiteral("VALOR"), TipoCampo::Real},
};

const QVector<DefCampo> kCamposB = {
    {QStringLiteral("QUADRO"), TipoCampo::Inteiro},     {QStringLiteral("ORDEM"), TipoCampo::Inteiro},
    {QStringLiteral("GRUPO"), TipoCampo::Texto, 255},   {QStringLiteral("TITULO"), TipoCampo::Texto, 255},
    {QStringLiteral("EMPENHADO"), TipoCampo::Real},     {QStringLiteral("EMPENHADO_PER"), TipoCampo::Real},
    {QStringLiteral("LIQUIDADO"), TipoCampo::Real},     {QStringLiteral("LIQUIDADO_PER"), TipoCampo::Real},
    {QStringLiteral("PAGO"), TipoCampo::Real},          {QStringLiteral("PAGO_PER"), TipoCampo::Real},
};

// The order here fixes which index of the six-value arrays maps to which column, in both linhaB
// and primeiraLinha.
const std::array<const char *, 6> kAplicacao = {"EMPENHADO", "EMPENHADO_PER", "LIQUIDADO",
                                                "LIQUIDADO_PER", "PAGO", "PAGO_PER"};

// A line of table A: the amount rounded once; none for a caption line.
void linhaA(TabelaLinhas &t, int seq, const QString &grupo, const QString &titulo, const std::optional<Valor> &valor)
{
    const int r = t.acrescenta();
    t.define(r, QStringLiteral("QUADRO"), 0);
    t.define(r, QStringLiteral("SEQ"), seq);
    t.define(r, QStringLiteral("GRUPO"), grupo);
    t.define(r, QStringLiteral("TITULO"), titulo);
    // A missing value leaves VALOR unset, which marks caption lines such as the second half of a
    // two-line title.
    if (valor)
        t.guarda(r, QStringLiteral("VALOR"), Arredonda(2, *valor));
}

// A line of table B with the six application values, each rounded.
void linhaB(TabelaLinhas &t, int ordem, const QString &grupo, const QString &titulo, const std::array<Valor, 6> &v)
{
    const int r = t.acrescenta();
    t.define(r, QStringLiteral("QUADRO"), 2);
    t.define(r, QStringLiteral("ORDEM"), ordem);
    t.define(r, QStringLiteral("GRUPO"), grupo);
    t.define(r, QStringLiteral("TITULO"), titulo);
    // v[i] is written to column kAplicacao[i], rounded to 2 places.
    for (std::size_t i = 0; i < kAplicacao.size(); ++i)
        t.guarda(r, QString::fromLatin1(kAplicacao[i]), Arredonda(2, v[i]));
}

// The six values of the first row a filter admits (0 when none).
std::array<Valor, 6> primeiraLinha(const TabelaLinhas &t, const QString &filtro)
{
    std::array<Valor, 6> v;
    for (std::size_t i = 0; i < kAplicacao.size(); ++i)
        v[i] = t.primeiroValor(QString::fromLatin1(kAplicacao[i]), filtro);
    return v;
}

} // namespace

void TEnsinoQ9::GeraQuadroA(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ9.GeraQuadroA"), p, CDS, [&] { geraA(Conexao, p, CDS); });
}

void TEnsinoQ9::GeraQuadroB(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ9.GeraQuadroB"), p, CDS, [&] { geraB(Conexao, p, CDS); });
}

void TEnsinoQ9::geraA(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds)
{
    cds.prepara(kCamposA);

    const QString impostos = QStringLiteral("RECEITAS DE IMPOSTOS");
    const QString constituicao = QStringLiteral("CONSTITUIÇÃO FEDERAL");
    TabelaLinhas q1;
    TEnsinoQ1::GeraQuadro(conexao, p, q1);
    auto acumulado = [&](const char *filtro) {
        return q1.primeiroValor(QStringLiteral("ACUMULADO"), QString::fromLatin1(filtro));
    };
    linhaA(cds, 1, impostos, QStringLiteral("Impostos Próprios"), acumulado(" (SEQ = 0002) "));
    linhaA(cds, 2, impostos, QStringLiteral("Transferências Constitucionais"), acumulado(" (SEQ = 0030) "));
    const Valor t = acumulado(" (SEQ = 0050) ");
    linhaA(cds, 3, impostos, QStringLiteral("Total da Receita de Impostos"), t);
    // The 25 % is taken on the unrounded total and rounded once in linhaA: 1,234,567.89 gives
    // 308,641.97.
    linhaA(cds, 4, constituicao, QStringLiteral("Aplicação mínima de 25% das Receitas de"), t * 25 / 100);
    linhaA(cds, 5, constituicao, QStringLiteral("Impostos, conforme artigo 212"), std::nullopt);

    const QString fundeb = QStringLiteral("FUNDEB");
    const QString lei14113 = QStringLiteral("LEI Nº 14.113, DE 25/12/2020");
    TabelaLinhas q5a;
    TEnsinoQ5::GeraQuadroA(conexao, p, q5a);
    // Rows ORDEM 1 and 2 of Quadro 5 A, collected column VALOR2; their sum is the base of both
    // FUNDEB minimums.
    const Valor f1 = q5a.primeiroValor(QStringLiteral("VALOR2"), QStringLiteral(" (ORDEM = 1)"));
    const Valor f2 = q5a.primeiroValor(QStringLiteral("VALOR2"), QStringLiteral(" (ORDEM = 2)"));
    const Valor f = f1 + f2;
    linhaA(cds, 10, fundeb, QStringLiteral("Transferências do Exercício"), f1);
    linhaA(cds, 11, fundeb, QStringLiteral("Aplicações Financeiras"), f2);
    linhaA(cds, 12, fundeb, QStringLiteral("Total do FUNDEB"), f);
    // Example: f = 2,000,000.00 gives 1,400,000.00 on the 70 % line and 1,800,000.00 on the 90 %
    // line.
    linhaA(cds, 20, lei14113, QStringLiteral("Magistério - art.26 - mínimo 70%"), f * 70 / 100);
    linhaA(cds, 21, lei14113, QStringLiteral("Aplicação total - art.25, §3º - mínima de 90%"), f * 90 / 100);

    const QString fundef = QStringLiteral("FUNDEF");
    const QString lei9424 = QStringLiteral("LEI Nº 9424, de 24/12/96");
    TabelaLinhas q51a;
    TEnsinoQ51::GeraQuadroA(conexao, p, q51a);
    auto fundefValor = [&](const char *filtro) {
        return q51a.primeiroValor(QStringLiteral("VALOR"), QString::fromLatin1(filtro));
    };
    linhaA(cds, 30, fundef, QStringLiteral("Saldo de Exer.Anteriores"), fundefValor(" (ORDEM = 1)"));
    linhaA(cds, 31, fundef, QStringLiteral("Aplicações Financeiras"), fundefValor(" (ORDEM = 2)"));
    // Row ORDEM 3 of Quadro 5.1 A is both the FUNDEF total and the 100 % line, and 60 % of it is
    // the other minimum.
    const Valor d = fundefValor(" (ORDEM = 3)");
    linhaA(cds, 32, fundef, QStringLiteral("Total do FUNDEF"), d);
    linhaA(cds, 40, lei9424, QStringLiteral("Magistério - mínimo de 60%"), d * 60 / 100);
    linhaA(cds, 41, lei9424, QStringLiteral("Total - 100% dos recursos"), d);

    const QString vinculados = QStringLiteral("RECURSOS VINCULADOS");
    TabelaLinhas q7;
    TEnsinoQ7::GeraQuadro(conexao, p, q7);
    // Both sums cover every Quadro 7 row, since each carries SEQ 1, and are made positive with
    // absoluto before they are totalled.
    const Valor g = absoluto(q7.somaValor(QStringLiteral("ARRECADADO"), QStringLiteral(" SEQ = 1 ")));
    const Valor s = absoluto(q7.somaValor(QStringLiteral("SALDO_ANT"), QStringLiteral(" SEQ = 1 ")));
    linhaA(cds, 50, vinculados, QStringLiteral("Recebidos no Exercício"), g);
    linhaA(cds, 51, vinculados, QStringLiteral("Saldo de Exer.Anteriores"), s);
    linhaA(cds, 52, vinculados, QStringLiteral("Total de Rec.Vinculados"), g + s);
    linhaA(cds, 53, vinculados, QStringLiteral("APLICAÇÃO TOTAL DE 100% Eventual saldo não aplicado"), std::nullopt);
    linhaA(cds, 54, vinculados, QStringLiteral("deverá ser aplicado no exercício seguinte"), std::nullopt);

    // The index on SEQ is set only after all lines are in.
    cds.defineIndice(QStringLiteral("SEQ"));
}

void TEnsinoQ9::geraB(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds)
{
    cds.prepara(kCamposB);

    // Own resources: the three net lines of Quadro 6, percentages included, added up.
    TabelaLinhas q6a, q6b, q6c;
    TEnsinoQ6::GeraQuadroA(conexao, p, q6a);
    TEnsinoQ6::GeraQuadroB(conexao, p, q6b);
    TEnsinoQ6::GeraQuadroC(conexao, p, q6c);
    std::array<Valor, 6> proprios;
    // Each column adds rows ORDEM 30, 31 and 32 of Quadro 6 C, so the _PER columns add three
    // percentages of the same base.
    for (std::size_t i = 0; i < kAplicacao.size(); ++i)
        proprios[i] = q6c.somaValor(QString::fromLatin1(kAplicacao[i]),
                               QStringLiteral(" (ORDEM = 30) OR  (ORDEM = 31) OR  (ORDEM = 32) "));
    const QString basica = QStringLiteral("Recursos Próprios - Ed. Básica");
    linhaB(cds, 1, basica, basica, proprios);

    // FUNDEB: the net lines of Quadro 5.
    TabelaLinhas q5a, q5b, q5c;
    TEnsinoQ5::GeraQuadroA(conexao, p, q5a);
    TEnsinoQ5::GeraQuadroB(conexao, p, q5b);
    TEnsinoQ5::GeraQuadroC(conexao, p, q5c);
    const QString fundeb = QStringLiteral("FUNDEB");
    // In Quadro 5 C, ORDEM 31 is the MAGISTÉRIO net line, 32 the OUTRAS one and 30 the TOTAL; each
    // goes to its own row here.
    linhaB(cds, 2, fundeb, QStringLiteral("Magistério"), primeiraLinha(q5c, QStringLiteral(" ORDEM = 31 ")));
    linhaB(cds, 3, fundeb, QStringLiteral("Outras"), primeiraLinha(q5c, QStringLiteral(" ORDEM = 32 ")));
    linhaB(cds, 3, fundeb, QStringLiteral("Total"), primeiraLinha(q5c, QStringLiteral(" ORDEM = 30 ")));

    // FUNDEF balances of earlier years: the net lines of Quadro 5.1.
    TabelaLinhas q51a, q51b;
    TEnsinoQ51::GeraQuadroA(conexao, p, q51a);
    TEnsinoQ51::GeraQuadroB(conexao, p, q51b);
    const QString fundef = QStringLiteral("FUNDEF EXERC.ANTERIORES");
    // Quadro 5.1 B is read the same way, ORDEM 31 for Magistério and 30 for the total.
    linhaB(cds, 4, fundef, QStringLiteral("Magistério"), primeiraLinha(q51b, QStringLiteral(" ORDEM = 31 ")));
    linhaB(cds, 5, fundef, QStringLiteral("Total"), primeiraLinha(q51b, QStringLiteral(" ORDEM = 30 ")));
}

} // namespace ensino
