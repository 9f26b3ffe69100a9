// The Firebird access layer against a real embedded database.
#include "host/FbComando.h"
#include "host/FbConexao.h"
#include "host/FbConsulta.h"
#include "host/FbErro.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>

using namespace ensino;

class TesteFirebird : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // Built once by initTestCase and shared. Each test opens its own Conexao on the same database,
    // so tests that count rows empty the table first.
    fb::ParametrosConexao params;

private Q_SLOTS:
    void initTestCase()
    {
        // Creates the database file in the test folder and returns the parameters to reach it.
        params = teste::criaBancoTeste(pasta.caminho(QStringLiteral("fb.fdb")));
    }

    void textoIdaEVolta_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("acentos") << QStringLiteral("Educação Básica — São João");
        QTest::newRow("euro") << QStringLiteral("€ 1.234,56 ‰ ™ Œ");
        // A null QString must also come back equal to QString().
        QTest::newRow("vazio") << QString();
        QTest::newRow("aspas") << QStringLiteral("d'Ávila \"x\"");
    }
    void textoIdaEVolta()
    {
        QFETCH(QString, texto);
        fb::Conexao c;
        c.conecta(params);
        c.executa(QStringLiteral("DELETE FROM FONGRUPO"));
        // The ? parameter is bound from the QString, so the access layer does the conversion to
        // the connection's character set.
        c.executa(QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('01', ?)"), {texto});
        auto q = c.consulta(QStringLiteral("SELECT FONGRUPODESC, CHAR_LENGTH(FONGRUPODESC) AS N FROM FONGRUPO"));
        QVERIFY(q.proxima());
        // Compared as a QString after the trip through the database, so decoding back from
        // Windows-1252 is checked too.
        QCOMPARE(q.texto(QStringLiteral("FONGRUPODESC")), texto);
        // one byte per character in the database: the server saw Windows-1252, not UTF-8
        QCOMPARE(q.inteiro(QStringLiteral("N")), qint64(texto.size()));
    }

    void caractereForaDoWin1252Recusado()
    {
        fb::Conexao c;
        c.conecta(params);
        try {
            // Omega has no Windows-1252 byte, so binding this parameter must throw Erro naming
            // that character set.
            c.executa(QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('09', ?)"),
                      {QStringLiteral("Ω grego")});
            QFAIL("o texto deveria ter sido recusado");
        } catch (const Erro &e) {
            QVERIFY(e.mensagem().contains(QStringLiteral("Windows-1252")));
        }
        // A count of zero shows the rejection happened before any row reached the table.
        auto q = c.consulta(QStringLiteral("SELECT COUNT(*) AS N FROM FONGRUPO WHERE FONGRUPO = '09'"));
        QVERIFY(q.proxima());
        QCOMPARE(q.inteiro(QStringLiteral("N")), qint64(0));
    }

    void somaNumericExata()
    {
        fb::Conexao c;
        c.conecta(params);
        c.executa(QStringLiteral("DELETE FROM CONDIA_TCE"));
        // Prepared once and executed 100001 times with new parameters. CREDI is the only bound
        // amount, and DEBIT is always 0.
        auto ins = c.prepara(QStringLiteral(
            "INSERT INTO CONDIA_TCE (ID, DATAE, IE, BALCO, DEBIT, CREDI) VALUES (?, ?, 10, '621200000', 0, ?)"));
        // One explicit transaction covers the whole loop and is committed by confirma below.
        c.iniciaTransacao();
        // 0.10 a hundred thousand times: a double accumulation would drift
        for (int i = 1; i <= 100000; ++i)
            ins.executa({i, QDate(2022, 1, 1), QVariant::fromValue(fb::Decimal{10, 2})});
        // Expected total: 100000 × 0.10 = 10000.00, plus 1234567.89, gives 1244567.89. This is
        // exact only if NUMERIC values travel as scaled integers.
        ins.executa({100001, QDate(2022, 1, 2), QVariant::fromValue(fb::Decimal{123456789, 2})});
        c.confirma();
        auto q = c.consulta(QStringLiteral(
            "SELECT CAST(SUM(P.CREDI)-SUM(P.DEBIT) AS NUMERIC(14,2)) AS \"ACUMULADO\" FROM CONDIA_TCE P"));
        QVERIFY(q.proxima());
        const QVariant v = q.valor(QStringLiteral("ACUMULADO"));
        // The NUMERIC result must convert to fb::Decimal, whose paraTexto gives the exact digits.
        // real converts to double for the second comparison.
        QVERIFY(v.canConvert<fb::Decimal>());
        QCOMPARE(v.value<fb::Decimal>().paraTexto(), QStringLiteral("1244567.89"));
        QCOMPARE(q.real(QStringLiteral("ACUMULADO")), 1244567.89);
    }

    void nuloDistintoDeZeroEVazio()
    {
        fb::Conexao c;
        c.conecta(params);
        // RDB$DATABASE has exactly one row, so proxima succeeds once and returns false at the end.
        auto q = c.consulta(QStringLiteral(
            "SELECT CAST(NULL AS NUMERIC(14,2)) AS A, CAST(0 AS NUMERIC(14,2)) AS B, '' AS C, "
            "CAST(NULL AS VARCHAR(3)) AS D FROM RDB$DATABASE"));
        QVERIFY(q.proxima());
        QVERIFY(q.nulo(QStringLiteral("A")));
        QVERIFY(!q.nulo(QStringLiteral("B")));
        // A NUMERIC zero reads as 0.0 and is not null.
        QCOMPARE(q.real(QStringLiteral("B")), 0.0);
        QVERIFY(!q.nulo(QStringLiteral("C")));
        // An empty string literal is not null, unlike the cast NULL in column D.
        QCOMPARE(q.texto(QStringLiteral("C")), QString());
        QVERIFY(q.nulo(QStringLiteral("D")));
        QVERIFY(!q.proxima());
    }

    void parametrosNulosEDatas()
    {
        fb::Conexao c;
        c.conecta(params);
        c.executa(QStringLiteral("DELETE FROM TABEMPRESA"));
        c.executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TRAVADIARIO) VALUES (?, ?, ?)"),
                  {7, QVariant(), QDate(2022, 3, 31)});
        auto q = c.consulta(QStringLiteral("SELECT NOME, TRAVADIARIO FROM TABEMPRESA WHERE EMPRESA = ?"), {7});
        QVERIFY(q.proxima());
        QVERIFY(q.nulo(QStringLiteral("NOME")));
        QCOMPARE(q.data(QStringLiteral("TRAVADIARIO")), QDate(2022, 3, 31));
    }

    void blobBinario()
    {
        fb::Conexao c;
        c.conecta(params);
        // 100000 bytes of i*7 truncated to char. The pattern starts with a zero byte, so the blob
        // path must not treat the data as text.
        QByteArray dados(100000, '\0');
        for (int i = 0; i < dados.size(); ++i)
            dados[i] = char(i * 7);
        c.executa(QStringLiteral("DELETE FROM XMLFORFILES"));
        // The QByteArray parameter goes into the blob column ARQUIVO.
        c.executa(QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (?, ?)"),
                  {QStringLiteral("A.XML"), dados});
        auto q = c.consulta(QStringLiteral("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = 'A.XML'"));
        QVERIFY(q.proxima());
        QCOMPARE(q.valor(QStringLiteral("ARQUIVO")).toByteArray(), dados);
    }

    void erroTrazMensagemDoServidor()
    {
        fb::Conexao c;
        c.conecta(params);
        try {
            // The unknown column must raise ErroBanco carrying both the server's message, which
            // names the column, and the SQL text that failed.
            c.consulta(QStringLiteral("SELECT NAO_EXISTE FROM CONDIA_TCE"));
            QFAIL("a consulta deveria falhar");
        } catch (const fb::ErroBanco &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("NAO_EXISTE")), qPrintable(e.mensagem()));
            QCOMPARE(e.sql(), QStringLiteral("SELECT NAO_EXISTE FROM CONDIA_TCE"));
        }
    }

    void transacaoDesfeitaNadaMuda()
    {
        fb::Conexao c;
        c.conecta(params);
        c.executa(QStringLiteral("DELETE FROM FONGRUPO"));
        c.iniciaTransacao();
        c.executa(QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO) VALUES ('77')"));
        // desfaz rolls back, so the row inserted after iniciaTransacao is gone and the count read
        // next is zero.
        c.desfaz();
        auto q = c.consulta(QStringLiteral("SELECT COUNT(*) AS N FROM FONGRUPO"));
        QVERIFY(q.proxima());
        QCOMPARE(q.inteiro(QStringLiteral("N")), qint64(0));
    }

    void bancoInexistente()
    {
        fb::Conexao c;
        try {
            // The path sits in a subfolder that is never created, so opening fails with ErroBanco
            // and its fixed message prefix.
            c.conecta(teste::parametrosTeste(pasta.caminho(QStringLiteral("nao/existe.fdb"))));
            QFAIL("deveria falhar");
        } catch (const fb::ErroBanco &e) {
            QVERIFY(e.mensagem().startsWith(QStringLiteral("Não foi possível abrir o banco de dados")));
        }
        // After the failure the Conexao reports itself not connected.
        QVERIFY(!c.conectada());
    }

    void conjuntoNoneRecusado()
    {
        fb::ParametrosConexao p = params;
        // Only the character set differs from the working parameters, and conecta must refuse
        // NONE.
        p.conjuntoCaracteres = QStringLiteral("NONE");
        fb::Conexao c;
        QVERIFY_THROWS_EXCEPTION(Erro, c.conecta(p));
    }
};

QTEST_GUILESS_MAIN(TesteFirebird)
#include "tst_firebird.moc"
