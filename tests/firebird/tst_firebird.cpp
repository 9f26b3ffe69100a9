// The Firebird access layer against a real embedded database.
#include "firebird/FbComando.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "firebird/FbErro.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace ensino;

class TesteFirebird : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // Filled once by initTestCase. Slots that need a different password or character set copy it
    // and change the copy, so later slots still get the working values.
    fb::ParametrosConexao params;

private Q_SLOTS:
    void initTestCase()
    {
        // Builds the test database in the temporary folder and keeps the parameters that reach it.
        // Every other slot depends on this, and QtTest runs initTestCase before them.
        params = teste::criaBancoTeste(pasta.caminho(QStringLiteral("fb.fdb")));
    }

    // Rows cover accented Portuguese, symbols that Windows-1252 has but Latin-1 lacks (€, ‰, ™,
    // Œ), the empty string, and both quote kinds. The quotes need no escaping because the text is
    // bound as a parameter.
    void textoIdaEVolta_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::newRow("acentos") << QStringLiteral("Educação Básica — São João");
        QTest::newRow("euro") << QStringLiteral("€ 1.234,56 ‰ ™ Œ");
        QTest::newRow("vazio") << QString();
        QTest::newRow("aspas") << QStringLiteral("d'Ávila \"x\"");
    }
    void textoIdaEVolta()
    {
        QFETCH(QString, texto);
        fb::Conexao c;
        // Each slot opens its own Conexao on the one database that initTestCase built, so rows
        // left by one slot are still there in the next. That is why several slots empty their
        // table first.
        c.conecta(params);
        // Key '01' is reused by every data row, so the table is emptied first and the single
        // proxima() reads just this row.
        c.executa(QStringLiteral("DELETE FROM FONGRUPO"));
        c.executa(QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('01', ?)"), {texto});
        auto q = c.consulta(QStringLiteral("SELECT FONGRUPODESC, CHAR_LENGTH(FONGRUPODESC) AS N FROM FONGRUPO"));
        QVERIFY(q.proxima());
        QCOMPARE(q.texto(QStringLiteral("FONGRUPODESC")), texto);
        // one byte per character in the database: the server saw Windows-1252, not UTF-8
        QCOMPARE(q.inteiro(QStringLiteral("N")), qint64(texto.size()));
    }

    // Ω has no Windows-1252 byte. Conversion must fail with an Erro naming that character set, and
    // the count query then checks that row '09' was never written.
    void caractereForaDoWin1252Recusado()
    {
        fb::Conexao c;
        c.conecta(params);
        try {
            c.executa(QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('09', ?)"),
                      {QStringLiteral("Ω grego")});
            QFAIL("o texto deveria ter sido recusado");
        } catch (const Erro &e) {
            QVERIFY(e.mensagem().contains(QStringLiteral("Windows-1252")));
        }
        // This runs after the catch. Zero rows proves that the refused statement stored nothing.
        auto q = c.consulta(QStringLiteral("SELECT COUNT(*) AS N FROM FONGRUPO WHERE FONGRUPO = '09'"));
        QVERIFY(q.proxima());
        QCOMPARE(q.inteiro(QStringLiteral("N")), qint64(0));
    }

    // Sums exactly with NUMERIC values carried as fb::Decimal. 100000 × 0.10 = 10000.00, plus
    // 1234567.89 is 1244567.89, and DEBIT is always 0.
    void somaNumericExata()
    {
        fb::Conexao c;
        c.conecta(params);
        c.executa(QStringLiteral("DELETE FROM CONDIA_TCE"));
        // Prepared once and run 100001 times with new parameters. The explicit transaction around
        // the loop is committed by confirma() before the sum is read.
        auto ins = c.prepara(QStringLiteral(
            "INSERT INTO CONDIA_TCE (ID, DATAE, IE, BALCO, DEBIT, CREDI) VALUES (?, ?, 10, '621200000', 0, ?)"));
        c.iniciaTransacao();
        // 0.10 a hundred thousand times: a double accumulation would drift
        for (int i = 1; i <= 100000; ++i)
            ins.executa({i, QDate(2022, 1, 1), QVariant::fromValue(fb::Decimal{10, 2})});
        // ID 100001 comes right after the loop's IDs 1 to 100000.
        ins.executa({100001, QDate(2022, 1, 2), QVariant::fromValue(fb::Decimal{123456789, 2})});
        c.confirma();
        auto q = c.consulta(QStringLiteral(
            "SELECT CAST(SUM(P.CREDI)-SUM(P.DEBIT) AS NUMERIC(14,2)) AS \"ACUMULADO\" FROM CONDIA_TCE P"));
        QVERIFY(q.proxima());
        // valor() keeps the NUMERIC as an fb::Decimal, so paraTexto() can give all digits with the
        // column's two decimals. real() is checked separately as a double; QCOMPARE on doubles is
        // fuzzy.
        const QVariant v = q.valor(QStringLiteral("ACUMULADO"));
        QVERIFY(v.canConvert<fb::Decimal>());
        QCOMPARE(v.value<fb::Decimal>().paraTexto(), QStringLiteral("1244567.89"));
        QCOMPARE(q.real(QStringLiteral("ACUMULADO")), 1244567.89);
    }

    // RDB$DATABASE has exactly one row, so a second proxima() must return false. The row shows
    // that a NULL number, a zero and an empty string are told apart, as are a NULL text and an
    // empty one.
    void nuloDistintoDeZeroEVazio()
    {
        fb::Conexao c;
        c.conecta(params);
        auto q = c.consulta(QStringLiteral(
            "SELECT CAST(NULL AS NUMERIC(14,2)) AS A, CAST(0 AS NUMERIC(14,2)) AS B, '' AS C, "
            "CAST(NULL AS VARCHAR(3)) AS D FROM RDB$DATABASE"));
        QVERIFY(q.proxima());
        QVERIFY(q.nulo(QStringLiteral("A")));
        QVERIFY(!q.nulo(QStringLiteral("B")));
        QCOMPARE(q.real(QStringLiteral("B")), 0.0);
        QVERIFY(!q.nulo(QStringLiteral("C")));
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
        // 100000 bytes where byte i is (i·7) mod 256, e.g. i = 37 gives 259 → 3. Since 7 is odd,
        // each run of 256 bytes holds all values, zero bytes included.
        QByteArray dados(100000, '\0');
        for (int i = 0; i < dados.size(); ++i)
            dados[i] = char(i * 7);
        c.executa(QStringLiteral("DELETE FROM XMLFORFILES"));
        c.executa(QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (?, ?)"),
                  {QStringLiteral("A.XML"), dados});
        auto q = c.consulta(QStringLiteral("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = 'A.XML'"));
        QVERIFY(q.proxima());
        // A byte-for-byte comparison, so any text conversion or cut at a zero byte would show.
        QCOMPARE(q.valor(QStringLiteral("ARQUIVO")).toByteArray(), dados);
    }

    void erroTrazMensagemDoServidor()
    {
        fb::Conexao c;
        c.conecta(params);
        try {
            // Fails on the server. ErroBanco must carry the server's text, which names the unknown
            // column, and the SQL exactly as sent.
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
        // The DELETE above runs before the transaction starts. A count of zero after desfaz()
        // shows the insert inside it was undone.
        c.iniciaTransacao();
        c.executa(QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO) VALUES ('77')"));
        c.desfaz();
        auto q = c.consulta(QStringLiteral("SELECT COUNT(*) AS N FROM FONGRUPO"));
        QVERIFY(q.proxima());
        QCOMPARE(q.inteiro(QStringLiteral("N")), qint64(0));
    }

    // What the user reads when a database does not open: a Portuguese sentence with the path, not
    // the engine's English.
    void falhaAoAbrir_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("conteudo"); // "-" for no file at all
        QTest::addColumn<int>("causa");
        QTest::addColumn<QString>("mensagem");
        // The data column holds int, so the enum is cast here and cast back from e.causa() when
        // compared.
        const int ausente = int(fb::CausaErroBanco::ArquivoAusente);
        const int danificado = int(fb::CausaErroBanco::Danificado);
        // "-" means no file is made. The folder "nao" does not exist either.
        QTest::newRow("arquivo ausente") << "nao/existe.fdb" << QByteArray("-") << ausente
                                         << "O arquivo do banco de dados \"%1\" não existe.";
        // An empty QByteArray writes a file of zero length.
        QTest::newRow("arquivo vazio") << "vazio.fdb" << QByteArray() << danificado
                                       << "O arquivo \"%1\" não é um banco de dados Firebird ou está danificado.";
        // 18 bytes of INI text × 4000 = 72000 bytes of plain text.
        QTest::newRow("não é um banco") << "texto.fdb" << QByteArray("[VEXA]\r\nAno=2022\r\n").repeated(4000)
                                        << danificado
                                        << "O arquivo \"%1\" não é um banco de dados Firebird ou está danificado.";
        // "*" is replaced below by the first 32768 bytes of the real test database.
        QTest::newRow("banco cortado") << "cortado.fdb" << QByteArray("*") << danificado
                                       << "O arquivo \"%1\" não é um banco de dados Firebird ou está danificado.";
        // "/" makes a folder that carries the database's name.
        QTest::newRow("uma pasta") << "pasta.fdb" << QByteArray("/") << danificado
                                   << "O arquivo \"%1\" não é um banco de dados Firebird ou está danificado.";
    }
    void falhaAoAbrir()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, conteudo);
        QFETCH(int, causa);
        QFETCH(QString, mensagem);
        const QString caminho = pasta.caminho(nome);
        if (conteudo == "/") {
            QVERIFY(QDir().mkpath(caminho));
        } else if (conteudo != "-") {
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (conteudo == "*") { // the first pages of a real database
                QFile inteiro(params.banco);
                QVERIFY(inteiro.open(QIODevice::ReadOnly));
                // Replaces the "*" marker with real bytes, so the write below copies the start of
                // a valid database.
                conteudo = inteiro.read(32768);
            }
            f.write(conteudo);
        }
        fb::Conexao c;
        try {
            // parametrosTeste only points the parameters at the path; it makes no database. The
            // message compared below has %1 filled with that same path.
            c.conecta(teste::parametrosTeste(caminho));
            QFAIL("deveria falhar");
        } catch (const fb::ErroBanco &e) {
            QCOMPARE(e.mensagem(), mensagem.arg(caminho));
            QCOMPARE(int(e.causa()), causa);
        }
        // A failed conecta must leave the Conexao unconnected.
        QVERIFY(!c.conectada());
    }

    // Other failures: our sentence first, then the engine's own text.
    void erroDeComandoEmPortugues()
    {
        fb::Conexao c;
        c.conecta(params);
        try {
            c.consulta(QStringLiteral("SELECT X FROM TABELA_QUE_NAO_EXISTE"));
            QFAIL("a tabela não existe");
        } catch (const fb::ErroBanco &e) {
            // The first line is the fixed Portuguese sentence. The engine's text, which names the
            // missing table, follows on later lines.
            const QStringList linhas = e.mensagem().split(QLatin1Char('\n'));
            QCOMPARE(linhas.first(), QStringLiteral("O banco de dados não tem uma tabela, coluna ou procedimento de que "
                                                    "o módulo precisa (ele pode ser de outra versão do sistema)."));
            QVERIFY2(e.mensagem().contains(QStringLiteral("TABELA_QUE_NAO_EXISTE")), qPrintable(e.mensagem()));
            QCOMPARE(e.sql(), QStringLiteral("SELECT X FROM TABELA_QUE_NAO_EXISTE"));
        }
    }

    // A password the database's character set cannot hold: the message names the setting, never
    // the value (nor the character).
    void senhaForaDoWin1252NaoAparece()
    {
        // A copy, so the shared params keep the valid password.
        fb::ParametrosConexao p = params;
        // ł (U+0142) has no Windows-1252 byte. The checks below ensure neither the password nor
        // that character leaks into mensagem() or what().
        p.senha = QStringLiteral("tr\u0142b-secreta");
        fb::Conexao c;
        try {
            c.conecta(p);
            QFAIL("a senha deveria ser recusada");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().startsWith(QStringLiteral("A senha do banco de dados (chave Senha da seção [banco]")),
                     qPrintable(e.mensagem()));
            QVERIFY(!e.mensagem().contains(QStringLiteral("secreta")));
            QVERIFY(!e.mensagem().contains(QChar(0x0142)));
            QVERIFY(!QString::fromUtf8(e.what()).contains(QStringLiteral("secreta")));
        }
    }

    void conjuntoNoneRecusado()
    {
        fb::ParametrosConexao p = params;
        p.conjuntoCaracteres = QStringLiteral("NONE");
        fb::Conexao c;
        // NONE is refused by conecta with an Erro.
        QVERIFY_THROWS_EXCEPTION(Erro, c.conecta(p));
    }
};

// Runs the slots under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TesteFirebird)
#include "tst_firebird.moc"
