// Files written whole or not at all: the raw writer and the INI rewrite against the failures of the
// file system, and what a successful write keeps (permissions, a symbolic link).
#include "suite/ArquivoIni.h"
#include "files/ArquivoSeguro.h"
#include "base/Erro.h"
#include "support/MontagemTeste.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <unistd.h>

using namespace ensino;

class TesteArquivoSeguro : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // The INI contents each test writes as the file from before, CRLF line ends included; the
    // rewrite test expects these bytes back with only the QUADRO2 value changed.
    const QByteArray anterior = "[VEXA]\r\nAno=2021\r\nServidor=srv01\r\n[ENSINOCORVEX]\r\nQUADRO2=O\r\n";

private Q_SLOTS:
    // Calls teste::desmontaTudo once after the last row, since the full-disk row and the read-only
    // row under root mount a tmpfs under the test folder.
    void cleanupTestCase() { teste::desmontaTudo(); }

    // Each failure is built once per writer: "arquivo" for ArquivoSeguro::grava and "ini" for
    // ArquivoIni::grava. A device row is added that only the raw writer gets.
    void falha_data()
    {
        QTest::addColumn<QString>("escritor");
        QTest::addColumn<QString>("falha");
        QTest::addColumn<QString>("mensagem"); // %1: the target
        // Under root the folder's permission bits would not stop the write. So that row remounts a
        // tmpfs read only and expects the read-only file system message instead of permission
        // denied.
        const bool root = ::geteuid() == 0;
        for (const char *escritor : {"arquivo", "ini"}) {
            QTest::addRow("%s, pasta ausente", escritor)
                << escritor << "ausente" << "Não foi possível gravar o arquivo \"%1\": a pasta não existe.";
            QTest::addRow("%s, pasta somente leitura", escritor)
                << escritor << "somente leitura"
                << (root ? "Não foi possível gravar o arquivo \"%1\": o sistema de arquivos só permite leitura."
                         : "Não foi possível gravar o arquivo \"%1\": permissão negada.");
            QTest::addRow("%s, disco cheio", escritor)
                << escritor << "cheio" << "Não foi possível gravar o arquivo \"%1\": disco cheio.";
            QTest::addRow("%s, destino é uma pasta", escritor)
                << escritor << "pasta"
                << (escritor == QByteArray("ini")
                        ? "O arquivo de configuração \"%1\" é uma pasta, não um arquivo."
                        : "O destino \"%1\" não é um arquivo comum (é uma pasta ou um dispositivo): ele não será "
                          "substituído.");
        }
        QTest::newRow("arquivo, /dev/full")
            << "arquivo" << "dispositivo"
            << "O destino \"/dev/full\" não é um arquivo comum (é uma pasta ou um dispositivo): ele não será "
               "substituído.";
    }
    void falha()
    {
        QFETCH(QString, escritor);
        QFETCH(QString, falha);
        QFETCH(QString, mensagem);
        // Each row works in its own folder, named from writer and failure with spaces turned to
        // hyphens: "ini" and "somente leitura" give "ini-somente-leitura/".
        QString alvo = pasta.caminho(QStringLiteral("%1-%2/").arg(escritor, falha).replace(QLatin1Char(' '), QLatin1Char('-')));
        QString destino = alvo + QStringLiteral("VEXA.INI");
        if (falha == QLatin1String("ausente")) {
            // Only the row folder is made, so the two folders "nao/existe" above the target are
            // missing.
            destino = alvo + QStringLiteral("nao/existe/VEXA.INI");
            QVERIFY(QDir().mkpath(alvo));
        } else if (falha == QLatin1String("dispositivo")) {
            destino = QStringLiteral("/dev/full");
        } else if (falha == QLatin1String("pasta")) {
            QVERIFY(QDir().mkpath(destino));
        } else if (falha == QLatin1String("cheio") || (falha == QLatin1String("somente leitura") && ::geteuid() == 0)) {
            // A failing montaTmpfs is taken as lack of root and skips the row instead of failing
            // it.
            if (!teste::montaTmpfs(alvo, 256))
                QSKIP("montar um tmpfs precisa de root");
            // The file from before is written while the tmpfs still takes writes, so there are
            // bytes to compare after the failed write.
            QVERIFY(teste::grava(destino, anterior));
            QVERIFY(falha == QLatin1String("cheio") ? teste::enche(alvo) : teste::remontaSomenteLeitura(alvo));
        } else {
            QVERIFY(QDir().mkpath(alvo));
            QVERIFY(teste::grava(destino, anterior));
            // Only the folder loses its write bit and the file keeps its own, so the failure comes
            // from creating a file beside the target.
            QVERIFY(QFile::setPermissions(alvo, QFile::ReadOwner | QFile::ExeOwner));
        }
        // Empty when the target is not a regular file (missing, a folder or the device), and then
        // the content is not compared afterwards.
        const QByteArray antes = QFileInfo(destino).isFile() ? teste::conteudo(destino) : QByteArray();
        try {
            if (escritor == QLatin1String("ini"))
                ArquivoIni(destino).grava(QStringLiteral("ENSINOCORVEX"), QStringLiteral("QUADRO2"), QStringLiteral("C"));
            else
                ArquivoSeguro::grava(destino, QByteArray(100000, 'n'));
            // Reached only when neither writer threw Erro.
            QFAIL("a gravação deveria falhar");
        } catch (const Erro &e) {
            QCOMPARE(e.mensagem(), QString(mensagem).replace(QStringLiteral("%1"), destino));
        }
        if (QFileInfo(destino).isFile())
            QVERIFY(teste::conteudo(destino) == antes);
        // Hidden ".*.tmp" files in the target's folder would be the writer's leftovers; none may
        // remain after a failure.
        QCOMPARE(QDir(QFileInfo(destino).absolutePath()).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden),
                 QStringList());
        // /dev/full must still be a device, not a regular file put in its place.
        QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists() && !QFileInfo(QStringLiteral("/dev/full")).isFile());
        // Gives the write bit back to the folder so the test folder can be removed afterwards.
        QFile::setPermissions(alvo, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A replaced file keeps its permissions; a symbolic link keeps pointing at the file it named.
    void substituicaoMantemPermissoesELink()
    {
        const QString real = pasta.caminho(QStringLiteral("real.ini"));
        QVERIFY(teste::grava(real, anterior));
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        const QString link = pasta.caminho(QStringLiteral("link.ini"));
        QVERIFY(QFile::link(real, link));
        ArquivoIni(link).grava(QStringLiteral("ENSINOCORVEX"), QStringLiteral("QUADRO2"), QStringLiteral("C"));
        // The link itself was not replaced by a regular file; the new bytes reached the file it
        // points at.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(teste::conteudo(real), QByteArray("[VEXA]\r\nAno=2021\r\nServidor=srv01\r\n[ENSINOCORVEX]\r\nQUADRO2=C\r\n"));
        // The nine read, write and execute bits of owner, group and others. The mask drops the
        // user flags QFile also reports for the current user, which depend on who runs the test.
        const QFile::Permissions modo = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(real).permissions() & modo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }

    // A writer that never concludes (an error before the end) leaves the target and no trace.
    void semConclusaoNadaMuda()
    {
        const QString destino = pasta.caminho(QStringLiteral("inacabado.csv"));
        QVERIFY(teste::grava(destino, anterior));
        {
            // The writer is destroyed at the end of this block without being concluded, so the
            // half-written bytes must never reach the target.
            ArquivoSeguro arquivo(destino);
            arquivo.write("pela metade");
        }
        QCOMPARE(teste::conteudo(destino), anterior);
        // A hidden temporary file left in the test folder would mean the unconcluded writer kept
        // its scratch copy.
        QCOMPARE(QDir(pasta.caminho()).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TesteArquivoSeguro)
#include "tst_arquivoseguro.moc"
