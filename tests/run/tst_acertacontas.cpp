// The repair of journal entries without their account: the pair derived from DESCON, the updates,
// and the journal locks of TABEMPRESA, with and without a failure in the middle.
#include "run/AcertaContasBancarias.h"
#include "run/ContaXmlDeDescon.h"
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>

using namespace ensino;

class TesteAcertaContas : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    int bancos = 0;

    // Journal entries by ID: 1 by the ten-digit account, 2 with an empty check digit, 3 with a NULL
    // one, 4 already with its account, 5 by an account ending in a letter, 6 of an incorporated unit.
    std::unique_ptr<fb::Conexao> criaBanco()
    {
        auto c = std::make_unique<fb::Conexao>();
        c->conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("acerto%1.fdb").arg(++bancos))));
        // TRAVADIARIO is each unit's journal lock date. Unit 2 has none, and unit 3 is
        // incorporated ('S').
        c->executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TRAVADIARIO) VALUES (1, 'PREFEITURA', '2022-03-31')"));
        c->executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TRAVADIARIO) VALUES (2, 'FUNDO', NULL)"));
        c->executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, INCORPORADO, TRAVADIARIO) VALUES "
                                  "(3, 'AUTARQUIA', 'S', '2022-02-28')"));
        // Expected DESCON pairs, following the contaXml rows: '1111100010' gives 111110001/0,
        // which matches entry 1. '2222' gives 777 with an empty digit, which matches entry 2
        // (empty digit) but not entry 3 (NULL digit). '333' gives 888/5, which matches entry 4,
        // and that entry already has its account. '4441x' gives 4441/X, which matches entry 5.
        c->executa(QStringLiteral("INSERT INTO DESCON (CONTA, CONTA_XML, DV_CONTA_XML) VALUES ('1111100010', NULL, NULL)"));
        c->executa(QStringLiteral("INSERT INTO DESCON (CONTA, CONTA_XML, DV_CONTA_XML) VALUES ('2222', '777', ' ')"));
        c->executa(QStringLiteral("INSERT INTO DESCON (CONTA, CONTA_XML, DV_CONTA_XML) VALUES ('333', '888', '5')"));
        c->executa(QStringLiteral("INSERT INTO DESCON (CONTA, CONTA_XML, DV_CONTA_XML) VALUES ('4441x', NULL, NULL)"));
        // The map sets extra columns on each entry. Entry 6 (unit 3, 999/9) has no DESCON row at
        // all.
        teste::DiarioTeste(*c)
            .lanca("2022-01-10", 1, "111111901", "10", "0", {{"UG", 1}, {"CONTA_XML", "111110001"}, {"DVCONTA_XML", "0"}})
            .lanca("2022-01-10", 1, "111111901", "10", "0", {{"UG", 2}, {"CONTA_XML", "777"}, {"DVCONTA_XML", ""}})
            .lanca("2022-01-10", 1, "111111901", "10", "0", {{"UG", 1}, {"CONTA_XML", "777"}, {"DVCONTA_XML", QVariant()}})
            .lanca("2022-01-10", 1, "111111901", "10", "0",
                   {{"UG", 1}, {"CONTA_XML", "888"}, {"DVCONTA_XML", "5"}, {"CONTA", "JA"}})
            .lanca("2022-01-10", 1, "111111901", "10", "0", {{"UG", 1}, {"CONTA_XML", "4441"}, {"DVCONTA_XML", "X"}})
            .lanca("2022-01-10", 1, "111111901", "10", "0", {{"UG", 3}, {"CONTA_XML", "999"}, {"DVCONTA_XML", "9"}});
        return c;
    }

    static QStringList contas(fb::Conexao &c)
    {
        QStringList r;
        // Ordering by ID makes list positions match entry IDs 1–6. NULL shows as "<null>" so that
        // it stays distinct from an empty account.
        auto q = c.consulta(QStringLiteral("SELECT CONTA FROM CONDIA_TCE ORDER BY ID"));
        while (q.proxima())
            r << (q.nulo(QStringLiteral("CONTA")) ? QStringLiteral("<null>") : q.texto(QStringLiteral("CONTA")));
        return r;
    }

    // "EMPRESA:TRAVADIARIO:BKP_TRAVADIARIO" per unit.
    static QStringList travas(fb::Conexao &c)
    {
        QStringList r;
        // A NULL date becomes an invalid QDate, and its ISO text is empty. That is why an unlocked
        // unit reads "2::".
        auto q = c.consulta(QStringLiteral("SELECT EMPRESA, TRAVADIARIO, BKP_TRAVADIARIO FROM TABEMPRESA ORDER BY EMPRESA"));
        while (q.proxima())
            r << QStringLiteral("%1:%2:%3")
                     .arg(q.inteiro(QStringLiteral("EMPRESA")))
                     .arg(q.data(QStringLiteral("TRAVADIARIO")).toString(Qt::ISODate),
                          q.data(QStringLiteral("BKP_TRAVADIARIO")).toString(Qt::ISODate));
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
    }

    void contaXml_data()
    {
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("contaXml");
        QTest::addColumn<QString>("dv");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("digito");
        // Rows, in order: a blank account gives an empty pair even when an XML account is set. An
        // XML account wins over the account, and a blank dv means no digit. Otherwise the last
        // character of the account is the digit and the rest is the code, with dots and dashes
        // dropped and a letter upper-cased. A blank last character gives an empty digit.
        QTest::newRow("conta em branco") << "   " << "777" << "1" << "" << "";
        QTest::newRow("conta do arquivo com dígito") << "2222" << "777" << "5" << "777" << "5";
        QTest::newRow("conta do arquivo sem dígito") << "2222" << "777" << " " << "777" << "";
        QTest::newRow("dez dígitos") << "1111100010" << "" << "" << "111110001" << "0";
        QTest::newRow("pontuada, letra minúscula") << "1.2.3-x" << "" << "" << "123" << "X";
        QTest::newRow("último caractere branco") << "12345 " << "" << "" << "12345" << "";
    }
    void contaXml()
    {
        QFETCH(QString, conta);
        QFETCH(QString, contaXml);
        QFETCH(QString, dv);
        QFETCH(QString, codigo);
        QFETCH(QString, digito);
        // The extra parentheses keep the brace initializer's comma from splitting the macro
        // arguments.
        QCOMPARE(ContaXmlDeDescon(conta, contaXml, dv), (ContaXml{codigo, digito}));
    }

    void acertaEDevolveAsTravas()
    {
        auto c = criaBanco();
        // Entries 1, 2, 3 and 5 lack an account. Entry 4 has one, and entry 6 is excluded.
        QCOMPARE(TotalSemConta(*c), 4); // the incorporated unit's entry does not count
        // Entries 1, 2 and 5 get updated; entry 3 does not.
        QCOMPARE(ACERTA_CONTAS_BANCARIA(*c), 3);
        QCOMPARE(contas(*c), (QStringList{QStringLiteral("1111100010"), QStringLiteral("2222"), QStringLiteral("<null>"),
                                          QStringLiteral("JA"), QStringLiteral("4441x"), QStringLiteral("<null>")}));
        // After the run, BKP_TRAVADIARIO holds each locked unit's date, the incorporated unit
        // included, and TRAVADIARIO keeps its original value. Unit 2 stays without either.
        QCOMPARE(travas(*c), (QStringList{QStringLiteral("1:2022-03-31:2022-03-31"), QStringLiteral("2::"),
                                          QStringLiteral("3:2022-02-28:2022-02-28")}));
        QCOMPARE(TotalSemConta(*c), 1); // the NULL check digit matches no DESCON row
    }

    // A failure at the fourth update (after three were applied) leaves everything as it was.
    void falhaNoMeioNaoMudaNada()
    {
        auto c = criaBanco();
        // The trigger raises the exception on any update that sets CONTA to '4441x', which is
        // entry 5's account.
        c->executa(QStringLiteral("CREATE EXCEPTION E_FALHA_TESTE 'falha provocada no teste'"));
        c->executa(QStringLiteral("CREATE TRIGGER T_FALHA_TESTE FOR CONDIA_TCE BEFORE UPDATE AS BEGIN "
                                  "IF (NEW.CONTA = '4441x') THEN EXCEPTION E_FALHA_TESTE; END"));
        const QStringList contasAntes = contas(*c);
        const QStringList travasAntes = travas(*c);
        // The backup is empty before the run, so finding the same list afterwards shows that no
        // backup was kept.
        QCOMPARE(travasAntes.first(), QStringLiteral("1:2022-03-31:"));
        try {
            ACERTA_CONTAS_BANCARIA(*c);
            QFAIL("a falha deveria chegar ao chamador");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("falha provocada no teste")), qPrintable(e.mensagem()));
        }
        // The transaction must have been rolled back, not left open on the connection.
        QVERIFY(!c->emTransacao());
        QCOMPARE(contas(*c), contasAntes);
        QCOMPARE(travas(*c), travasAntes);

        // A new connection sees the same: nothing was committed.
        const fb::ParametrosConexao p = c->parametros();
        // Closes the first connection before reopening with its parameters. A fresh connection
        // sees only committed data.
        c.reset();
        fb::Conexao outra;
        outra.conecta(p);
        QCOMPARE(contas(outra), contasAntes);
        QCOMPARE(travas(outra), travasAntes);
    }
};

QTEST_MAIN(TesteAcertaContas)
#include "tst_acertacontas.moc"
