/*
 * Checks that SegredosHandover::carrega reads the handover INI file named by the
 * ENSINO_HANDOVER_INI environment variable and returns its key, default key and verification text.
 * Each test writes the file through grava, which also points the variable at it, and then calls
 * carrega. A missing file gives an empty optional, while a file with loose permissions, another
 * owner or a malformed value throws Erro. All tests share one file name in the test folder and
 * overwrite it each time.
 */
#include "base/Erro.h"
#include "handover/SegredosHandover.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QTest>

#include <unistd.h>

using namespace ensino;

class TstSegredosHandover : public QObject {
    Q_OBJECT

    teste::PastaTeste m_pasta;

    // Writes the whole content and aborts the run if opening fails or the write is short.
    // Permissions are set only after closing, and the environment variable is set last, so carrega
    // reads exactly this file.
    QString grava(const QByteArray &conteudo, QFile::Permissions permissoes)
    {
        const QString caminho = m_pasta.caminho(QStringLiteral("handover.ini"));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
            qFatal("não gravou %s", qPrintable(caminho));
        f.close();
        f.setPermissions(permissoes);
        qputenv("ENSINO_HANDOVER_INI", QFile::encodeName(caminho));
        return caminho;
    }

private Q_SLOTS:
    void lidos()
    {
        grava("[handover]\nChave=\"a,;\xC3\xBE\"\nChavePadrao=WXYZ\nTextoVerificacao=ABCDEFGH0123456789\n",
              QFile::ReadOwner | QFile::WriteOwner);
        const auto s = SegredosHandover::carrega();
        QVERIFY(s.has_value());
        QCOMPARE(s->chave, QByteArray("a,;\xFE"));
        QCOMPARE(s->chavePadrao, QByteArray("WXYZ"));
        QCOMPARE(s->verificacao, QByteArray("ABCDEFGH0123456789"));
    }

    void ausente()
    {
        // A missing file is not an error: carrega returns no value instead of throwing.
        qputenv("ENSINO_HANDOVER_INI", QFile::encodeName(m_pasta.caminho(QStringLiteral("nao-existe.ini"))));
        QVERIFY(!SegredosHandover::carrega().has_value());
    }

    void recusados_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<int>("permissoes");
        QTest::addColumn<QString>("trecho");
        // Each row differs from this accepted file in one way: extra read permission, a
        // three-character key, no ChavePadrao line, a key character outside Windows-1252,
        // lowercase in the verification text, or 17 characters in it. trecho is the part of the
        // error message that must name the cause.
        const QByteArray bom = "[handover]\nChave=K9#q\nChavePadrao=WXYZ\nTextoVerificacao=ABCDEFGH0123456789\n";
        const int soDono = int(QFile::ReadOwner | QFile::WriteOwner);
        QTest::newRow("legível pelo grupo") << bom << int(soDono | QFile::ReadGroup) << "chmod 600";
        QTest::newRow("legível por todos") << bom << int(soDono | QFile::ReadOther) << "chmod 600";
        QTest::newRow("chave curta")
            << QByteArray("[handover]\nChave=K9#\nChavePadrao=WXYZ\nTextoVerificacao=ABCDEFGH0123456789\n")
            << soDono << "\"Chave\"";
        QTest::newRow("sem chave padrão")
            << QByteArray("[handover]\nChave=K9#q\nTextoVerificacao=ABCDEFGH0123456789\n") << soDono
            << "\"ChavePadrao\"";
        QTest::newRow("chave fora do Windows-1252")
            << QByteArray("[handover]\nChave=K9#\xE2\x88\x9E\nChavePadrao=WXYZ\nTextoVerificacao=ABCDEFGH0123456789\n")
            << soDono << "\"Chave\"";
        QTest::newRow("verificação minúscula")
            << QByteArray("[handover]\nChave=K9#q\nChavePadrao=WXYZ\nTextoVerificacao=abcdefgh0123456789\n")
            << soDono << "\"TextoVerificacao\"";
        QTest::newRow("verificação com 17")
            << QByteArray("[handover]\nChave=K9#q\nChavePadrao=WXYZ\nTextoVerificacao=ABCDEFGH012345678\n")
            << soDono << "\"TextoVerificacao\"";
    }

    void recusados()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(int, permissoes);
        QFETCH(QString, trecho);
        grava(conteudo, QFile::Permissions(permissoes));
        try {
            SegredosHandover::carrega();
            QFAIL("aceitou o arquivo");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().contains(trecho), qPrintable(e.mensagem()));
            // The error text must not echo the accepted key value.
            QVERIFY(!e.mensagem().contains(QLatin1String("K9#q")));
        }
    }

    void deOutroUsuario()
    {
        // Giving the file to another user needs root, so other users skip this test.
        if (::getuid() != 0)
            QSKIP("só o root consegue dar o arquivo a outro usuário");
        const QString caminho =
            grava("[handover]\nChave=K9#q\nChavePadrao=WXYZ\nTextoVerificacao=ABCDEFGH0123456789\n",
                  QFile::ReadOwner | QFile::WriteOwner);
        // The file stays readable and writable by the owner only, but it now belongs to another
        // uid and gid, and that alone must make carrega throw.
        QCOMPARE(::chown(QFile::encodeName(caminho).constData(), 65534, 65534), 0);
        QVERIFY_THROWS_EXCEPTION(Erro, SegredosHandover::carrega());
    }
};

QTEST_GUILESS_MAIN(TstSegredosHandover)
#include "tst_segredoshandover.moc"
