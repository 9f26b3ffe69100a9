// The pieces the origins of amounts are made of: the queries taken apart, the arithmetic that
// records itself without changing a figure, and the row tables that keep origins through copies.
#include "base/Erro.h"
#include "run/ConsultaDiario.h"
#include "table/LinhaFonte.h"
#include "files/Planilha.h"
#include "table/TabelaLinhas.h"
#include "table/Valor.h"
#include "support/BancoTeste.h"

#include <QtTest>
#include <algorithm>
#include <cmath>

using namespace ensino;

class TstOrigem : public QObject {
    Q_OBJECT

    static TabelaLinhas tabela()
    {
        TabelaLinhas t(QStringLiteral("cdsT"));
        // SEQ is an integer code and VALOR a real amount; only VALOR gets origins, which later
        // lets quantia tell amounts from codes.
        t.prepara({{QStringLiteral("SEQ"), TipoCampo::Inteiro}, {QStringLiteral("VALOR"), TipoCampo::Real}});
        for (double v : {1.1, 2.2, 3.3}) {
            const int r = t.acrescenta();
            t.define(r, QStringLiteral("SEQ"), r + 1);
            // SEQ is written with define, without an origin, while VALOR goes through guarda with
            // a constant origin, so rows 0 to 2 hold SEQ 1 to 3 and VALOR 1.1, 2.2 and 3.3, each
            // with an origin.
            t.guarda(r, QStringLiteral("VALOR"), Valor(v, Origem::constante(v)));
        }
        return t;
    }

private Q_SLOTS:
    // The queries the statements run, as the merge sees them.
    void consultaAnalisada_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QStringList>("agrupamento");
        QTest::addColumn<QStringList>("nomes");
        QTest::addColumn<int>("debito");
        QTest::addColumn<int>("credito");
        // SUM(P.CREDI)-SUM(P.DEBIT) yields debit weight -1 and credit weight 1. The GROUP BY
        // expressions are kept as written, and the group names drop the alias prefix, so P.CODRE
        // becomes CODRE.
        QTest::newRow("agrupada por expressões")
            << "SELECT P.CODRE, R.NOMRE, CAST(SUM(P.CREDI)-SUM(P.DEBIT) AS NUMERIC(14,2)) AS \"ACUMULADO\" FROM CONDIA_TCE P "
               "LEFT JOIN RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000') WHERE (P.BALCO like '6212%') AND (P.CODRE like "
               "'11%') GROUP BY P.CODRE, R.NOMRE "
            << "ACUMULADO" << "(P.BALCO like '6212%') AND (P.CODRE like '11%')"
            << QStringList{"P.CODRE", "R.NOMRE"} << QStringList{"CODRE", "NOMRE"} << -1 << 1;
        // GROUP BY 1,2 is resolved to the first two select expressions. The group names come from
        // the AS alias (FUNCAO) or from the bare column (FONGRUPO). The FROM inside SUBSTRING must
        // not be taken for the table clause, as the startsWith check on tabelas confirms.
        QTest::newRow("agrupada por posições, FROM entre parênteses")
            << "SELECT COALESCE(P.CDFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2)) AS \"FUNCAO\", P.FONGRUPO, "
               "CAST(COALESCE(SUM(P.DEBIT)-SUM(P.CREDI),0) AS NUMERIC(14,2)) AS \"INICIAL\" FROM CONDIA_TCE P LEFT JOIN "
               "DESPES E ON E.PKEMP = P.PKEMP WHERE (P.DATAE <= '31.03.2022') GROUP BY 1,2 ORDER BY 1,2"
            << "INICIAL" << "(P.DATAE <= '31.03.2022')"
            << QStringList{"COALESCE(P.CDFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2))", "P.FONGRUPO"}
            << QStringList{"FUNCAO", "FONGRUPO"} << 1 << -1;
        // The 'GROUP BY' inside a quoted literal must not start a grouping. A debit-only sum gives
        // weights 1 and 0.
        QTest::newRow("uma soma, sem grupos")
            << "SELECT     CAST(COALESCE(SUM(P.DEBIT),0) AS NUMERIC(14,2)) AS \"ENTRADAS\" FROM CONDIA_TCE P "
               "WHERE (P.BALCO LIKE '8951102%') AND (P.NOME = 'GROUP BY')"
            << "ENTRADAS" << "(P.BALCO LIKE '8951102%') AND (P.NOME = 'GROUP BY')" << QStringList() << QStringList()
            << 1 << 0;
        // Lower-case SQL without an alias in quotes: the column is still found as SAIDAS, and no
        // WHERE clause leaves the condition empty.
        QTest::newRow("créditos, sem condição") << "select cast(sum(p.credi) as numeric(14,2)) as saidas from condia_tce p"
                                                << "SAIDAS" << "" << QStringList() << QStringList() << 0 << 1;
    }

    void consultaAnalisada()
    {
        QFETCH(QString, sql);
        QFETCH(QString, coluna);
        ConsultaDiario c;
        TESTE_SEM_ERRO(c = ConsultaDiario::analisa(sql, coluna));
        QTEST(c.condicao, "condicao");
        QTEST(c.agrupamento, "agrupamento");
        QTEST(c.nomesGrupo, "nomes");
        QTEST(c.pesoDebito, "debito");
        QTEST(c.pesoCredito, "credito");
        // tabelas holds the FROM clause onward, compared case-insensitively because the last data
        // row is in lower case.
        QVERIFY(c.tabelas.trimmed().startsWith(QStringLiteral("FROM CONDIA_TCE P"), Qt::CaseInsensitive));
    }

    void consultaRecusada_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("motivo");
        // Each refusal message must name the column ("coluna X") and the specific reason. A
        // multiplied sum is not read as debits and credits, and a positional group beyond the
        // select list is quoted as "2".
        QTest::newRow("outra soma") << "SELECT CAST(SUM(P.DEBIT)*2 AS NUMERIC(14,2)) AS X FROM CONDIA_TCE P"
                                    << "não é de débitos e créditos";
        QTest::newRow("sem a coluna") << "SELECT CAST(SUM(P.DEBIT) AS NUMERIC(14,2)) AS Y FROM CONDIA_TCE P"
                                      << "não tem essa coluna";
        QTest::newRow("grupo fora das colunas")
            << "SELECT CAST(SUM(P.DEBIT) AS NUMERIC(14,2)) AS X FROM CONDIA_TCE P GROUP BY P.CODRE" << "P.CODRE";
        QTest::newRow("posição além das colunas")
            << "SELECT CAST(SUM(P.DEBIT) AS NUMERIC(14,2)) AS X FROM CONDIA_TCE P GROUP BY 2" << "\"2\"";
        QTest::newRow("sem FROM") << "SELECT 1 AS X" << "FROM";
    }

    void consultaRecusada()
    {
        QFETCH(QString, sql);
        QFETCH(QString, motivo);
        try {
            ConsultaDiario::analisa(sql, QStringLiteral("X"));
            // Reached only if analisa returned without throwing Erro.
            QFAIL("a consulta deveria ter sido recusada");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("coluna X")) && e.mensagem().contains(motivo),
                     qPrintable(e.mensagem()));
        }
    }

    // With Valor a figure is the double figure, and its origin gives it again by its rule.
    void aritmeticaIgualADouble()
    {
        // 0.1, 0.2 and 1234.565 are not exact in binary, so Valor must perform the same operations
        // in the same order as the plain double expression for the comparisons to hold.
        const double a = 0.1, b = 0.2, c = 1234.565, base = 3;
        const Valor va(a, Origem::constante(a)), vb(b, Origem::constante(b)), vc(c, Origem::constante(c));
        const QList<std::pair<double, Valor>> casos = {
            {a + b, va + vb},
            {(a + b) * 70 / 100, (va + vb) * 70 / 100},
            {c - a - b, vc - va - vb},
            {Arredonda(2, c / 1000), Arredonda(2, vc / 1000)},
            {Arredonda(2, (a - c) / base * 100), Arredonda(2, (va - vc) / Valor(base) * 100)},
            {std::abs(a - c), absoluto(va - vc)},
            {std::max(Arredonda(2, a - c), 0.0), maior(Arredonda(2, va - vc), 0.0)},
        };
        for (const auto &[esperado, v] : casos) {
            // Each case is checked three ways: the figure carried, the figure the origin stored,
            // and the figure the origin computes again from its operation tree.
            QCOMPARE(v.numero(), esperado);
            QCOMPARE(v.origem()->valor(), esperado);
            QCOMPARE(v.origem()->avalia(), esperado);
        }
        // A total started at a plain 0 is its first term; any other start is an operation.
        Valor total;
        total += va;
        // The first += onto the default Valor adopts the term's origin pointer itself instead of
        // building an addition node.
        QCOMPARE(total.origem(), va.origem());
        total += vb;
        QCOMPARE(total.origem()->tipo(), Origem::Tipo::Adicao);
        QCOMPARE(int(total.origem()->folhas().size()), 0); // constants are not leaves
    }

    // Origins follow the rows through copies; a value written without one leaves the cell without.
    void origensNasCopias()
    {
        TabelaLinhas t = tabela();
        QVERIFY(t.origem(1, QStringLiteral("VALOR")));
        // The filter SEQ >= 2 keeps the rows with 2.2 and 3.3, so the copy's row 0 is the old row
        // 1 and still carries its origin.
        const TabelaLinhas filtrada = t.copia(QStringLiteral("SEQ >= 2"));
        QCOMPARE(filtrada.origem(0, QStringLiteral("VALOR"))->valor(), 2.2);
        TabelaLinhas recebida(QStringLiteral("outra"));
        // recebe brings t's rows into a table of another name with their origins, so row 2 still
        // gives 3.3.
        recebida.recebe(t);
        QCOMPARE(recebida.origem(2, QStringLiteral("VALOR"))->valor(), 3.3);
        // define writes without an origin and clears the one guarda had stored in that cell.
        t.define(1, QStringLiteral("VALOR"), 9.0);
        QVERIFY(!t.origem(1, QStringLiteral("VALOR")));
        QVERIFY(!t.quantia(0, QStringLiteral("SEQ"))); // a code is not an amount
        // After esvazia, acrescenta starts again at row 0, and the new row must not inherit the
        // origin the old row 0 had.
        t.esvazia();
        QCOMPARE(t.linhas(), 0);
        QCOMPARE(t.acrescenta(), 0);
        QVERIFY(!t.origem(0, QStringLiteral("VALOR")));
    }

    // Sums over filters and first rows refer to the rows they read, as they were.
    void somasReferemAsLinhas()
    {
        TabelaLinhas t = tabela();
        // The operation name set here is what the sum's origin reports as its tabela.
        t.defineOperacao(QStringLiteral("TEnsinoQ2.GeraQuadro"));
        t.defineIndice(QStringLiteral("SEQ"));
        // SEQ <> 2 selects the rows with 1.1 and 3.3, so the sum has two operands, one per row
        // read.
        const Valor s = t.somaValor(QStringLiteral("VALOR"), QStringLiteral("SEQ <> 2"));
        QCOMPARE(s.numero(), t.soma(QStringLiteral("VALOR"), QStringLiteral("SEQ <> 2")));
        QCOMPARE(int(s.origem()->operandos().size()), 2);
        QCOMPARE(s.origem()->tabela(), QStringLiteral("TEnsinoQ2.GeraQuadro"));
        const OrigemPtr primeira = s.origem()->operandos()[0];
        // Changing row 0 after the sum must not reach the row the operand refers to; the operand
        // still shows 1.1 for both the value and its origin.
        t.define(0, QStringLiteral("VALOR"), 100.0); // the row as it was stays with the sum
        QCOMPARE(primeira->linha()->valor(QStringLiteral("VALOR")).toDouble(), 1.1);
        QCOMPARE(primeira->linha()->origem(QStringLiteral("VALOR"))->valor(), 1.1);
        // The first row with SEQ > 1 is the one with SEQ 2, at position 1.
        QCOMPARE(t.primeiroValor(QStringLiteral("VALOR"), QStringLiteral("SEQ > 1")).origem()->operandos()[0]->linha()->posicao, 1);
        // No row has SEQ > 9: the result is 0 with an origin that has no operands.
        const Valor nenhuma = t.primeiroValor(QStringLiteral("VALOR"), QStringLiteral("SEQ > 9"));
        QCOMPARE(nenhuma.numero(), 0.0);
        QVERIFY(nenhuma.origem()->operandos().isEmpty());
    }

    void celulaDePlanilha_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("celula");
        QTest::newRow("comum") << "Arrecadação" << "Arrecadação";
        // Text that starts like a formula gets a leading apostrophe so a spreadsheet keeps it as
        // text.
        QTest::newRow("fórmula") << "=SOMA(A1)" << "'=SOMA(A1)";
        QTest::newRow("separador") << "a;b" << "\"a;b\"";
        // Text with quotes is wrapped in quotes, and each inner quote is doubled.
        QTest::newRow("aspas") << "diz \"x\"" << "\"diz \"\"x\"\"\"";
        // Both rules apply: the apostrophe is added first, then the result is quoted because it
        // contains the separator.
        QTest::newRow("fórmula com separador") << "-1;2" << "\"'-1;2\"";
    }

    void celulaDePlanilha()
    {
        QFETCH(QString, texto);
        QTEST(celulaPlanilha(texto, QLatin1Char(';')), "celula");
    }
};

QTEST_GUILESS_MAIN(TstOrigem)
#include "tst_origem.moc"
