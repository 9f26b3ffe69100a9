// The files "ensino quadro" writes (PDF, CSV, workbook): refused targets, and every writer against the
// failures of the file system (read-only folder, full disk, a folder that cannot be made, killed in
// the middle).
// A failure exits non-zero with a message naming the file and the cause, and the file that was
// there before stays as it was.
#include "firebird/FbConexao.h"
#include "support/AnoSuiteTeste.h"
#include "support/ComandoEnsino.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/LivroLido.h"
#include "support/MontagemTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace ensino;

namespace {

// Hidden temporary files a writer left in a folder.
QStringList temporarios(const QString &pasta)
{
    return QDir(pasta).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden);
}

} // namespace

class TesteSaidas : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString ini, banco;
    QByteArray pdfAnterior, csvAnterior, csvNovo, xlsxAnterior; // "anterior": unit R$ 1000; the runs below use R$ 1

    // The file a writer writes in the folder `pasta`, the option that names its target, and what the
    // file held before the failures below.
    struct Escritor {
        QString arquivo;
        QString opcao;
        QByteArray anterior;
    };
    Escritor escritor(const QString &nome) const
    {
        if (nome == QLatin1String("pdf"))
            return {QStringLiteral("Quadro1.pdf"), QStringLiteral("--pdf"), pdfAnterior};
        if (nome == QLatin1String("xlsx"))
            return {QStringLiteral("Quadro1.xlsx"), QStringLiteral("--xlsx"), xlsxAnterior};
        return {QStringLiteral("cdsQ1.csv"), QStringLiteral("--csv"), csvAnterior};
    }

    QStringList argumentos(const QStringList &extras, const QString &unidade = QStringLiteral("1")) const
    {
        return QStringList{QStringLiteral("quadro"), QStringLiteral("1"), QStringLiteral("--ini"), ini,
                           QStringLiteral("--de"), QStringLiteral("01/01/2022"), QStringLiteral("--ate"),
                           QStringLiteral("31/03/2022"), QStringLiteral("--unidade"), unidade}
            + extras;
    }

    // Runs and kills the run (SIGKILL) the moment it starts writing `alvo`: its temporary file
    // appears, or `alvo` itself is written. True when it was killed before the temporary file was
    // renamed (it is still there).
    bool rodaEMataAoGravar(const QStringList &args, const QString &alvo) const
    {
        const QFileInfo info(alvo);
        const int vigia = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ::inotify_add_watch(vigia, QFile::encodeName(info.absolutePath()).constData(), IN_CREATE | IN_MODIFY);
        const QByteArray nome = QFile::encodeName(info.fileName());
        const QByteArray prefixo = '.' + nome + '.';
        QProcess p;
        teste::preparaEnsino(p, args);
        p.start();
        bool viu = false;
        QElapsedTimer relogio;
        relogio.start();
        while (!viu && p.state() != QProcess::NotRunning && relogio.elapsed() < 120000) {
            pollfd pf{vigia, POLLIN, 0};
            if (::poll(&pf, 1, 1) <= 0) {
                p.waitForFinished(0);
                continue;
            }
            alignas(inotify_event) char eventos[4096];
            const ssize_t n = ::read(vigia, eventos, sizeof eventos);
            for (ssize_t pos = 0; pos < n;) {
                const auto *ev = reinterpret_cast<const inotify_event *>(eventos + pos);
                const QByteArray qual = ev->len > 0 ? QByteArray(ev->name) : QByteArray();
                viu = viu || qual.startsWith(prefixo) || qual == nome;
                pos += ssize_t(sizeof(inotify_event) + ev->len);
            }
        }
        if (viu)
            ::kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished(120000);
        ::close(vigia);
        return viu && !temporarios(info.absolutePath()).isEmpty();
    }

