// The journal-date check and the revenue-code normalisation that run before the generators.
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "run/VerificaDiario.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>

using namespace ensino;

class TesteVerificaDiario : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;

private Q_SLOTS:
    // One test database is created in the temporary folder and shared by every test function. Qt
    // runs the slots in declaration order, so diarioVazio sees CONDIA_TCE before any entry is
    // added.
    void initTestCase() { conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("d.fdb")))); }

    void diarioVazio()
    {
        // not a message with blank dates: the journal has no entries at all
        QCOMPARE(mensagemDiarioIncompleto(conexao, QDate(2022, 3, 31)),
                 QStringLiteral("O diário não tem nenhum lançamento (a tabela CONDIA_TCE está vazia): lance o diário "
                                "antes de emitir o quadro."));
    }

    void meses_data()
    {
        QTest::addColumn<QString>("ultimo");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<QString>("mensagem");
        // The last entry and the end date fall in the same month, so no message is expected.
        QTest::newRow("10 de março, fim 31 de março") << "2022-03-10" << QDate(2022, 3, 31) << "";
        // The end date's month is later than the month of the last entry, so the message names the
        // last entry's date.
        QTest::newRow("28 de fevereiro, fim 1º de março")
            << "2022-02-28" << QDate(2022, 3, 1)
            << "O diário só foi lançado até a data de 28/02/2022. Modifique a data final até 28/02/2022";
        // June is later than May, so the year 2031 does not trigger the message.
        QTest::newRow("só os meses contam, não os anos") << "2022-06-30" << QDate(2031, 5, 31) << "";
    }
    void meses()
    {
        QFETCH(QString, ultimo);
        QFETCH(QDate, fim);
        QFETCH(QString, mensagem);
        // Emptied for each data row so only this row's single entry is in the journal.
        conexao.executa(QStringLiteral("DELETE FROM CONDIA_TCE"));
        teste::DiarioTeste(conexao).lanca(ultimo.toLatin1().constData(), 10, "621200000", "0", "1.00");
        QCOMPARE(mensagemDiarioIncompleto(conexao, fim), mensagem);
    }

    void codigoNormalizado()
    {
        conexao.executa(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1711.51.01.00', 'FPM')"));
        conexao.executa(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1321', 'Curto')"));
        // CODRENUMERO is filled from CODRE with the dots removed: '1711.51.01.00' gives
        // '1711510100', and '1321' stays as it is.
        normalizaRectab(conexao);
        // Ordering by CODRE puts '1321' before '1711.51.01.00', which fixes the order of the two
        // checks.
        auto q = conexao.consulta(QStringLiteral("SELECT CODRENUMERO FROM RECTAB ORDER BY CODRE"));
        QVERIFY(q.proxima());
        QCOMPARE(q.texto(QStringLiteral("CODRENUMERO")), QStringLiteral("1321"));
        QVERIFY(q.proxima());
        QCOMPARE(q.texto(QStringLiteral("CODRENUMERO")), QStringLiteral("1711510100"));
    }
};

QTEST_GUILESS_MAIN(TesteVerificaDiario)
#include "tst_verificadiario.moc"
