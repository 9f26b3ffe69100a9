// Entity context on real databases of both structure versions.
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "suite/TCadCli.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>

using namespace ensino;

// Each test builds its own database through banco(), so the only state tests share is the
// temporary folder and the counter that keeps the database file names apart.
class TesteCadCli : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // Incremented before each database is created, so the files are cad1.fdb, cad2.fdb and so on,
    // and no name is reused within a run.
    int contador = 0;

    // A database with entity rows for databases 3 and 4 and the given structure version.
    fb::ParametrosConexao banco(int nroScript)
    {
        // The pre-increment makes the first call produce cad1.fdb; the returned parameters are
        // used by both this setup connection and the connection under test.
        const auto p = teste::criaBancoTeste(pasta.caminho(QStringLiteral("cad%1.fdb").arg(++contador)));
        fb::Conexao c;
        c.conecta(p);
        // The number written to VERSAO picks the structure version: the tests expect 15344 to turn
        // on the per-entity DB filter and 15343 to leave it off.
        c.executa(QStringLiteral("INSERT INTO VERSAO (NROSCRIPT) VALUES (?)"), {nroScript});
        // Row order matters: the DB 3 row goes in first, and every unfiltered read below expects
        // "MUNICIPIO TRES" because it takes the first row.
        c.executa(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER, EST, CID, ENDERE, EMPRESA, PCASP, SEMXML, "
                                 "CICLO_PPA, TRAVA, DB) VALUES ('11.111.111/0001-11', 'MUNICIPIO TRES', '2022', 'SP', "
                                 "'Três Rios', 'Rua A, 1', 3, 'S', 'N', 2022, 'T3', 3)"));
        c.executa(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER, EST, CID, ENDERE, EMPRESA, PCASP, SEMXML, "
                                 "CICLO_PPA, TRAVA, DB) VALUES ('44.444.444/0001-44', 'MUNICIPIO QUATRO', '2023', 'MG', "
                                 "'Quatro Pontes', 'Rua B, 2', 4, 'N', 'S', 2023, 'T4', 4)"));
        // The values carry spaces at both ends, so the expected "quatro" from RETORNA_PARAMETRO
        // shows that the value is trimmed and that only the entity's row is used.
        c.executa(QStringLiteral("INSERT INTO CONFIG_VEXA (MODULO, PARAMETRO, VALOR, DB) VALUES ('ENSINO', 'X', ' tres ', 3)"));
        c.executa(QStringLiteral("INSERT INTO CONFIG_VEXA (MODULO, PARAMETRO, VALOR, DB) VALUES ('ENSINO', 'X', ' quatro ', 4)"));
        return p;
    }

    // Reads the session variable _DB that TCadCli sets. It is per session, so it must be read
    // through the same connection that was given to TCadCli. It returns an empty string when the
    // query yields no row.
    static QString contexto(fb::Conexao &c)
    {
        auto q = c.consulta(QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', '_DB') AS V FROM RDB$DATABASE"));
        return q.proxima() ? q.texto(QStringLiteral("V")) : QString();
    }

private Q_SLOTS:
    // Only version 15344 with a chosen base filters. 15343 with base 3 gives no filter, and 15344
    // with -1 gives none either.
    void filtro_data()
    {
        QTest::addColumn<int>("nroScript");
        QTest::addColumn<int>("db");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("versão 15343: sem filtro") << 15343 << 3 << "";
        QTest::newRow("versão 15344, sem base escolhida") << 15344 << -1 << "";
        QTest::newRow("versão 15344, base 3") << 15344 << 3 << "  WHERE A.DB = 3 ";
    }
    void filtro()
    {
        QFETCH(int, nroScript);
        QFETCH(int, db);
        QFETCH(QString, esperado);
        fb::Conexao c;
        c.conecta(banco(nroScript));
        // The object is built with -1 and then switched, so the filter tested is the one produced
        // by refreshConnection, not by the constructor.
        TCadCli cad(c, -1);
        cad.refreshConnection(db);
        // The format is two spaces, the keyword, a space, then alias.DB = n and a trailing space.
        // For alias A, keyword WHERE and base 3 this gives "  WHERE A.DB = 3 ".
        QCOMPARE(cad.FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE")), esperado);
        if (!esperado.isEmpty()) {
            // An empty alias drops the "A." prefix. The keyword " WHERE " still gives a single "
            // WHERE ", so the keyword is trimmed before use.
            QCOMPARE(cad.FiltraDB({}, QStringLiteral(" WHERE ")), QStringLiteral("  WHERE DB = 3 "));
            QCOMPARE(cad.FiltraDB(QStringLiteral("B"), QStringLiteral("AND")), QStringLiteral("  AND B.DB = 3 "));
            // With an empty keyword only one leading space remains in front of the condition.
            QCOMPARE(cad.FiltraDB(QStringLiteral("B"), QString()), QStringLiteral(" B.DB = 3 "));
        }
    }

    // On the old structure the requested base 4 is ignored: DB stays -1 and the first row, base 3,
    // is read.
    void versaoAntigaLeTodasAsLinhasEPegaAPrimeira()
    {
        fb::Conexao c;
        c.conecta(banco(15343));
        TCadCli cad(c, 4);
        QVERIFY(!cad.EstruturaDB());
        QCOMPARE(cad.DB(), -1);
        QCOMPARE(cad.CLNT1(), QStringLiteral("MUNICIPIO TRES"));
        QCOMPARE(cad.NROSCRIPT(), 15343);
    }

    void trocaDeBaseLeVersaoUmaVez()
    {
        fb::Conexao c;
        c.conecta(banco(15344));
        TCadCli cad(c, -1);
        // Even with no base chosen, the constructor writes "-1" into the session context.
        QCOMPARE(contexto(c), QStringLiteral("-1"));
        QCOMPARE(cad.CLNT1(), QStringLiteral("MUNICIPIO TRES")); // unfiltered: the first row
        // the version is not read again: even an older version written now does not change the filter
        c.executa(QStringLiteral("UPDATE VERSAO SET NROSCRIPT = 15343"));
        cad.refreshConnection(4);
        QCOMPARE(contexto(c), QStringLiteral("4"));
        // EstruturaDB stays true after the switch, although VERSAO now holds 15343, because the
        // version is not read again.
        QVERIFY(cad.EstruturaDB());
        QCOMPARE(cad.CLNT1(), QStringLiteral("MUNICIPIO QUATRO"));
        QCOMPARE(cad.Exercicio(), QStringLiteral("2023"));
        QCOMPARE(cad.Estado(), QStringLiteral("MG"));
        QCOMPARE(cad.CIDADE(), QStringLiteral("Quatro Pontes"));
        QCOMPARE(cad.CNPJ(), QStringLiteral("44.444.444/0001-44"));
        QVERIFY(!cad.PCASP());
        QVERIFY(cad.SEMXML());
        QCOMPARE(cad.CICLO_PPA(), 2023);
        // EMPRESA is an integer column, and it comes back as the text "4".
        QCOMPARE(cad.Empresa(), QStringLiteral("4"));
        QCOMPARE(cad.RETORNA_PARAMETRO(QStringLiteral("ENSINO"), QStringLiteral("X")), QStringLiteral("quatro"));
        // A parameter with no row gives an empty QString.
        QCOMPARE(cad.RETORNA_PARAMETRO(QStringLiteral("ENSINO"), QStringLiteral("Y")), QString());
        // back to -1: the version is read again
        cad.refreshConnection(-1);
        // Back at -1 the version is read again, and 15343 now turns the structure flag off.
        QVERIFY(!cad.EstruturaDB());
    }

    // Drops four columns, then checks that the constructor adds them back before it reads the
    // entity.
    void colunasQueFaltamSaoAcrescentadas()
    {
        const auto p = banco(15344);
        {
            fb::Conexao c;
            c.conecta(p);
            // The connection used for the drop lives only in this block, so it is destroyed before
            // the connection under test opens.
            for (const char *col : {"PCASP", "SEMXML", "CICLO_PPA", "CIDADE_IBGE"})
                c.executa(QStringLiteral("ALTER TABLE CADCLI DROP %1").arg(QLatin1String(col)));
        }
        fb::Conexao c;
        c.conecta(p);
        TCadCli cad(c, 3);
        QCOMPARE(cad.CLNT1(), QStringLiteral("MUNICIPIO TRES"));
        // The re-added PCASP column has no value, and it reads as false.
        QVERIFY(!cad.PCASP());
        // The select fails if any of the four columns is still missing, so one row read proves all
        // four exist.
        auto q = c.consulta(QStringLiteral("SELECT PCASP, SEMXML, CICLO_PPA, CIDADE_IBGE FROM CADCLI"));
        QVERIFY(q.proxima());
    }

    // Two columns there, two missing: the two already there refuse their ALTER TABLE, as older
    // databases expect, and the missing ones are added.
    void algumasColunasJaExistem()
    {
        const auto p = banco(15344);
        {
            fb::Conexao c;
            c.conecta(p);
            for (const char *col : {"PCASP", "CIDADE_IBGE"})
                c.executa(QStringLiteral("ALTER TABLE CADCLI DROP %1").arg(QLatin1String(col)));
        }
        fb::Conexao c;
        c.conecta(p);
        TESTE_SEM_ERRO(TCadCli(c, 3));
        auto q = c.consulta(QStringLiteral("SELECT PCASP, SEMXML, CICLO_PPA, CIDADE_IBGE FROM CADCLI"));
        QVERIFY(q.proxima());
    }

    // What an older database explains (no SET_CONTEXTO, columns already there) stays silent; any
    // other refusal of the database reaches the caller with its message: the entity context of a
    // refused SET_CONTEXTO, a column the database refuses to add.
    void outrasFalhasChegamAoChamador()
    {
        const auto p = banco(15344);
        fb::Conexao c;
        c.conecta(p);
        // SET_CONTEXTO is replaced by a body that always raises E_CONTEXTO, so the constructor's
        // context call fails with a message from the database.
        TESTE_SEM_ERRO(c.executa(QStringLiteral("CREATE EXCEPTION E_CONTEXTO 'entidade recusada pelo contexto'")));
        TESTE_SEM_ERRO(c.executa(QStringLiteral("ALTER PROCEDURE SET_CONTEXTO (NOME VARCHAR(80), VALOR VARCHAR(255)) AS "
                                                "BEGIN EXCEPTION E_CONTEXTO; END")));
        try {
            TCadCli cad(c, 3);
            QFAIL("a recusa do SET_CONTEXTO deveria chegar ao chamador");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("entidade recusada pelo contexto")), qPrintable(e.mensagem()));
        }
        TESTE_SEM_ERRO(c.executa(QStringLiteral("DROP PROCEDURE SET_CONTEXTO"))); // as in older databases

        // Dropping PCASP gives the constructor a column to add, and the BEFORE ALTER TABLE trigger
        // then makes that addition fail with E_DDL's text.
        TESTE_SEM_ERRO(c.executa(QStringLiteral("ALTER TABLE CADCLI DROP PCASP")));
        TESTE_SEM_ERRO(c.executa(QStringLiteral("CREATE EXCEPTION E_DDL 'alteração de estrutura recusada'")));
        TESTE_SEM_ERRO(c.executa(QStringLiteral("CREATE TRIGGER T_DDL BEFORE ALTER TABLE AS BEGIN EXCEPTION E_DDL; END")));
        try {
            TCadCli cad(c, 3);
            QFAIL("a recusa do ALTER TABLE deveria chegar ao chamador");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("alteração de estrutura recusada")), qPrintable(e.mensagem()));
        }
    }

    void camposESetters()
    {
        fb::Conexao c;
        c.conecta(banco(15344));
        TCadCli cad(c, 3);
        QCOMPARE(cad.GetCampo(QStringLiteral("CLNT1")), QStringLiteral("MUNICIPIO TRES"));
        try {
            // An unknown column throws Erro with the fixed message below, where the column name is
            // placed after "Campo: ".
            cad.GetCampo(QStringLiteral("NAO_HA"));
            QFAIL("campo inexistente");
        } catch (const Erro &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Campo: NAO_HA não encontrado na tabela cadcli.\r\nPor favor atualizar o "
                                                  "sistema ou entra em contato com o nosso suporte"));
        }
        QCOMPARE(cad.TRAVA(), QStringLiteral("T3"));
        // The apostrophe checks that the write keeps the quote intact: GetCampo returns the exact
        // text afterwards.
        cad.setTRAVA(QStringLiteral("O'Neil"));
        QCOMPARE(cad.TRAVA(), QStringLiteral("T3")); // cached before the write
        QCOMPARE(cad.GetCampo(QStringLiteral("TRAVA")), QStringLiteral("O'Neil"));
        // An empty string is written. The query below checks that the DB 4 row keeps "T4", so the
        // write touched only the entity's row.
        cad.SetCampo(QStringLiteral("TRAVA"), QString());
        auto q = c.consulta(QStringLiteral("SELECT TRAVA FROM CADCLI WHERE DB = 4"));
        QVERIFY(q.proxima());
        QCOMPARE(q.texto(QStringLiteral("TRAVA")), QStringLiteral("T4")); // only the entity's row
        QVERIFY(cad.GetCampo(QStringLiteral("TRAVA")).isEmpty());
    }

    // The connection is never opened: the getters and FiltraDB return empty strings instead of
    // throwing.
    void conexaoFechadaNaoFazNada()
    {
        fb::Conexao c;
        TCadCli cad(c, 3);
        QCOMPARE(cad.Empresa(), QString());
        QCOMPARE(cad.RETORNA_PARAMETRO(QStringLiteral("A"), QStringLiteral("B")), QString());
        QCOMPARE(cad.FiltraDB(QStringLiteral("A"), QStringLiteral("WHERE")), QString());
    }
};

QTEST_GUILESS_MAIN(TesteCadCli)
#include "tst_cadcli.moc"
