// The gate every file of the program goes through (files/LoteSaida): the targets it refuses, the
// failures of the file system, the files of one run replaced together or not at all, what a
// successful write keeps (permissions, a symbolic link), and a run discarded by a signal.
#include "base/Erro.h"
#include "files/LoteSaida.h"
#include "files/MudaNome.h"
#include "files/PastaTemporaria.h"
#include "suite/ArquivoIni.h"
#include "support/MontagemTeste.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace ensino;

namespace {

// The gate's hidden temporary files and folders left in a folder.
QStringList temporarios(const QString &pasta)
{
    // Folders are listed too, since a caminhoProprio reservation makes a private folder beside the
    // target and the signal test counts it with the files.
    return QDir(pasta).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Writes one target whole through a batch of its own; the message of the Erro, empty when it worked.
QString gravaSozinho(const QString &destino, TipoSaida tipo, const QByteArray &conteudo, ArquivosProtegidos protegidos = {})
{
    // The batch takes the protected files by move, and reserva, grava and conclui run in this
    // order. An Erro from any of them comes back as its message, so callers compare a string, and
    // an empty one means success.
    try {
        LoteSaida lote(std::move(protegidos));
        lote.reserva(destino, tipo).grava(conteudo);
        lote.conclui();
        return {};
    } catch (const Erro &e) {
        return e.mensagem();
    }
}

} // namespace

class TesteLoteSaida : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // The INI contents written as the file from before; a failed write must leave these bytes, and
    // the rewrite test expects only the QUADRO2 value changed.
    const QByteArray anterior = "[VEXA]\r\nAno=2021\r\nServidor=srv01\r\n[ENSINOCORVEX]\r\nQUADRO2=O\r\n";

private Q_SLOTS:
    // The full-disk row and the read-only row under root mount a tmpfs under the test folder;
    // teste::desmontaTudo runs after the last row.
    void cleanupTestCase() { teste::desmontaTudo(); }

