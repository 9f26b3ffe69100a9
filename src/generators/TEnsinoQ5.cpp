/*
 * Builds tables A and B of Quadro 5 from the tables of Quadros 1 and 2, and keeps totals that
 * other tables read. GeraQuadroA and GeraQuadroB hand their builders to Conexao.reutiliza under
 * one key per table. As a side effect, geraA stores the rounded forecast and collection totals on
 * the connection. PrevTotalFundeb and ArrecTotalFundeb read those totals back, running table A
 * into a throwaway table when the value is not yet there. geraB sets Quadro 1's retentions against
 * Quadro 2's transfers to show a gain or a loss.
 */
#include "generators/TEnsinoQ5.h"

#include "generators/TEnsinoQ1.h"
#include "generators/TEnsinoQ2.h"
#include "table/Arredonda.h"
#include "run/Leitura.h"
#include "run/LinhasAplicacao.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"

namespace ensino {

namespace {

// Keys under which geraA stores the totals and under which PrevTotalFundeb and ArrecTotalFundeb
// look them up; both sides must use the same string.
const QString kPrevTotal = QStringLiteral("TEnsinoQ5.PrevTotalFundeb");
const QString kArrecTotal = QStringLiteral("TEnsinoQ5.ArrecTotalFundeb");

// The fund's transfer revenues and financial-investment revenues in Quadro 2.
const QString kTransferencias = QStringLiteral("QUADRO = 2 AND SEQ = 0003");
const QString kAplicacoes = QStringLiteral("QUADRO = 2 AND SEQ = 0004");

// A new row: the texts and numbers given, and the amounts with their origins.
void linha(TabelaLinhas &t, const QList<std::pair<QString, QVariant>> &valores,
           const QList<std::pair<QString, Valor>> &quantias)
{
    // Plain texts and numbers go through define, while Valor amounts go through guarda, so each
    // amount keeps its origin.
    const int r = t.acrescenta();
    for (const auto &[campo, valor] : valores)
        t.define(r, campo, valor);
    for (const auto &[campo, valor] : quantias)
        t.guarda(r, campo, valor);
}

// A retention is stored by its magnitude.
Valor magnitude(const Valor &x)
{
    // Rounds to two places before taking the sign, so -1500.25 is stored as 1500.25 and a positive
    // value is kept as it is.
    return x.numero() >= 0 ? Arredonda(2, x) : Arredonda(2, x) * -1;
}

} // namespace

void TEnsinoQ5::GeraQuadroA(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ5.GeraQuadroA"), p, CDS, [&] { geraA(Conexao, p, CDS); });
}

void TEnsinoQ5::GeraQuadroB(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ5.GeraQuadroB"), p, CDS, [&] { geraB(Conexao, p, CDS); });
}

void TEnsinoQ5::geraA(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds)
{
    cds.prepara(camposReceitas());
    TabelaLinhas q2;
    TEnsinoQ2::GeraQuadro(conexao, p, q2, p.TIPOQ2);
    // Forecast (PREV_ATUAL) and accumulated (ACUMULADO) sums over the same two Quadro 2 rows; pt
    // and at are transfers, pf and af are investment income.
    const Valor pt = q2.somaValor(QStringLiteral("PREV_ATUAL"), kTransferencias);
    const Valor at = q2.somaValor(QStringLiteral("ACUMULADO"), kTransferencias);
    const Valor pf = q2.somaValor(QStringLiteral("PREV_ATUAL"), kAplicacoes);
    const Valor af = q2.somaValor(QStringLiteral("ACUMULADO"), kAplicacoes);

    const QString receitas = QStringLiteral("RECEITAS DO FUNDEB");
    const QString aplicacoes = QStringLiteral("APLICAÇÕES MÍNIMAS OBRIGATÓRIAS");
    auto acrescenta = [&](int ordem, const QString &grupo, const QString &subgrupo, const QString &titulo,
                          const Valor &v1, const Valor &v2) {
        linha(cds,
              {{QStringLiteral("ORDEM"), ordem},
               {QStringLiteral("GRUPO"), grupo},
               {QStringLiteral("SUBGRUPO"), subgrupo},
               {QStringLiteral("TITULO"), titulo}},
              {{QStringLiteral("VALOR1"), Arredonda(2, v1)}, {QStringLiteral("VALOR2"), Arredonda(2, v2)}});
    };
    acrescenta(1, receitas, QStringLiteral("RECEITAS"), QStringLiteral("Receitas de Transferências"), pt, at);
    acrescenta(2, receitas, QStringLiteral("RECEITAS"), QStringLiteral("Receitas de Aplic. Financeiras"), pf, af);
    // The TOTAL row adds the two revenue rows before rounding, so it can differ by a cent from the
    // sum of the rounded rows 1 and 2.
    acrescenta(4, aplicacoes, QStringLiteral("APLICAÇÕES"), QStringLiteral("TOTAL"), pt + pf, at + af);
    // Stored rounded, exactly as row 4 shows them; these are the values PrevTotalFundeb and
    // ArrecTotalFundeb return.
    conexao.guarda(kPrevTotal, p, Arredonda(2, pt + pf));
    conexao.guarda(kArrecTotal, p, Arredonda(2, at + af));
    // The 70% share is taken from the unrounded totals and rounded only inside acrescenta; for
    // example, a forecast total of 1000 gives 700.
    acrescenta(5, aplicacoes, QStringLiteral("APLICAÇÕES"), QStringLiteral("MAGISTÉRIO (70%)"), (pt + pf) * 70 / 100,
               (at + af) * 70 / 100);
}

void TEnsinoQ5::geraB(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds)
{
    cds.prepara(camposColunas());
    TabelaLinhas q1;
    TEnsinoQ1::GeraQuadro(conexao, p, q1);
    // row 61, the reductions of transfers: the retentions to the fund, negative
    const Valor pr = q1.somaValor(QStringLiteral("PREV_ATUAL"), QStringLiteral("SEQ = 0061"));
    const Valor ar = q1.somaValor(QStringLiteral("ACUMULADO"), QStringLiteral("SEQ = 0061"));
    linha(cds,
          {{QStringLiteral("ORDEM"), 1},
           {QStringLiteral("GRUPO"), QStringLiteral("RETENÇÕES AO FUNDEB")},
           {QStringLiteral("COLUNA1"), QStringLiteral("Prev. Atualizada")},
           {QStringLiteral("COLUNA2"), QStringLiteral("Retido até Período")}},
          {{QStringLiteral("VALOR1"), magnitude(pr)}, {QStringLiteral("VALOR2"), magnitude(ar)}});

    TabelaLinhas q2;
    // Quadro 2 is built here again with p.TIPOQ2, as in geraA; only the accumulated transfers are
    // needed.
    TEnsinoQ2::GeraQuadro(conexao, p, q2, p.TIPOQ2);
    const Valor at = q2.somaValor(QStringLiteral("ACUMULADO"), kTransferencias);
    linha(cds,
          {{QStringLiteral("ORDEM"), 2},
           {QStringLiteral("GRUPO"), QStringLiteral("APURAÇÃO DO RESULTADO DO FUNDEB ATÉ O PERÍODO")},
           {QStringLiteral("COLUNA1"), QStringLiteral("Transferências Recebidas")},
           {QStringLiteral("COLUNA2"), QStringLiteral("Retenções")}},
          {{QStringLiteral("VALOR1"), magnitude(at)}, {QStringLiteral("VALOR2"), magnitude(ar)}});
    // ar is negative, so adding it subtracts the retained magnitude. For example, at = 1000 and ar
    // = -800 give 200, labelled GANHO. A result of exactly zero takes the PERDA label, because the
    // test is strictly greater than zero.
    const Valor diferenca = at + ar;
    linha(cds,
          {{QStringLiteral("ORDEM"), 3},
           {QStringLiteral("GRUPO"), QStringLiteral("Diferenças")},
           {QStringLiteral("COLUNA2"), diferenca.numero() > 0 ? QStringLiteral("Recebido - Retido: (GANHO)")
                                                             : QStringLiteral("Recebido - Retido: (PERDA)")}},
          {{QStringLiteral("VALOR2"), Arredonda(2, diferenca)}});
}

Valor TEnsinoQ5::PrevTotalFundeb(Leitura &conexao, const ParametrosExecucao &p)
{
    // conexao.valor runs the lambda only to fill the stored total. The table it builds is thrown
    // away, and the value comes from the kPrevTotal key that geraA writes.
    return conexao.valor(kPrevTotal, p, [&] {
        TabelaLinhas a;
        GeraQuadroA(conexao, p, a);
    });
}

Valor TEnsinoQ5::ArrecTotalFundeb(Leitura &conexao, const ParametrosExecucao &p)
{
    // Same route as PrevTotalFundeb, but reading the collection total stored under kArrecTotal.
    return conexao.valor(kArrecTotal, p, [&] {
        TabelaLinhas a;
        GeraQuadroA(conexao, p, a);
    });
}

Valor TEnsinoQ5::ARRECADADO_VAAT(Leitura &Conexao, const ParametrosExecucao &p)
{
    TabelaLinhas complementos;
    TEnsinoQ2::GeraQuadro2(Conexao, p, complementos);
    // Finds the row whose SEQ is 23 in the GeraQuadro2 table. When there is no such row, the
    // result is 0; otherwise it is that row's ACUMULADO cell, unrounded.
    const int r = complementos.localiza({QStringLiteral("SEQ")}, {23});
    return r < 0 ? Valor(0.0) : complementos.celula(r, QStringLiteral("ACUMULADO"));
}

} // namespace ensino