private Q_SLOTS:
    void initTestCase()
    {
        teste::AnoSuiteTeste ano;
        TESTE_SEM_ERRO(ano = teste::criaAnoSuite(pasta.caminho(QStringLiteral("ano/")), [](fb::Conexao &c) {
            c.executa(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1711.51.00.00', 'Cota-Parte do FPM')"));
            teste::DiarioTeste(c)
                .lanca("2022-01-02", 1, "521110000", "1234567.89", "0", {{"CODRE", "1113031101"}})
                .lanca("2022-03-10", 10, "621200000", "0", "800123.50", {{"CODRE", "1113031101"}})
                .lanca("2022-03-10", 10, "621200000", "0", "2500321.00", {{"CODRE", "171151"}});
        }));
        banco = ano.banco;
        ini = ano.ini;

        const QString anterior = pasta.caminho(QStringLiteral("anterior/"));
        teste::Execucao e = teste::rodaEnsino(argumentos({QStringLiteral("--pdf"), anterior + QStringLiteral("Quadro1.pdf"),
                                      QStringLiteral("--csv"), anterior, QStringLiteral("--xlsx"),
                                      anterior + QStringLiteral("Quadro1.xlsx")},
                                     QStringLiteral("1000")));
        QVERIFY2(e.codigo == 0, qPrintable(e.erro));
        pdfAnterior = teste::conteudo(anterior + QStringLiteral("Quadro1.pdf"));
        xlsxAnterior = teste::conteudo(anterior + QStringLiteral("Quadro1.xlsx"));
        QVERIFY(xlsxAnterior.startsWith("PK"));
        csvAnterior = teste::conteudo(anterior + QStringLiteral("cdsQ1.csv"));
        const QString novo = pasta.caminho(QStringLiteral("novo/"));
        e = teste::rodaEnsino(argumentos({QStringLiteral("--csv"), novo}));
        QVERIFY2(e.codigo == 0, qPrintable(e.erro));
        csvNovo = teste::conteudo(novo + QStringLiteral("cdsQ1.csv"));
        QVERIFY(pdfAnterior.startsWith("%PDF-"));
        QVERIFY(csvNovo != csvAnterior);
    }

    void cleanupTestCase() { teste::desmontaTudo(); }

    // Targets refused before the run: nothing is written and the target keeps its bytes.
    void destinoRecusado_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("destino");  // %1: the test folder, %2: the database, %3: the INI
        QTest::addColumn<QString>("arquivo");  // the file that must not change
        QTest::addColumn<QByteArray>("antes"); // written there first, unless empty
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("PDF sobre o banco de dados")
            << "--pdf" << "%2" << "%2" << QByteArray()
            << "O destino \"%2\" é o banco de dados do exercício em uso: ele não será substituído. Escolha outro "
               "arquivo.";
        QTest::newRow("PDF sobre o banco por outro caminho")
            << "--pdf" << "%1ano/ARQ2022/../ARQ2022/VEXA2022.FDB" << "%2" << QByteArray()
            << "O destino \"%1ano/ARQ2022/../ARQ2022/VEXA2022.FDB\" é o banco de dados do exercício em uso";
        QTest::newRow("PDF sobre o VEXA.INI")
            << "--pdf" << "%3" << "%3" << QByteArray()
            << "O destino \"%3\" é o arquivo de configuração da suíte em uso: ele não será substituído.";
        QTest::newRow("PDF sobre um arquivo que não é PDF")
            << "--pdf" << "%1notas.txt" << "%1notas.txt" << QByteArray("anotações do contador\n")
            << "O arquivo \"%1notas.txt\" já existe e não é um PDF: ele não será substituído. Escolha outro nome.";
        QTest::newRow("PDF numa pasta")
            << "--pdf" << "%1ano" << "%2" << QByteArray()
            << "O destino \"%1ano\" não é um arquivo comum (é uma pasta ou um dispositivo): ele não será substituído.";
        QTest::newRow("PDF em /dev/full")
            << "--pdf" << "/dev/full" << "%2" << QByteArray()
            << "O destino \"/dev/full\" não é um arquivo comum (é uma pasta ou um dispositivo): ele não será "
               "substituído.";
        QTest::newRow("planilha sobre um PDF")
            << "--xlsx" << "%1outro.pdf" << "%1outro.pdf" << QByteArray("%PDF-1.4\n")
            << "O arquivo \"%1outro.pdf\" já existe e não é uma planilha do Excel (.xlsx): ele não será substituído.";
        QTest::newRow("planilha sobre o banco de dados")
            << "--xlsx" << "%2" << "%2" << QByteArray()
            << "O destino \"%2\" é o banco de dados do exercício em uso: ele não será substituído.";
        QTest::newRow("CSV sobre um arquivo que não é CSV de quadro")
            << "--csv" << "%1alheia" << "%1alheia/cdsQ1.csv" << QByteArray("%PDF-1.4\n\0\0\1binário", 18)
            << "O arquivo \"%1alheia/cdsQ1.csv\" já existe e não é um CSV de quadro: ele não será substituído.";
        QTest::newRow("CSV por um link para o banco")
            << "--csv" << "%1link" << "%2" << QByteArray()
            << "O destino \"%1link/cdsQ1.csv\" é o banco de dados do exercício em uso";
        QTest::newRow("CSV numa pasta que é um dispositivo")
            << "--csv" << "/dev/full" << "%2" << QByteArray()
            << "Não foi possível criar a pasta \"/dev/full\": \"/dev/full\" não é uma pasta.";
    }
    void destinoRecusado()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, destino);
        QFETCH(QString, arquivo);
        QFETCH(QByteArray, antes);
        QFETCH(QString, mensagem);
        const auto completa = [&](QString t) {
            return t.replace(QStringLiteral("%1"), pasta.caminho()).replace(QStringLiteral("%2"), banco).replace(QStringLiteral("%3"), ini);
        };
        destino = completa(destino);
        arquivo = completa(arquivo);
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("alheia"))));
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("link"))));
        QFile::link(banco, pasta.caminho(QStringLiteral("link/cdsQ1.csv")));
        if (!antes.isEmpty())
            QVERIFY(teste::grava(arquivo, antes));
        const QByteArray original = teste::conteudo(arquivo);

        const teste::Execucao e = teste::rodaEnsino(argumentos({opcao, destino}));
        QCOMPARE(e.codigo, 1);
        QVERIFY2(e.erro.contains(completa(mensagem)), qPrintable(e.erro));
        QVERIFY2(!e.saida.contains(QStringLiteral("gerado")), qPrintable(e.saida));
        if (arquivo == banco) { // the run's own connection touches the header pages: it must still open
            fb::Conexao c;
            TESTE_SEM_ERRO(c.conecta(teste::parametrosTeste(banco)));
            QVERIFY(!teste::conteudo(banco).startsWith("%PDF"));
        } else {
            QVERIFY(teste::conteudo(arquivo) == original);
        }
        QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists() && !QFileInfo(QStringLiteral("/dev/full")).isFile());
    }

    // Each writer against a file system that fails: the run exits 1 naming the file and the cause,
    // the file from before keeps its bytes and no temporary file is left.
    void falhaDeGravacao_data()
    {
        QTest::addColumn<QString>("escritor");
        QTest::addColumn<QString>("falha");
        QTest::addColumn<QString>("mensagem"); // %1: the file
        const bool root = ::geteuid() == 0;
        for (const char *escritor : {"pdf", "csv", "xlsx"}) {
            QTest::addRow("%s, pasta somente leitura", escritor)
                << escritor << "somente leitura"
                << (root ? "Não foi possível gravar o arquivo \"%1\": o sistema de arquivos só permite leitura."
                         : "Não foi possível gravar o arquivo \"%1\": permissão negada.");
            QTest::addRow("%s, disco cheio", escritor)
                << escritor << "cheio" << "Não foi possível gravar o arquivo \"%1\": disco cheio.";
            QTest::addRow("%s, pasta que não pode ser criada", escritor)
                << escritor << "sem pasta" << "\" não é uma pasta.";
        }
    }
    void falhaDeGravacao()
    {
        QFETCH(QString, escritor);
        QFETCH(QString, falha);
        QFETCH(QString, mensagem);
        const Escritor e = this->escritor(escritor);
        const bool csv = escritor == QLatin1String("csv");
        QString alvo = pasta.caminho(QStringLiteral("falha-%1-%2/").arg(escritor, falha).replace(QLatin1Char(' '), QLatin1Char('-')));
        if (falha == QLatin1String("cheio") && !teste::montaTmpfs(alvo, 1024))
            QSKIP("um tmpfs pequeno precisa de root");
        QVERIFY(QDir().mkpath(alvo));
        QString arquivo = alvo + e.arquivo;
        const QByteArray anterior = e.anterior;
        QVERIFY(teste::grava(arquivo, anterior));
        if (falha == QLatin1String("cheio")) {
            QVERIFY(teste::enche(alvo));
        } else if (falha == QLatin1String("somente leitura")) {
            if (::geteuid() == 0) {
                const QString copia = pasta.caminho(QStringLiteral("copia-") + escritor);
                QVERIFY(QFile::copy(arquivo, copia));
                if (!teste::montaTmpfs(alvo, 1024))
                    QSKIP("não foi possível montar um tmpfs");
                QVERIFY(QFile::copy(copia, arquivo));
                QVERIFY(teste::remontaSomenteLeitura(alvo));
            } else {
                QVERIFY(QFile::setPermissions(alvo, QFile::ReadOwner | QFile::ExeOwner));
            }
        } else { // the folder of the target is under a regular file
            arquivo = alvo + QStringLiteral("arquivo");
            QVERIFY(teste::grava(arquivo, anterior));
            alvo = arquivo + QStringLiteral("/sub/");
        }

        const QString destino = csv ? alvo : alvo + e.arquivo;
        const teste::Execucao r = teste::rodaEnsino(argumentos({e.opcao, destino}));
        QCOMPARE(r.codigo, 1);
        const QString esperado =
            QString(mensagem).replace(QStringLiteral("%1"), csv ? QDir(alvo).filePath(e.arquivo) : destino);
        QVERIFY2(r.erro.contains(esperado), qPrintable(r.erro + QStringLiteral(" / esperado: ") + esperado));
        QVERIFY2(!r.saida.contains(QStringLiteral("PDF com")) && !r.saida.contains(QStringLiteral("CSV:"))
                     && !r.saida.contains(QStringLiteral("planilha com")),
                 qPrintable(r.saida));
        QVERIFY(teste::conteudo(arquivo) == anterior);
        QCOMPARE(temporarios(QFileInfo(arquivo).absolutePath()), QStringList());
        if (falha == QLatin1String("somente leitura") && ::geteuid() != 0)
            QFile::setPermissions(alvo, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A run killed (SIGKILL) while it writes: the target holds the file from before or the whole new
    // one, never a part.
    void mortoAoGravar_data()
    {
        QTest::addColumn<QString>("escritor");
        QTest::newRow("pdf") << "pdf";
        QTest::newRow("csv") << "csv";
        QTest::newRow("xlsx") << "xlsx";
    }
    void mortoAoGravar()
    {
        QFETCH(QString, escritor);
        const Escritor e = this->escritor(escritor);
        const bool csv = escritor == QLatin1String("csv");
        const QString alvo = pasta.caminho(QStringLiteral("morto-") + escritor + QLatin1Char('/'));
        QVERIFY(QDir().mkpath(alvo));
        const QString arquivo = alvo + e.arquivo;
        const QByteArray anterior = e.anterior;
        int interrompidas = 0;
        for (int vez = 0; vez < 5; ++vez) {
            QVERIFY(teste::grava(arquivo, anterior));
            for (const QString &t : temporarios(alvo))
                QFile::remove(alvo + t);
            if (rodaEMataAoGravar(argumentos({e.opcao, csv ? alvo : arquivo}), arquivo))
                ++interrompidas;
            const QByteArray depois = teste::conteudo(arquivo);
            if (escritor == QLatin1String("pdf"))
                QVERIFY2(depois == anterior || (depois.startsWith("%PDF-") && depois.trimmed().endsWith("%%EOF")),
                         "um PDF pela metade");
            else if (escritor == QLatin1String("xlsx"))
                QVERIFY2(depois == anterior || teste::LivroLido(arquivo).erro().isEmpty(), "uma planilha pela metade");
            else
                QVERIFY2(depois == anterior || depois == csvNovo, depois.constData());
        }
        // the kill lands before the rename (the temporary file stays): the case the test is about
        QVERIFY(interrompidas > 0);
    }
};

QTEST_GUILESS_MAIN(TesteSaidas)
#include "tst_saidas.moc"