    // The file system fails: the write raises Erro naming the file and the cause, the file from
    // before keeps its bytes and no temporary file is left. "arquivo": a whole content through the
    // gate; "ini": a key rewritten in an INI file.
    void falha_data()
    {
        QTest::addColumn<QString>("escritor");
        QTest::addColumn<QString>("falha");
        QTest::addColumn<QString>("mensagem"); // %1: the target, %2: the test's folder
        // Under root the folder's permission bits would not stop the write, so that row remounts a
        // tmpfs read only and expects the read-only file system message.
        const bool root = ::geteuid() == 0;
        for (const char *escritor : {"arquivo", "ini"}) {
            // A regular file named "arquivo" stands where the target's folder must be made. %2 is
            // the row folder, so the message names that folder followed by "arquivo".
            QTest::addRow("%s, pasta sob um arquivo comum", escritor)
                << escritor << "sob arquivo" << "Não foi possível criar a pasta \"%2arquivo\": \"%2arquivo\" não é uma pasta.";
            // 300 characters exceed the 255-byte limit most Linux file systems put on one name, so
            // making the folder fails with the name too long.
            QTest::addRow("%s, nome de pasta longo demais", escritor)
                << escritor << "nome longo"
                << QStringLiteral("Não foi possível criar a pasta \"%2") + QString(300, QLatin1Char('x'))
                       + QStringLiteral("\": o nome é longo demais para o sistema.");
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
                        : "O destino \"%1\" não é um arquivo comum (é uma pasta): ele não será substituído.");
        }
        // These rows are only for the raw writer: a device, a FIFO, and a FIFO whose name holds a
        // line break. The message shows that break escaped as a backslash and an n.
        QTest::newRow("arquivo, /dev/full")
            << "arquivo" << "dispositivo"
            << "O destino \"/dev/full\" não é um arquivo comum (é um dispositivo): ele não será substituído.";
        QTest::newRow("arquivo, FIFO")
            << "arquivo" << "fifo" << "O destino \"%1\" não é um arquivo comum (é um FIFO): ele não será substituído.";
        QTest::newRow("arquivo, nome com quebra de linha num FIFO")
            << "arquivo" << "fifo com quebra"
            << "O destino \"%2fi\\nfo\" não é um arquivo comum (é um FIFO): ele não será substituído.";
    }
    void falha()
    {
        QFETCH(QString, escritor);
        QFETCH(QString, falha);
        QFETCH(QString, mensagem);
        // Each row works in its own folder, named from writer and failure with spaces turned to
        // hyphens: "arquivo" and "fifo com quebra" give "arquivo-fifo-com-quebra/".
        const QString alvo =
            pasta.caminho(QStringLiteral("%1-%2/").arg(escritor, falha).replace(QLatin1Char(' '), QLatin1Char('-')));
        QString destino = alvo + QStringLiteral("VEXA.INI");
        if (falha == QLatin1String("sob arquivo")) {
            QVERIFY(teste::grava(alvo + QStringLiteral("arquivo"), anterior));
            // The target sits under the regular file, so the batch has to make a folder where a
            // file already is.
            destino = alvo + QStringLiteral("arquivo/VEXA.INI");
        } else if (falha == QLatin1String("nome longo")) {
            QVERIFY(QDir().mkpath(alvo));
            // Only the row folder exists; the 300-character folder is left for the batch to try to
            // make, and that fails.
            destino = alvo + QString(300, QLatin1Char('x')) + QStringLiteral("/VEXA.INI");
        } else if (falha == QLatin1String("dispositivo")) {
            destino = QStringLiteral("/dev/full");
        } else if (falha == QLatin1String("pasta")) {
            QVERIFY(QDir().mkpath(destino));
        } else if (falha.startsWith(QLatin1String("fifo"))) {
            QVERIFY(QDir().mkpath(alvo));
            if (falha == QLatin1String("fifo com quebra"))
                destino = alvo + QStringLiteral("fi\nfo");
            // For the line-break row the name holds a real newline, which the message must not
            // print raw.
            QVERIFY(::mkfifo(QFile::encodeName(destino).constData(), 0600) == 0);
        } else if (falha == QLatin1String("cheio") || (falha == QLatin1String("somente leitura") && ::geteuid() == 0)) {
            // A failing montaTmpfs is taken as lack of root and skips the row.
            if (!teste::montaTmpfs(alvo, 256))
                QSKIP("montar um tmpfs precisa de root");
            // Written before filling or remounting, so there are bytes to compare after the
            // failure.
            QVERIFY(teste::grava(destino, anterior));
            QVERIFY(falha == QLatin1String("cheio") ? teste::enche(alvo) : teste::remontaSomenteLeitura(alvo));
        } else {
            QVERIFY(QDir().mkpath(alvo));
            QVERIFY(teste::grava(destino, anterior));
            // Only the folder loses its write bit, so the failure comes from creating a file
            // beside the target.
            QVERIFY(QFile::setPermissions(alvo, QFile::ReadOwner | QFile::ExeOwner));
        }
        // Empty when the target is not a regular file, and then the content is not compared
        // afterwards.
        const QByteArray antes = QFileInfo(destino).isFile() ? teste::conteudo(destino) : QByteArray();
        try {
            if (escritor == QLatin1String("ini")) {
                ArquivoIni(destino).grava(QStringLiteral("ENSINOCORVEX"), QStringLiteral("QUADRO2"), QStringLiteral("C"));
            } else {
                // A batch with no protected files, so a refusal here comes from the target or the
                // file system.
                LoteSaida lote;
                lote.reserva(destino, TipoSaida::Ini).grava(QByteArray(100000, 'n'));
                lote.conclui();
            }
            // Reached only when no Erro was thrown.
            QFAIL("a gravação deveria falhar");
        } catch (const Erro &e) {
            // %1 becomes the target and %2 the row folder, which ends in a slash.
            QCOMPARE(e.mensagem(), QString(mensagem).replace(QStringLiteral("%1"), destino).replace(QStringLiteral("%2"), alvo));
        }
        if (QFileInfo(destino).isFile())
            QVERIFY(teste::conteudo(destino) == antes);
        // No hidden temporary file or folder may be left beside the target after a failure.
        QCOMPARE(temporarios(QFileInfo(destino).absolutePath()), QStringList());
        // A failed folder creation leaves no folder of that name behind in the row folder.
        QVERIFY(!QFileInfo::exists(alvo + QString(300, QLatin1Char('x'))));
        // /dev/full must still be a device, not a regular file put in its place.
        QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists() && !QFileInfo(QStringLiteral("/dev/full")).isFile());
        // Gives the folder its write bit back so the test folder can be removed afterwards.
        QFile::setPermissions(alvo, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The year's database and the suite INI in use, by any name, are never a target.
    void protegidos_data()
    {
        QTest::addColumn<QString>("nome");     // the target, in the test's folder
        QTest::addColumn<QString>("banco");    // the connection's text; %1: the test's folder
        QTest::addColumn<QString>("mensagem"); // %1: the target
        const QString banco = QStringLiteral("\" é o banco de dados do exercício em uso: ele não será substituído.");
        const QString ini = QStringLiteral("\" é o arquivo de configuração da suíte em uso: ele não será substituído.");
        // The rows name the same database file in different ways; the connection's text is what
        // the batch receives as the database in use.
        QTest::newRow("o banco") << "protegidos/ANO.FDB" << "%1protegidos/ANO.FDB" << banco;
        QTest::newRow("o banco por outro caminho") << "protegidos/../protegidos/ANO.FDB" << "%1protegidos/ANO.FDB" << banco;
        QTest::newRow("o banco por um link simbólico") << "link-banco" << "%1protegidos/ANO.FDB" << banco;
        QTest::newRow("o banco por um link físico") << "fisico-banco" << "%1protegidos/ANO.FDB" << banco;
        // The connection text may carry a host, or a host and port, before the colon. These hosts
        // are this machine, so the file after the colon is still the one protected.
        QTest::newRow("o banco de um servidor desta máquina") << "protegidos/ANO.FDB" << "127.0.0.1:%1protegidos/ANO.FDB" << banco;
        QTest::newRow("o banco de um servidor numa porta") << "link-banco" << "localhost/3051:%1protegidos/ANO.FDB" << banco;
        // There is no database text in this row: the INI, passed as the second protected file, is
        // reached through a symbolic link.
        QTest::newRow("o INI por um link simbólico") << "link-ini" << "" << ini;
    }
    void protegidos()
    {
        QFETCH(QString, nome);
        QFETCH(QString, banco);
        QFETCH(QString, mensagem);
        const QString base = pasta.caminho();
        const QString arquivoBanco = pasta.caminho(QStringLiteral("protegidos/ANO.FDB"));
        const QString arquivoIni = pasta.caminho(QStringLiteral("protegidos/VEXA.INI"));
        // The folder lives as long as the test object, so the first row makes the protected files
        // and their links and the other rows reuse them.
        if (!QFileInfo::exists(arquivoBanco)) {
            // A 1024-byte file (4 leading bytes and 1020 zeros) that stands as the year's
            // database.
            QVERIFY(teste::grava(arquivoBanco, QByteArray("\x01\0\0\0", 4) + QByteArray(1020, '\0')));
            QVERIFY(teste::grava(arquivoIni, anterior));
            QVERIFY(QFile::link(arquivoBanco, pasta.caminho(QStringLiteral("link-banco"))));
            // ::link makes a hard link, a second name for the same inode; QFile::link only makes
            // symbolic links.
            QVERIFY(::link(QFile::encodeName(arquivoBanco).constData(), QFile::encodeName(pasta.caminho(QStringLiteral("fisico-banco"))).constData()) == 0);
            QVERIFY(QFile::link(arquivoIni, pasta.caminho(QStringLiteral("link-ini"))));
        }
        const QByteArray antesBanco = teste::conteudo(arquivoBanco);
        // nome may hold "../" or name a link; it is passed as written, so the batch has to resolve
        // it itself.
        const QString destino = base + nome;
        // a PDF over either of them: refused for what they are, before their kind is looked at
        QCOMPARE(gravaSozinho(destino, TipoSaida::Pdf, "%PDF-1.4\n", {QString(banco).replace(QStringLiteral("%1"), base), arquivoIni}),
                 QStringLiteral("O destino \"%1").arg(destino) + mensagem + QStringLiteral(" Escolha outro arquivo."));
        // Neither protected file changed, and no temporary was left in their folder.
        QCOMPARE(teste::conteudo(arquivoBanco), antesBanco);
        QCOMPARE(teste::conteudo(arquivoIni), anterior);
        QCOMPARE(temporarios(pasta.caminho(QStringLiteral("protegidos"))), QStringList());
    }

    // An existing file is replaced only by one of its kind; an empty file by any.
    void tipoDoExistente_data()
    {
        // TipoSaida is carried as int, so the test data needs no metatype registered for the enum.
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QByteArray>("existente");
        QTest::addColumn<QString>("recusa"); // empty: replaced
        const auto linha = [](const char *nome, TipoSaida tipo, const QByteArray &existente, const char *recusa) {
            QTest::newRow(nome) << int(tipo) << existente << QString::fromUtf8(recusa);
        };
        // Each row writes its bytes as the existing file and tries to replace it with "novo" of
        // the given kind. recusa is the phrase the refusal must use for the kind expected.
        linha("PDF sobre PDF", TipoSaida::Pdf, "%PDF-1.7\n%%EOF\n", "");
        linha("PDF sobre texto", TipoSaida::Pdf, "anotações do contador\n", "um PDF");
        linha("CSV sobre CSV de quadro", TipoSaida::Csv, "QUADRO,SEQ,TITULO\r\n1,1,x\r\n", "");
        // A single word on the first line is not taken as a frame CSV header, unlike
        // "QUADRO,SEQ,TITULO".
        linha("CSV sobre texto de uma palavra na primeira linha", TipoSaida::Csv, "relatorio\nlinha 2\n", "um CSV de quadro");
        linha("CSV sobre planilha CSV", TipoSaida::Csv, "\xEF\xBB\xBF" "DATA;VALOR\r\n", "um CSV de quadro");
        linha("planilha CSV sobre planilha CSV", TipoSaida::PlanilhaCsv, "\xEF\xBB\xBFNIVEL;LINHA;CALCULO;VALOR\r\n", "");
        linha("planilha CSV sobre texto de uma palavra", TipoSaida::PlanilhaCsv, "\xEF\xBB\xBFrelatorio\r\nlinha 2\r\n",
              "uma planilha CSV");
        // The same semicolon header without the leading bytes of the row above is refused as a
        // spreadsheet CSV, so those bytes are part of what is checked.
        linha("planilha CSV sobre CSV sem a marca", TipoSaida::PlanilhaCsv, "DATA;VALOR\r\n1;2\r\n", "uma planilha CSV");
        // These two rows start with the same four bytes; only the entry name that follows tells
        // them apart.
        linha("planilha sobre planilha", TipoSaida::Planilha, QByteArray("PK\x03\x04", 4) + "....xl/workbook.xml", "");
        linha("planilha sobre documento do Word", TipoSaida::Planilha, QByteArray("PK\x03\x04", 4) + "word/document.xml",
              "uma planilha do Excel (.xlsx)");
        linha("INI sobre INI", TipoSaida::Ini, "[VEXA]\r\nAno=2022\r\n", "");
        // A file holding only a comment line still counts as an INI.
        linha("INI sobre INI só de comentários", TipoSaida::Ini, "; nada ainda\r\n", "");
        linha("INI sobre texto", TipoSaida::Ini, "anotações do contador\nsem chaves\n", "um arquivo de configuração (INI)");
        linha("banco sobre banco", TipoSaida::Banco, QByteArray("\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x40\x0c\x80", 20), "");
        linha("banco sobre PDF", TipoSaida::Banco, "%PDF-1.4\n", "um banco de dados Firebird");
        linha("imagem sobre imagem", TipoSaida::Imagem, "\x89PNG\r\n\x1A\n....", "");
        linha("imagem sobre GIF", TipoSaida::Imagem, "GIF89a....", "uma imagem PNG");
        // An empty existing file may be replaced by any kind.
        linha("PDF sobre arquivo vazio", TipoSaida::Pdf, "", "");
    }
    void tipoDoExistente()
    {
        QFETCH(int, tipo);
        QFETCH(QByteArray, existente);
        QFETCH(QString, recusa);
        // Each row gets its own file in "tipos", named by its data tag.
        const QString destino = pasta.caminho(QStringLiteral("tipos/%1").arg(QTest::currentDataTag()));
        QVERIFY(teste::grava(destino, existente));
        const QString erro = gravaSozinho(destino, TipoSaida(tipo), "novo");
        if (recusa.isEmpty()) {
            QVERIFY2(erro.isEmpty(), qPrintable(erro));
            QCOMPARE(teste::conteudo(destino), QByteArray("novo"));
        } else {
            // Only the start of the message is checked, so it may go on after this sentence.
            QVERIFY2(erro.startsWith(QStringLiteral("O arquivo \"%1\" já existe e não é %2: ele não será substituído.")
                                         .arg(destino, recusa)),
                     qPrintable(erro));
            // A refused replacement leaves the existing bytes as they were.
            QCOMPARE(teste::conteudo(destino), existente);
        }
        // Neither outcome leaves a temporary in the folder.
        QCOMPARE(temporarios(pasta.caminho(QStringLiteral("tipos"))), QStringList());
    }

    // Two targets of one run that are the same file, by whatever name, are refused; two names that
    // are different files are not.
    void mesmoArquivoDuasVezes_data()
    {
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<QString>("segundo");
        QTest::addColumn<bool>("recusado");
        // Each row reserves the first name and then the second in one batch; recusado tells
        // whether the second reservation must throw.
        QTest::newRow("o mesmo nome") << "o.pdf" << "o.pdf" << true;
        QTest::newRow("por outro caminho") << "o.pdf" << "../duas/o.pdf" << true;
        QTest::newRow("por um link simbólico") << "o.pdf" << "link.xlsx" << true;
        QTest::newRow("por um link físico") << "o.pdf" << "fisico.xlsx" << true;
        // pasta-link is a symbolic link to duas/ made inside duas/, so "pasta-link/o.pdf" reaches
        // o.pdf.
        QTest::newRow("por uma pasta que é um link") << "o.pdf" << "pasta-link/o.pdf" << true;
        // The file does not exist yet, so the two names can only be matched as paths once "./" is
        // dropped.
        QTest::newRow("ainda não existe, o mesmo nome") << "novo.pdf" << "./novo.pdf" << true;
        QTest::newRow("arquivos diferentes") << "o.pdf" << "p.xlsx" << false;
    }
    void mesmoArquivoDuasVezes()
    {
        QFETCH(QString, primeiro);
        QFETCH(QString, segundo);
        QFETCH(bool, recusado);
        const QString base = pasta.caminho(QStringLiteral("duas/"));
        // The folder outlives each row, so only the first row makes the files and links.
        if (!QFileInfo::exists(base + QStringLiteral("o.pdf"))) {
            QVERIFY(teste::grava(base + QStringLiteral("o.pdf"), "%PDF-1.4 anterior\n"));
            QVERIFY(QFile::link(base + QStringLiteral("o.pdf"), base + QStringLiteral("link.xlsx")));
            // A hard link: a second name for o.pdf's inode whose path shares nothing with the
            // first.
            QVERIFY(::link(QFile::encodeName(base + QStringLiteral("o.pdf")).constData(),
                           QFile::encodeName(base + QStringLiteral("fisico.xlsx")).constData()) == 0);
            QVERIFY(QFile::link(base, pasta.caminho(QStringLiteral("duas/pasta-link"))));
        }
        LoteSaida lote;
        // Outside the try, because the first reservation must always succeed.
        lote.reserva(base + primeiro, TipoSaida::Pdf);
        try {
            lote.reserva(base + segundo, TipoSaida::Pdf);
            // Reached only when the second reservation was accepted.
            QVERIFY2(!recusado, "o mesmo arquivo foi aceito duas vezes");
        } catch (const Erro &e) {
            QVERIFY2(recusado, qPrintable(e.mensagem()));
            // The message names the second target first, then the one it collides with.
            QCOMPARE(e.mensagem(), QStringLiteral("O arquivo \"%1\" é o mesmo de outra saída desta execução (\"%2\"): dê um "
                                                  "nome a cada uma.")
                                       .arg(base + segundo, base + primeiro));
        }
        // Reserving alone, whether accepted or refused, never touched the existing file.
        QCOMPARE(teste::conteudo(base + QStringLiteral("o.pdf")), QByteArray("%PDF-1.4 anterior\n"));
    }

    // The targets of one run are replaced together: when the rename of the second fails (it is
    // a mount point, which the system does not replace), the first gets its previous file back.
    void todosOuNenhum()
    {
        const QString base = pasta.caminho(QStringLiteral("juntos/"));
        const QString a = base + QStringLiteral("a.pdf");
        const QString b = base + QStringLiteral("b.pdf");
        QVERIFY(teste::grava(a, "%PDF-1.4 a anterior\n"));
        QVERIFY(teste::grava(b, "%PDF-1.4 b anterior\n"));
        // prendeArquivo makes b a mount point, which needs root; without it the row is skipped.
        if (!teste::prendeArquivo(b))
            QSKIP("prender um arquivo num ponto de montagem precisa de root");
        try {
            LoteSaida lote;
            // Both contents go to temporary files; nothing is put in place until conclui.
            lote.reserva(a, TipoSaida::Pdf).grava("%PDF-1.4 a novo\n");
            lote.reserva(b, TipoSaida::Pdf).grava("%PDF-1.4 b novo\n");
            // conclui renames a first and then fails on b, so the batch has to put the previous a
            // back.
            lote.conclui();
            QFAIL("o segundo arquivo não deveria ser substituído");
        } catch (const Erro &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Não foi possível gravar o arquivo \"%1\": o arquivo está em uso pelo "
                                                  "sistema.")
                                       .arg(b));
        }
        // Both files hold their previous bytes, and no temporary file or folder remains.
        QCOMPARE(teste::conteudo(a), QByteArray("%PDF-1.4 a anterior\n"));
        QCOMPARE(teste::conteudo(b), QByteArray("%PDF-1.4 b anterior\n"));
        QCOMPARE(temporarios(base), QStringList());
    }

    // A batch that does not conclude (an error before the end) leaves the targets, no temporary
    // file and none of the folders it made; one that concludes keeps them.
    void semConclusaoNadaFica()
    {
        const QString destino = pasta.caminho(QStringLiteral("inacabado.csv"));
        QVERIFY(teste::grava(destino, "A,B\r\n1,2\r\n"));
        const QString nova = pasta.caminho(QStringLiteral("nova"));
        {
            LoteSaida lote;
            // The first target is written through grava; neither target is concluded in this
            // block.
            lote.reserva(destino, TipoSaida::Csv).grava("pela metade");
            // Reserving under "nova/sub" makes those folders at once, as the next line checks; the
            // bytes go straight to the reservation's device.
            lote.reserva(nova + QStringLiteral("/sub/x.csv"), TipoSaida::Csv).dispositivo().write("A,B\r\n");
            QVERIFY(QFileInfo(nova + QStringLiteral("/sub")).isDir());
        }
        // The batch was destroyed without conclui: the old bytes stay, no temporary is left and
        // the folders it made are gone.
        QCOMPARE(teste::conteudo(destino), QByteArray("A,B\r\n1,2\r\n"));
        QCOMPARE(temporarios(pasta.caminho()), QStringList());
        QVERIFY(!QFileInfo::exists(nova));

        // The same reservation, concluded this time, keeps the folders it made and puts the file
        // in place.
        LoteSaida lote;
        lote.reserva(nova + QStringLiteral("/sub/x.csv"), TipoSaida::Csv).grava("A,B\r\n");
        lote.conclui();
        QCOMPARE(teste::conteudo(nova + QStringLiteral("/sub/x.csv")), QByteArray("A,B\r\n"));
        QCOMPARE(temporarios(nova + QStringLiteral("/sub")), QStringList());
    }

    // A writer that makes the file itself gets a path in a private folder beside the target; the
    // batch renames what it made into place and removes the folder, scratch files and all.
    void caminhoProprio()
    {
        const QString destino = pasta.caminho(QStringLiteral("proprio/ANO.FDB"));
        // The bytes the banco-over-banco row accepts, followed by text, as if an engine had
        // written the file.
        const QByteArray feito = QByteArray("\x01\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x40\x0c\x80", 20) + "feito pelo motor";
        {
            LoteSaida lote;
            AlvoSaida &alvo = lote.reserva(destino, TipoSaida::Banco);
            // The path names a file called like the target, inside a private folder whose parent
            // is the target's folder.
            const QString caminho = alvo.caminhoProprio();
            QCOMPARE(QFileInfo(caminho).fileName(), QStringLiteral("ANO.FDB"));
            QCOMPARE(QFileInfo(QFileInfo(caminho).path()).path(), pasta.caminho(QStringLiteral("proprio")));
            QVERIFY(teste::grava(caminho, feito));
            // A scratch file beside the made one shows that the whole private folder goes once the
            // batch concludes.
            QVERIFY(teste::grava(QFileInfo(caminho).path() + QStringLiteral("/rascunho"), "x"));
            lote.conclui();
        }
        QCOMPARE(teste::conteudo(destino), feito);
        // The private folder, counted among the hidden temporaries, is gone after conclui.
        QCOMPARE(temporarios(pasta.caminho(QStringLiteral("proprio"))), QStringList());

        // nothing made there: refused, and the target stays
        try {
            LoteSaida lote;
            // A path is handed out but nothing is written there, so conclui must refuse and leave
            // the target.
            lote.reserva(destino, TipoSaida::Banco).caminhoProprio();
            lote.conclui();
            QFAIL("um arquivo que o escritor não fez foi aceito");
        } catch (const Erro &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Nada foi gravado no arquivo \"%1\".").arg(destino));
        }
        QCOMPARE(teste::conteudo(destino), feito);
        QCOMPARE(temporarios(pasta.caminho(QStringLiteral("proprio"))), QStringList());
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
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(teste::conteudo(real), QByteArray("[VEXA]\r\nAno=2021\r\nServidor=srv01\r\n[ENSINOCORVEX]\r\nQUADRO2=C\r\n"));
        const QFile::Permissions modo = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
            | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFileInfo(real).permissions() & modo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }

    // Moving a loose file aside never takes the place of another file.
    void mudaNomeSemSubstituirOutro()
    {
        const QString de = pasta.caminho(QStringLiteral("solto.xml"));
        const QString para = pasta.caminho(QStringLiteral("_IMPORTADO_solto.xml"));
        QVERIFY(teste::grava(de, "solto"));
        QVERIFY(teste::grava(para, "importado antes"));
        // mudaNomeSemSubstituir returns an errno value: EEXIST when the new name is taken, and
        // then neither file changes.
        QCOMPARE(mudaNomeSemSubstituir(de, para), EEXIST);
        QCOMPARE(teste::conteudo(de), QByteArray("solto"));
        QCOMPARE(teste::conteudo(para), QByteArray("importado antes"));
        QVERIFY(QFile::remove(para));
        // Once the name is free the same call returns 0 and the old name is gone.
        QCOMPARE(mudaNomeSemSubstituir(de, para), 0);
        QCOMPARE(teste::conteudo(para), QByteArray("solto"));
        QVERIFY(!QFileInfo::exists(de));
    }

    // A run ended by a signal: every temporary file and scratch folder of the process goes, and no
    // batch may put anything in place afterwards. Last, since it holds for the rest of the process.
    void descartePorSinal()
    {
        const QString destino = pasta.caminho(QStringLiteral("sinal/q.pdf"));
        QVERIFY(teste::grava(destino, "%PDF-1.4 anterior\n"));
        // rascunho is a scratch folder made through PastaTemporaria; valida reports that it was
        // made.
        PastaTemporaria rascunho(pasta.caminho(QStringLiteral("sinal/rascunho-XXXXXX")));
        QVERIFY(rascunho.valida());
        QVERIFY(teste::grava(rascunho.caminho() + QStringLiteral("/x"), "x"));
        LoteSaida lote;
        // The 200000-byte write stays in a temporary file, and the caminhoProprio reservation
        // makes a private folder; these are the two temporaries counted below.
        lote.reserva(destino, TipoSaida::Pdf).grava(QByteArray(200000, 'n'));
        lote.reserva(pasta.caminho(QStringLiteral("sinal/planilha.xlsx")), TipoSaida::Planilha).caminhoProprio();
        // The scratch folder's name has no leading dot, so it does not match ".*.tmp"; only the
        // batch's two entries are counted.
        QCOMPARE(temporarios(pasta.caminho(QStringLiteral("sinal"))).size(), 2);

        // Called directly in place of a signal, with the batch still open.
        descartaSaidasPendentes();
        QCOMPARE(temporarios(pasta.caminho(QStringLiteral("sinal"))), QStringList());
        // The scratch folder made through PastaTemporaria goes too, not only the batch's
        // temporaries.
        QVERIFY(!QFileInfo::exists(rascunho.caminho()));
        try {
            // The batch still exists, but it may no longer put anything in place.
            lote.conclui();
            QFAIL("um lote concluiu depois do descarte");
        } catch (const Erro &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("A execução foi interrompida: nenhum arquivo foi gravado."));
        }
        // The target keeps its previous bytes.
        QCOMPARE(teste::conteudo(destino), QByteArray("%PDF-1.4 anterior\n"));
    }
};

QTEST_GUILESS_MAIN(TesteLoteSaida)
#include "tst_lotesaida.moc"
