// "ensino origem": the entries behind an amount named by its statement's CSV key, the computation
// of a computed one with its lines opened in turn, the spreadsheet, and refusals in Portuguese.
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "support/AnoSuiteTeste.h"
#include "support/ComandoEnsino.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace ensino;

class TesteOrigem : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString ini, banco;

    teste::Execucao roda(const QStringList &extras, const QString &unidade = QStringLiteral("1")) const
    {
        return teste::rodaEnsino(QStringList{QStringLiteral("origem"), QStringLiteral("--ini"), ini,
                                             QStringLiteral("--de"), QStringLiteral("01/01/2022"), QStringLiteral("--ate"),
                                             QStringLiteral("31/03/2022"), QStringLiteral("--unidade"), unidade}
                                 + extras);
    }

private Q_SLOTS:
    void initTestCase()
    {
        teste::AnoSuiteTeste ano;
        TESTE_SEM_ERRO(ano = teste::criaAnoSuite(pasta.caminho(QStringLiteral("ano/")), [](fb::Conexao &c) {
            teste::DiarioTeste(c)
                .lanca("2022-01-02", 1, "521110000", "1234567.89", "0", {{"CODRE", "1113031101"}})
                .lanca("2022-02-10", 10, "621200000", "0", "800123.50", {{"CODRE", "1113031101"}, {"HISTORICO", "Arrecadação; lote 1"}})
                .lanca("2022-03-10", 10, "621200000", "0", "0.51", {{"CODRE", "1113031101"}})
                .lanca("2022-03-11", 10, "621320000", "123.00", "0", {{"CODRE", "1113031101"}})
                .lanca("2022-03-10", 10, "621200000", "0", "2500321.00", {{"CODRE", "171151"}});
        }));
        banco = ano.banco;
        ini = ano.ini;
    }

    // An amount read from the journal: its entries, each part's total, the amount in thousands.
    void lancamentosDeUmValor()
    {
        const teste::Execucao e = roda({QStringLiteral("--quadro"), QStringLiteral("1"), QStringLiteral("--linha"),
                                 QStringLiteral("SEQ=4;RECEITA=1113031101"), QStringLiteral("--coluna"),
                                 QStringLiteral("ACUMULADO")},
                                QStringLiteral("1000"));
        QVERIFY2(e.codigo == 0, qPrintable(e.erro));
        QVERIFY2(e.saida.contains(QStringLiteral("ACUMULADO: 800,00\n")), qPrintable(e.saida));
        QVERIFY(e.saida.contains(QStringLiteral("1\t10/02/2022\t2\t621200000\t1113031101\t\t\t\tArrecadação; lote 1\t0,00\t800.123,50\n")));
        QVERIFY(e.saida.contains(QStringLiteral("2\t11/03/2022\t4\t621320000\t1113031101\t\t\t\t\t123,00\t0,00\n")));
        QVERIFY(e.saida.contains(QStringLiteral("2 lançamento(s), total 800.124,01")));
        QVERIFY(e.saida.contains(QStringLiteral("1 lançamento(s), total -123,00")));
        QVERIFY(e.saida.contains(QStringLiteral("Valor no quadro: 800,00"))); // 800,12 - 0,12
    }

    // A computed amount: its lines numbered; --fonte opens one, down to the entries; --csv writes
    // what is shown.
    void calculoEFontes()
    {
        const QStringList total = {QStringLiteral("--quadro"), QStringLiteral("1"), QStringLiteral("--linha"),
                                   QStringLiteral("SEQ=50"), QStringLiteral("--coluna"), QStringLiteral("PREV_INICIAL")};
        const teste::Execucao calculo = roda(total);
        QVERIFY2(calculo.codigo == 0, qPrintable(calculo.erro));
        QVERIFY2(calculo.saida.contains(QStringLiteral("Nº\tCálculo\tValor\n")), qPrintable(calculo.saida));
        QVERIFY(calculo.saida.contains(QStringLiteral("Valor no quadro: 1.234.567,89")));

        const QString csv = pasta.caminho(QStringLiteral("fonte.csv"));
        const teste::Execucao aberta = roda(total + QStringList{QStringLiteral("--fonte"), QStringLiteral("1.1.1"),
                                                         QStringLiteral("--csv"), csv});
        QVERIFY2(aberta.codigo == 0, qPrintable(aberta.erro));
        QVERIFY2(aberta.saida.contains(QStringLiteral("RECEITA=1113031101")), qPrintable(aberta.saida));
        QVERIFY(aberta.saida.contains(QStringLiteral("1 lançamento(s), total 1.234.567,89")));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> linhas = f.readAll().split('\n');
        QCOMPARE(linhas[0], QByteArray("\xEF\xBB\xBF" "DATA;LANCAMENTO;CONTA;CLASSIFICACAO;FONTE;VINCULO;EMPENHO;HISTORICO;DEBITO;CREDITO\r"));
        QCOMPARE(linhas[1], QByteArray("02/01/2022;1;521110000;1113031101;;;;;1234567,89;0,00\r"));
    }

    void recusas_data()
    {
        QTest::addColumn<QStringList>("opcoes");
        QTest::addColumn<QString>("mensagem");
        const QString q = QStringLiteral("--quadro"), l = QStringLiteral("--linha"), c = QStringLiteral("--coluna");
        QTest::newRow("sem coluna") << QStringList{q, "1", l, "SEQ=4"} << "Informe --ini, --de, --ate, --quadro, --linha e --coluna.";
        QTest::newRow("quadro") << QStringList{q, "9", l, "SEQ=4", c, "ACUMULADO"} << "Quadro desconhecido: \"9\"";
        QTest::newRow("várias linhas") << QStringList{q, "1", l, "QUADRO=1", c, "ACUMULADO"} << "linhas têm QUADRO=1";
        QTest::newRow("nenhuma linha") << QStringList{q, "1", l, "SEQ=4;RECEITA=9", c, "ACUMULADO"} << "Nenhuma linha com SEQ=4;RECEITA=9";
        QTest::newRow("não é valor") << QStringList{q, "1", l, "SEQ=4;RECEITA=1113031101", c, "TITULO"}
                                     << "A coluna TITULO da tabela cdsQ1 não é um valor.";
        QTest::newRow("fonte inexistente") << QStringList{q, "1", l, "SEQ=50", c, "ACUMULADO", "--fonte", "7"} << "não tem a linha 7";
        QTest::newRow("fonte inválida") << QStringList{q, "1", l, "SEQ=50", c, "ACUMULADO", "--fonte", "1.x"} << "Fonte inválida em --fonte";
        QTest::newRow("unidade") << QStringList{q, "1", l, "SEQ=50", c, "ACUMULADO", "--unidade", "10"} << "Unidade inválida: \"10\"";
    }

    void recusas()
    {
        QFETCH(QStringList, opcoes);
        QFETCH(QString, mensagem);
        const teste::Execucao e = roda(opcoes);
        QCOMPARE(e.codigo, 1);
        QVERIFY2(e.erro.contains(mensagem), qPrintable(e.erro));
        QVERIFY(e.saida.indexOf(QStringLiteral("Valor no quadro")) < 0);
    }

    // The spreadsheet never replaces the year's database, nor a file that is not a spreadsheet.
    void planilhaRecusada()
    {
        const QStringList valor = {QStringLiteral("--quadro"), QStringLiteral("1"), QStringLiteral("--linha"),
                                   QStringLiteral("SEQ=50"), QStringLiteral("--coluna"), QStringLiteral("ACUMULADO"),
                                   QStringLiteral("--csv")};
        teste::Execucao e = roda(valor + QStringList{banco});
        QCOMPARE(e.codigo, 1);
        QVERIFY2(e.erro.contains(QStringLiteral("é o banco de dados do exercício em uso")), qPrintable(e.erro));
        TESTE_SEM_ERRO({
            fb::Conexao c;
            c.conecta(teste::parametrosTeste(banco));
            auto q = c.consulta(QStringLiteral("SELECT COUNT(*) AS N FROM CONDIA_TCE"));
            QVERIFY(q.proxima());
            QCOMPARE(q.inteiro(QStringLiteral("N")), qint64(5));
        });

        const QString texto = pasta.caminho(QStringLiteral("notas.txt"));
        QFile notas(texto);
        QVERIFY(notas.open(QIODevice::WriteOnly));
        notas.write("minhas notas\n");
        notas.close();
        e = roda(valor + QStringList{texto});
        QCOMPARE(e.codigo, 1);
        QVERIFY2(e.erro.contains(QStringLiteral("não será substituído")), qPrintable(e.erro));
    }
};

QTEST_GUILESS_MAIN(TesteOrigem)
#include "tst_origem.moc"
