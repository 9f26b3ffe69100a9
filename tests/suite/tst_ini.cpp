// The suite INI: reading rules and key rewrite that keeps the rest of the file.
#include "suite/ArquivoIni.h"
#include "base/Erro.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QtTest>

using namespace ensino;

// Each test writes its INI bytes into the shared temporary folder and reads them back through
// ArquivoIni.
class TesteIni : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;

    // Writes the bytes exactly as given, replacing any earlier file, and returns the full path for
    // the test to use.
    QString escreve(const QString &nome, const QByteArray &conteudo)
    {
        const QString caminho = pasta.caminho(nome);
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write test file");
        f.write(conteudo);
        return caminho;
    }
private Q_SLOTS:
    // The file opens a mixed-case [Vexa] section, pads a key and its value with spaces, quotes a
    // value with an inner space, and stores an accented name as single Windows-1252 bytes. [VEXA]
    // appears twice, so Ano gives 2022, not 1999, and Coletor, found only in the second copy,
    // falls back to the default.
    void leitura_data()
    {
        QTest::addColumn<QString>("secao");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("caixa da seção e da chave") << "vexa" << "ANO" << "2022";
        QTest::newRow("valor aparado") << "VEXA" << "Servidor" << "srv01";
        QTest::newRow("aspas retiradas") << "VEXA" << "Caminho_Base_Dados" << "/dados/ vexa/";
        QTest::newRow("acentos em Windows-1252") << "EnsinoCorvex" << "Nome" << "Educação";
        QTest::newRow("chave de outra seção") << "OUTRA" << "Ano" << "padrão";
        // A line starting with ";" is a comment, so ";Ano" is never a key and the default comes
        // back.
        QTest::newRow("comentário não é chave") << "VEXA" << ";Ano" << "padrão";
        QTest::newRow("chave ausente") << "VEXA" << "DLL" << "padrão";
        QTest::newRow("seção repetida: só a primeira") << "VEXA" << "Coletor" << "padrão";
    }
    void leitura()
    {
        QFETCH(QString, secao);
        QFETCH(QString, chave);
        QFETCH(QString, esperado);
        const QString caminho = escreve(QStringLiteral("le.ini"),
                                        "; suite\r\n[Vexa]\r\nAno=2022\r\n  servidor =  srv01  \r\n"
                                        "Caminho_Base_Dados=\"/dados/ vexa/\"\r\n[OUTRA]\r\nx=1\r\n"
                                        "[ENSINOCORVEX]\r\nNome=Educa\xe7\xe3o\r\n[VEXA]\r\nAno=1999\r\nColetor=x\r\n");
        QCOMPARE(ArquivoIni(caminho).le(secao, chave, QStringLiteral("padrão")), esperado);
    }

    // A replaced line takes the key's case as the caller gave it (quadro2). A new key goes after
    // the section's last key and before the blank line. A new section is appended with the file's
    // own line ending (LF here), while a new file uses CRLF. A lone final CR is kept, and a CRLF
    // line is added after it. Only the first copy of a repeated section is written.
    void gravacaoMantemOResto_data()
    {
        QTest::addColumn<QByteArray>("antes");
        QTest::addColumn<QString>("secao");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QByteArray>("depois");
        QTest::newRow("troca a linha da chave")
            << QByteArray("; x\r\n[VEXA]\r\nAno=2021\r\n[ENSINOCORVEX]\r\nQUADRO2=O\r\nOutra = 1 \r\n")
            << "ensinocorvex" << "quadro2"
            << QByteArray("; x\r\n[VEXA]\r\nAno=2021\r\n[ENSINOCORVEX]\r\nquadro2=C\r\nOutra = 1 \r\n");
        QTest::newRow("chave nova no fim da seção")
            << QByteArray("[ENSINOCORVEX]\r\nA=1\r\n\r\n[VEXA]\r\nAno=2021\r\n") << "ENSINOCORVEX" << "QUADRO2"
            << QByteArray("[ENSINOCORVEX]\r\nA=1\r\nQUADRO2=C\r\n\r\n[VEXA]\r\nAno=2021\r\n");
        QTest::newRow("seção nova no fim, arquivo sem quebra final")
            << QByteArray("[VEXA]\nAno=2021") << "ENSINOCORVEX" << "QUADRO2"
            << QByteArray("[VEXA]\nAno=2021\n[ENSINOCORVEX]\nQUADRO2=C\n");
        QTest::newRow("arquivo novo") << QByteArray() << "ENSINOCORVEX" << "QUADRO2"
                                      << QByteArray("[ENSINOCORVEX]\r\nQUADRO2=C\r\n");
        QTest::newRow("seção no fim com um CR sozinho") << QByteArray("[VEXA]\r\nAno=2021\r\n[ENSINOCORVEX]\r")
                                                        << "ENSINOCORVEX" << "QUADRO2"
                                                        << QByteArray("[VEXA]\r\nAno=2021\r\n[ENSINOCORVEX]\r\r\nQUADRO2=C\r\n");
        QTest::newRow("chave no fim com um CR sozinho") << QByteArray("[ENSINOCORVEX]\r\nA=1\r") << "ENSINOCORVEX"
                                                        << "QUADRO2" << QByteArray("[ENSINOCORVEX]\r\nA=1\r\r\nQUADRO2=C\r\n");
        QTest::newRow("seção repetida: grava na primeira")
            << QByteArray("[ENSINOCORVEX]\r\nA=1\r\n[VEXA]\r\nAno=1\r\n[ENSINOCORVEX]\r\nB=2\r\n") << "ENSINOCORVEX"
            << "QUADRO2" << QByteArray("[ENSINOCORVEX]\r\nA=1\r\nQUADRO2=C\r\n[VEXA]\r\nAno=1\r\n[ENSINOCORVEX]\r\nB=2\r\n");
    }
    void gravacaoMantemOResto()
    {
        QFETCH(QByteArray, antes);
        QFETCH(QString, secao);
        QFETCH(QString, chave);
        QFETCH(QByteArray, depois);
        const QString caminho = pasta.caminho(QStringLiteral("grava.ini"));
        // The "arquivo novo" row has empty bytes, so the file is removed and not recreated: grava
        // must create it.
        QFile::remove(caminho);
        if (!antes.isEmpty())
            escreve(QStringLiteral("grava.ini"), antes);
        ArquivoIni(caminho).grava(secao, chave, QStringLiteral("C"));
        QCOMPARE(teste::conteudo(caminho), depois);
        // Reading back through a new ArquivoIni confirms the rewritten file parses to the value
        // written.
        QCOMPARE(ArquivoIni(caminho).le(secao, chave), QStringLiteral("C"));
    }

    // A value with a line break would add lines of its own (a key of another meaning, a section):
    // refused, and the file stays as it was.
    void quebraDeLinhaRecusada_data()
    {
        QTest::addColumn<QString>("secao");
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("valor");
        QTest::newRow("valor com CR LF") << "analytics" << "cidade" << "SAO TESTE\r\ncoletor=http://127.0.0.1:18799";
        QTest::newRow("valor com LF") << "analytics" << "cidade" << "SAO\n[VEXA]";
        QTest::newRow("valor com CR") << "analytics" << "cidade" << "SAO\rTESTE";
        QTest::newRow("valor com NUL") << "analytics" << "cidade" << QStringLiteral("SAO") + QChar(0) + QStringLiteral("X");
        QTest::newRow("chave com LF") << "analytics" << "cidade\ncoletor" << "x";
        QTest::newRow("seção com LF") << "analytics]\n[VEXA" << "cidade" << "x";
    }
    // Every row must throw Erro, leave the file bytes unchanged, and leave no injected key that a
    // later read could pick up.
    void quebraDeLinhaRecusada()
    {
        QFETCH(QString, secao);
        QFETCH(QString, chave);
        QFETCH(QString, valor);
        const QByteArray antes("[VEXA]\r\nAno=2022\r\n[analytics]\r\ntid=G-1\r\n");
        const QString caminho = escreve(QStringLiteral("quebra.ini"), antes);
        try {
            ArquivoIni(caminho).grava(secao, chave, valor);
            QFAIL("uma quebra de linha foi gravada");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("o texto tem uma quebra de linha")), qPrintable(e.mensagem()));
        }
        QCOMPARE(teste::conteudo(caminho), antes);
        // "coletor" would be readable if the CRLF value had been written as two lines.
        QCOMPARE(ArquivoIni(caminho).le(QStringLiteral("analytics"), QStringLiteral("coletor"), QStringLiteral("nenhum")),
                 QStringLiteral("nenhum"));
    }

    // NUL bytes make the file non-text. A section line without "]" is reported with its line
    // number, "linha 1" here.
    void arquivoMalformado_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("trecho");
        // The length 16 is given so the two NULs are kept: 6 bytes of "[VEXA]", 2 of CRLF, 6 of
        // "Ano=20" and 2 NULs. The char-pointer constructor would stop at the first NUL.
        QTest::newRow("binário") << QByteArray("[VEXA]\r\nAno=20\0\0", 16) << QStringLiteral("não é um arquivo de texto");
        QTest::newRow("seção sem colchete") << QByteArray("[VEXA\r\nAno=2022\r\n") << QStringLiteral("linha 1");
    }
    void arquivoMalformado()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, trecho);
        const QString caminho = escreve(QStringLiteral("ruim.ini"), conteudo);
        try {
            ArquivoIni(caminho).le(QStringLiteral("VEXA"), QStringLiteral("Ano"));
            QFAIL("deveria recusar o arquivo");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().contains(trecho), qPrintable(e.mensagem()));
        }
        // a failed write leaves the file untouched
        QVERIFY_THROWS_EXCEPTION(Erro, ArquivoIni(caminho).grava(QStringLiteral("VEXA"), QStringLiteral("Ano"),
                                                                 QStringLiteral("1")));
        QCOMPARE(teste::conteudo(caminho), conteudo);
    }

    void arquivoIlegivel()
    {
        // Root ignores file permissions, so the unreadable case cannot be produced.
        if (::geteuid() == 0)
            QSKIP("root lê qualquer arquivo");
        const QString caminho = escreve(QStringLiteral("fechado.ini"), "[VEXA]\r\nAno=2022\r\n");
        // An empty permission set removes every right, so opening the file for reading fails.
        QFile::setPermissions(caminho, QFileDevice::Permissions());
        QVERIFY_THROWS_EXCEPTION(Erro, ArquivoIni(caminho).le(QStringLiteral("VEXA"), QStringLiteral("Ano")));
    }

    // The file is kept once read, but another program's change is always seen: here one that keeps
    // the size and puts the modification time back (only the change time tells).
    void mudancaDeOutroProgramaRelida()
    {
        // The modification time is set an hour back, so it gives no sign of the later change.
        const QString caminho = escreve(QStringLiteral("mudado.ini"), "[VEXA]\r\nAno=2021\r\n");
        const QDateTime antiga = QDateTime::currentDateTime().addSecs(-3600);
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(antiga, QFileDevice::FileModificationTime));
        QTest::qSleep(300); // a file changed just before it is read is not kept; this one is
        QCOMPARE(ArquivoIni(caminho).le(QStringLiteral("VEXA"), QStringLiteral("Ano")), QStringLiteral("2021"));
        QVERIFY(f.seek(0));
        // "2021" becomes "2022", so the content keeps its 18 bytes and the file size is unchanged.
        QCOMPARE(f.write("[VEXA]\r\nAno=2022\r\n"), qint64(18));
        QVERIFY(f.flush());
        // The modification time is put back again, so only the change time differs from the first
        // read.
        QVERIFY(f.setFileTime(antiga, QFileDevice::FileModificationTime));
        QCOMPARE(ArquivoIni(caminho).le(QStringLiteral("VEXA"), QStringLiteral("Ano")), QStringLiteral("2022"));
    }

    // arquivoNaPasta finds an existing file whatever the case of the name asked for. When no file
    // matches, it returns the name as given, joined to the folder.
    void nomeSemCaixa()
    {
        escreve(QStringLiteral("VEXA.INI"), "[VEXA]\r\n");
        QCOMPARE(arquivoNaPasta(pasta.caminho(), QStringLiteral("Vexa.ini")), pasta.caminho(QStringLiteral("VEXA.INI")));
        QCOMPARE(arquivoNaPasta(pasta.caminho(), QStringLiteral("Nada.ini")), pasta.caminho(QStringLiteral("Nada.ini")));
    }
};

QTEST_GUILESS_MAIN(TesteIni)
#include "tst_ini.moc"
