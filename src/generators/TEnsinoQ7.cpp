/*
 * Builds one table of education resources earmarked outside FUNDEB by joining Quadro 2 collections
 * with Quadro 4 balances of earlier years. Each Quadro 2 row that kArrecadados admits becomes a
 * row holding its collection and a zero balance. Each selected Quadro 4 balance is then merged, by
 * source group, earmarking group and earmarking code, into a row with the same key, or is added as
 * a new row with zero collection. All rows carry SEQ 1, the filter Quadro 9 uses to add both
 * columns.
 */
#include "generators/TEnsinoQ7.h"

#include "generators/TEnsinoQ2.h"
#include "generators/TEnsinoQ4.h"
#include "table/Arredonda.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "table/Valor.h"

namespace ensino {

namespace {

// Field definitions: name, type and, for text fields, the width.
const QVector<DefCampo> kCampos = {
    {QStringLiteral("QUADRO"), TipoCampo::Inteiro},          {QStringLiteral("SEQ"), TipoCampo::Inteiro},
    {QStringLiteral("TITULO"), TipoCampo::Texto, 255},       {QStringLiteral("FONGRUPO"), TipoCampo::Texto, 3},
    {QStringLiteral("FONGRUPODESC"), TipoCampo::Texto, 70},  {QStringLiteral("VINGRUPO"), TipoCampo::Texto, 3},
    {QStringLiteral("VINCODIGO"), TipoCampo::Texto, 3},      {QStringLiteral("VINCODIGONOME"), TipoCampo::Texto, 70},
    {QStringLiteral("ARRECADADO"), TipoCampo::Real},         {QStringLiteral("SALDO_ANT"), TipoCampo::Real},
};

// kDescricao is copied from the source row into each new row; kChave, a subset of it, is the key
// used to merge the balances.
const QStringList kDescricao = {QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPODESC"), QStringLiteral("VINGRUPO"),
                                QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGONOME")};
const QStringList kChave = {QStringLiteral("FONGRUPO"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")};

// Transfer revenues earmarked for education outside the fund (Quadro 2, section 1, line 1).
const QString kArrecadados = QStringLiteral(
    "(QUADRO = 1) AND (SEQ = 1) AND (VINGRUPO IN ('200','201','202','203','204','205','206','207','210','212','213',"
    "'220','230','232','233','240','242','243','280','281','282','283','284','285','286','287','288','291','292','293',"
    "'294','295','296','297','298','299')) AND (NOT CODRE LIKE '1321%') AND (FONGRUPO IN ('02','05'))");

// A new row with the descriptive fields of a row of another table.
int linhaDe(TabelaLinhas &cds, const TabelaLinhas &origem, int r, const Valor &arrecadado, const Valor &saldo)
{
    // QUADRO 0, SEQ 1 and the APLICAÇÃO caption are the same for every row; the new row's index is
    // returned.
    const int n = cds.acrescenta();
    cds.define(n, QStringLiteral("QUADRO"), 0);
    cds.define(n, QStringLiteral("SEQ"), 1);
    cds.define(n, QStringLiteral("TITULO"), QStringLiteral("APLICAÇÃO"));
    for (const QString &c : kDescricao)
        cds.define(n, c, origem.texto(r, c));
    cds.guarda(n, QStringLiteral("ARRECADADO"), arrecadado);
    cds.guarda(n, QStringLiteral("SALDO_ANT"), saldo);
    return n;
}

} // namespace

void TEnsinoQ7::GeraQuadro(Leitura &Conexao, const ParametrosExecucao &p, TabelaLinhas &CDS)
{
    Conexao.reutiliza(QStringLiteral("TEnsinoQ7.GeraQuadro"), p, CDS, [&] { gera(Conexao, p, CDS); });
}

void TEnsinoQ7::gera(Leitura &conexao, const ParametrosExecucao &p, TabelaLinhas &cds)
{
    cds.prepara(kCampos);

    TabelaLinhas q2;
    TEnsinoQ2::GeraQuadro(conexao, p, q2, p.TIPOQ2);
    // Each admitted Quadro 2 row yields a row of its own, with no merging of rows that share a
    // key; the collection is rounded to 2 places.
    for (int r : q2.filtra(kArrecadados))
        linhaDe(cds, q2, r, Arredonda(2, q2.celula(r, QStringLiteral("ACUMULADO"))), 0.0);

    // Balances of earlier years, added to the first row of the same source and earmarking.
    TabelaLinhas q4;
    TEnsinoQ4::GeraQuadro(conexao, p, q4);
    const QVector<int> saldos = q4.filtra(QStringLiteral(
        " (QUADRO = 2) AND (SEQ = 0007) AND  (VINGRUPO = '2*') AND  (VINGRUPO = '200' OR VINGRUPO = '210' OR "
        "VINGRUPO = '220' OR   VINGRUPO = '230' OR VINGRUPO = '240' OR VINGRUPO = '25*' OR VINGRUPO = '26*')"));
    for (int r : saldos) {
        const Valor saldo = q4.celula(r, QStringLiteral("SALDO_ANT"));
        QVariantList chave;
        for (const QString &c : kChave)
            chave << q4.texto(r, c);
        // localiza searches the rows built so far, including those added by earlier balances, so
        // two balances with the same key end up in one row; a negative index means no match.
        const int existente = cds.localiza(kChave, chave);
        if (existente >= 0)
            cds.guarda(existente, QStringLiteral("SALDO_ANT"),
                       Arredonda(2, cds.guardado(existente, QStringLiteral("SALDO_ANT")) + saldo));
        else
            linhaDe(cds, q4, r, 0.0, Arredonda(2, saldo));
    }
}

} // namespace ensino
