// Every available statement checks that the journal reaches the period end before it runs: the
// journal's last entry is in March, so a run to the end of March runs and a run to April stops
// with the journal's message, leaving the tables, the period label and the output as they were.
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "printouts/ModuloRelatorio.h"
#include "printouts/RegistroQuadros.h"
#include "report/ItemRotulo.h"
#include "table/TabelaLinhas.h"
#include "support/BancoTeste.h"
#include "support/ExecucaoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QtTest>

using namespace ensino;

namespace {

QList<int> linhas(ModuloRelatorio &m)
{
    QList<int> n;
    for (TabelaLinhas *t : m.tabelas())
        n << t->linhas();
    return n;
}

} // namespace

class TesteVerificacaoDiario : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString banco;

private Q_SLOTS:
    void initTestCase()
    {
        banco = pasta.caminho(QStringLiteral("diario.fdb"));
        fb::Conexao c;
        c.conecta(teste::criaBancoTeste(banco));
        teste::cadastraEntidade(c);
        teste::DiarioTeste(c)
            .lanca("2022-01-02", 1, "521110000", "1234.56", "0", {{"CODRE", "1113031101"}})
            .lanca("2022-03-10", 10, "621200000", "0", "800.50", {{"CODRE", "1113031101"}});
    }

    void todosOsQuadros_data()
    {
        QTest::addColumn<int>("indice");
        for (int i = 0; i < quadros().size(); ++i)
            if (quadros()[i].disponivel())
                QTest::newRow(qPrintable(quadros()[i].barraTitulo)) << i;
    }
    void todosOsQuadros()
    {
        QFETCH(int, indice);
        std::unique_ptr<ModuloRelatorio> modulo = quadros()[indice].criaModulo();
        fb::Conexao conexao;
        conexao.conecta(teste::parametrosDaExecucaoTeste(banco));
        teste::SaidaPdfTeste saida(pasta.caminho(QStringLiteral("q%1.pdf").arg(indice)));
        modulo->defineSaida(&saida);

        // the last entry's month is the period end's: the statement runs
        QVERIFY(modulo->imprime(conexao, QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1),
                                QDate(2022, 3, 31), true));
        QCOMPARE(saida.vezes, 1);
        const QList<int> antes = linhas(*modulo);

        try {
            modulo->imprime(conexao, QStringLiteral("01/04/2022"), QStringLiteral("30/04/2022"), QDate(2022, 4, 1),
                            QDate(2022, 4, 30), true);
            QFAIL("um diário que termina em março não alcança abril");
        } catch (const Erro &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("O diário só foi lançado até a data de 10/03/2022. Modifique a data "
                                                  "final até 10/03/2022"));
        }
        QCOMPARE(saida.vezes, 1);
        QCOMPARE(linhas(*modulo), antes);
        QCOMPARE(modulo->ppPeriodo()->texto(), QStringLiteral("Período: 01/01/2022  até  31/03/2022"));
    }
};

QTEST_MAIN(TesteVerificacaoDiario)
#include "tst_verificacaodiario.moc"
