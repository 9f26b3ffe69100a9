// The write transaction: what was written is kept only when confirmed; an error that leaves the
// scope undoes it, also when the error comes from the database in the middle of the writes.
#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "firebird/TransacaoEscrita.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>

using namespace ensino;

class TesteTransacao : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;

    QStringList nomes()
    {
        QStringList r;
        auto q = conexao.consulta(QStringLiteral("SELECT NOME FROM TABEMPRESA ORDER BY EMPRESA"));
        while (q.proxima())
            r << q.texto(QStringLiteral("NOME"));
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TESTE_SEM_ERRO(conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("t.fdb")))));
        conexao.executa(QStringLiteral("CREATE EXCEPTION E_FALHA_TESTE 'falha provocada no teste'"));
        conexao.executa(QStringLiteral("CREATE TRIGGER T_FALHA_TESTE FOR TABEMPRESA BEFORE INSERT AS BEGIN "
                                       "IF (NEW.NOME = 'FALHA') THEN EXCEPTION E_FALHA_TESTE; END"));
    }
    void init() { conexao.executa(QStringLiteral("DELETE FROM TABEMPRESA")); }

    void confirmadaFica()
    {
        {
            fb::TransacaoEscrita t(conexao);
            conexao.executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'A')"));
            t.confirma();
        }
        QVERIFY(!conexao.emTransacao());
        QCOMPARE(nomes(), QStringList{QStringLiteral("A")});
    }

    // The third write fails in the database: the two before it are undone with the scope.
    void falhaNoMeioDesfazTudo()
    {
        try {
            fb::TransacaoEscrita t(conexao);
            conexao.executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'A')"));
            conexao.executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'B')"));
            conexao.executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (3, 'FALHA')"));
            t.confirma();
            QFAIL("a falha deveria sair do escopo");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("falha provocada no teste")), qPrintable(e.mensagem()));
        }
        QVERIFY(!conexao.emTransacao());
        QCOMPARE(nomes(), QStringList());
    }

    // An error of the caller's own (no database error) undoes it too; so does leaving without confirming.
    void semConfirmarNadaFica()
    {
        try {
            fb::TransacaoEscrita t(conexao);
            conexao.executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'A')"));
            throw Erro(QStringLiteral("desistência"));
        } catch (const Erro &) {
        }
        {
            fb::TransacaoEscrita t(conexao);
            conexao.executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'B')"));
        }
        QVERIFY(!conexao.emTransacao());
        QCOMPARE(nomes(), QStringList());
    }
};

QTEST_MAIN(TesteTransacao)
#include "tst_transacao.moc"
