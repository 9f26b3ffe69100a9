// One run reads one snapshot of the journal, and a generator asked twice within a run for the
// same result computes it once.
#include "generators/TEnsinoQ1.h"
#include "generators/TEnsinoQ3.h"
#include "firebird/FbConexao.h"
#include "run/Leitura.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"
#include "support/BancoTeste.h"
#include "support/ConteudoTabela.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>
#include <algorithm>

using namespace ensino;

namespace {

ParametrosExecucao parametros(int divisor = 1)
{
    return {QStringLiteral("2022"), QStringLiteral("'01.01.2022'"), QStringLiteral("'31.03.2022'"), divisor};
}

// The collected amount of the IPTU row of Quadro 1.
double iptu(const TabelaLinhas &t)
{
    const int r = t.localiza({QStringLiteral("QUADRO"), QStringLiteral("RECEITA")}, {1, QStringLiteral("1113031101")});
    return r < 0 ? -1 : t.real(r, QStringLiteral("ACUMULADO"));
}

} // namespace

class TesteLeitura : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::ParametrosConexao banco;
    fb::Conexao conexao;
    QStringList comandos; // the statements the connection ran

private Q_SLOTS:
    void initTestCase()
    {
        banco = teste::criaBancoTeste(pasta.caminho(QStringLiteral("leitura.fdb")));
        conexao.conecta(banco);
        teste::DiarioTeste(conexao)
            .lanca("2022-01-02", 1, "521110000", "1000.00", "0", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "621200000", "0", "800.50", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "622130400", "0", "70.00",
                   {{"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"VINGRUPO", "200"}, {"CDCATEC", "3.3.90.47.12"}});
    }
    void init()
    {
        comandos.clear();
        conexao.defineObservador([this](const fb::RegistroSql &r) { comandos << r.sql; });
    }

    // An entry posted by someone else between two column queries of a run stays out of that run
    // and is in the next one.
    void umaLeituraPorExecucao()
    {
        fb::Conexao outra;
        outra.conecta(banco);
        bool lancado = false;
        conexao.defineObservador([&](const fb::RegistroSql &) {
            if (lancado)
                return;
            lancado = true;
            outra.executa(QStringLiteral("INSERT INTO CONDIA_TCE (ID, DATAE, IE, BALCO, DEBIT, CREDI, CODRE) VALUES "
                                         "(1000, '2022-03-20', 10, '621200000', 0, 99.50, '1113031101')"));
        });
        TabelaLinhas primeira;
        {
            Leitura leitura(conexao);
            TEnsinoQ1::GeraQuadro(leitura, parametros(), primeira);
        }
        QVERIFY(lancado);
        QCOMPARE(iptu(primeira), 800.5);

        conexao.defineObservador({});
        TabelaLinhas segunda;
        {
            Leitura leitura(conexao);
            TEnsinoQ1::GeraQuadro(leitura, parametros(), segunda);
        }
        QCOMPARE(iptu(segunda), 900.0);
        outra.executa(QStringLiteral("DELETE FROM CONDIA_TCE WHERE ID = 1000"));
    }

    void resultadoReaproveitadoNaMesmaExecucao()
    {
        Leitura leitura(conexao);
        TabelaLinhas a, b, milhar;
        TEnsinoQ1::GeraQuadro(leitura, parametros(), a);
        const qsizetype consultas = comandos.size();
        QVERIFY(consultas > 0);
        TEnsinoQ1::GeraQuadro(leitura, parametros(), b);
        QCOMPARE(comandos.size(), consultas); // no query the second time
        QCOMPARE(teste::conteudo(b), teste::conteudo(a));
        QCOMPARE(b.indice(), a.indice());

        // other parameters are another result: every journal query again; the revenue names the
        // first run looked up are read once per reading
        TEnsinoQ1::GeraQuadro(leitura, parametros(1000), milhar);
        const auto doDiario = [this](qsizetype de, qsizetype ate) {
            return std::count_if(comandos.begin() + de, comandos.begin() + ate,
                                 [](const QString &sql) { return sql.contains(QLatin1String("CONDIA_TCE")); });
        };
        QCOMPARE(doDiario(consultas, comandos.size()), doDiario(0, consultas));
        QCOMPARE(comandos.filter(QStringLiteral("FROM RECTAB")).size(), 1);
        QCOMPARE(iptu(milhar), 0.8);
    }

    // Quadro 3's own run leaves the PASEP category out; the other statements' runs keep it.
    void argumentoDistingueOResultado()
    {
        Leitura leitura(conexao);
        TabelaLinhas proprio, outros;
        TEnsinoQ3::GeraQuadro(leitura, parametros(), proprio, QStringLiteral("3"));
        TEnsinoQ3::GeraQuadro(leitura, parametros(), outros, QString());
        QCOMPARE(proprio.soma(QStringLiteral("PAGO"), QStringLiteral("QUADRO = 1")), 0.0);
        QCOMPARE(outros.soma(QStringLiteral("PAGO"), QStringLiteral("QUADRO = 1")), 70.0);
    }

    // A table the caller left rows in is filled anew, and its result is not kept for later calls.
    void tabelaComLinhasNaoEReaproveitada()
    {
        Leitura leitura(conexao);
        TabelaLinhas t;
        TEnsinoQ1::GeraQuadro(leitura, parametros(), t);
        const int linhas = t.linhas();
        TEnsinoQ1::GeraQuadro(leitura, parametros(), t);
        QCOMPARE(t.linhas(), 2 * linhas);
    }
};

QTEST_GUILESS_MAIN(TesteLeitura)
#include "tst_leitura.moc"
