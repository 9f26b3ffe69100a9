// Every file the command line writes, by every subcommand that writes one, against the targets the
// output gate refuses and the file systems that fail. One list of writers (a writer added later is
// covered by adding it there) crossed with one table of refused targets and one of failures: the run
// exits 1 with a message naming the file and the cause, the file that was there keeps its bytes,
// nothing else of the run is written and no temporary file is left. Also: two outputs of one run
// naming one file, and a run killed (SIGKILL) while it writes.
#include "db/demo/AnoDemo.h"
#include "firebird/FbConexao.h"
#include "support/AnoSuiteTeste.h"
#include "support/BancoTeste.h"
#include "support/ComandoEnsino.h"
#include "support/DiarioTeste.h"
#include "support/EsperaArquivo.h"
#include "support/LivroLido.h"
#include "support/MontagemTeste.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace ensino;

namespace {

// Hidden temporary files and folders of the gate left in a folder.
QStringList temporarios(const QString &pasta)
{
    return QDir(pasta).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

void apagaTemporarios(const QString &pasta)
{
    for (const QString &t : temporarios(pasta)) {
        QDir(pasta + QLatin1Char('/') + t).removeRecursively();
        QFile::remove(pasta + QLatin1Char('/') + t);
    }
}

// A subcommand's option that writes a file. `pasta`: the option names a folder and the run writes
// `arquivo` in it; otherwise the option names the file. `outros`: what else the same run writes,
// which a run that fails must not leave behind either.
struct Escritor {
    QString nome;
    std::function<QStringList(const QString &alvo)> argumentos;
    bool pasta = false;
    QString arquivo;
    std::function<QStringList(const QString &alvo)> outros = [](const QString &) { return QStringList(); };
    bool exercicioEmUso = true; // runs on the suite's year (the demo makes a year of its own)
    QString arquivoQueFalha;    // the file a full disk is named in, when not the option's (relative to it)
};

} // namespace

class TesteSaidas : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString ini, banco;
    QList<Escritor> escritores;
    QHash<QString, QByteArray> anteriores; // what each writer wrote in initTestCase, by writer
    QByteArray csvNovo;

    QStringList periodo() const
    {
        return {QStringLiteral("--ini"), ini, QStringLiteral("--de"), QStringLiteral("01/01/2022"), QStringLiteral("--ate"),
                QStringLiteral("31/03/2022")};
    }

    const Escritor &escritor(const QString &nome) const
    {
        for (const Escritor &e : escritores)
            if (e.nome == nome)
                return e;
        qFatal("unknown writer");
    }

    // The file the writer writes when its option is `alvo`.
    static QString arquivoDe(const Escritor &e, const QString &alvo)
    {
        return e.pasta ? QDir(alvo).filePath(e.arquivo) : alvo;
    }

    QStringList argumentos(const QStringList &extras, const QString &unidade = QStringLiteral("1")) const
    {
        return QStringList{QStringLiteral("quadro"), QStringLiteral("1")} + periodo()
            + QStringList{QStringLiteral("--unidade"), unidade} + extras;
    }

    // Runs and kills the run (SIGKILL) the moment it starts writing `alvo`: its temporary file
    // appears, or `alvo` itself is written. True when it was killed before the temporary file was
    // renamed (it is still there).
    bool rodaEMataAoGravar(const QStringList &args, const QString &alvo) const
    {
        const QFileInfo info(alvo);
        const QByteArray nome = QFile::encodeName(info.fileName());
        QProcess p;
        teste::preparaEnsino(p, args);
        p.start();
        const bool viu = teste::esperaEntrada(
            info.absolutePath(), [&](const QByteArray &qual) { return qual.startsWith('.' + nome + '.') || qual == nome; }, p,
            120000, true);
        if (viu)
            ::kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished(120000);
        return viu && !temporarios(info.absolutePath()).isEmpty();
    }

    // The writer's previous file (and, for the demo, its database) put at `alvo`.
    bool poeAnteriores(const Escritor &e, const QString &alvo) const
    {
        if (!teste::grava(arquivoDe(e, alvo), anteriores.value(e.nome)))
            return false;
        return e.arquivoQueFalha.isEmpty()
            || teste::grava(QDir(alvo).filePath(e.arquivoQueFalha), anteriores.value(e.nome + QStringLiteral(" banco")));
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

        const auto quadro = [this](const QString &opcao) {
            return [this, opcao](const QString &alvo) {
                return QStringList{QStringLiteral("quadro"), QStringLiteral("1")} + periodo() + QStringList{opcao, alvo};
            };
        };
        const auto indices = [this](const QString &opcao) {
            return [this, opcao](const QString &alvo) {
                return QStringList{QStringLiteral("indices"), QStringLiteral("--ini"), ini, QStringLiteral("--ate"),
                                   QStringLiteral("31/03/2022"), opcao, alvo};
            };
        };
        const QString extra = pasta.caminho(QStringLiteral("extra/"));
        escritores = {
            {QStringLiteral("quadro --pdf"), quadro(QStringLiteral("--pdf"))},
            {QStringLiteral("quadro --xlsx"), quadro(QStringLiteral("--xlsx"))},
            {QStringLiteral("quadro --csv"), quadro(QStringLiteral("--csv")), true, QStringLiteral("cdsQ1.csv")},
            {QStringLiteral("pacote --pdf"),
             [this](const QString &alvo) {
                 return QStringList{QStringLiteral("pacote")} + periodo()
                     + QStringList{QStringLiteral("--quadros"), QStringLiteral("1"), QStringLiteral("--pdf"), alvo};
             }},
            // the package's PDF goes to a folder that works: the workbook alone meets the failure, and
            // the PDF must not be written without it
            {QStringLiteral("pacote --xlsx"),
             [this, extra](const QString &alvo) {
                 return QStringList{QStringLiteral("pacote")} + periodo()
                     + QStringList{QStringLiteral("--quadros"), QStringLiteral("1,2"), QStringLiteral("--pdf"),
                                   extra + QFileInfo(alvo).fileName() + QStringLiteral(".pdf"), QStringLiteral("--xlsx"), alvo};
             },
             false, {}, [extra](const QString &alvo) { return QStringList{extra + QFileInfo(alvo).fileName() + QStringLiteral(".pdf")}; }},
            {QStringLiteral("consulta --csv"),
             [this](const QString &alvo) {
                 return QStringList{QStringLiteral("consulta"), QStringLiteral("--ini"), ini, QStringLiteral("--conta"),
                                    QStringLiteral("6212"), QStringLiteral("--csv"), alvo};
             }},
            {QStringLiteral("origem --csv"),
             [this](const QString &alvo) {
                 return QStringList{QStringLiteral("origem")} + periodo()
                     + QStringList{QStringLiteral("--quadro"), QStringLiteral("1"), QStringLiteral("--linha"),
                                   QStringLiteral("SEQ=4;RECEITA=1113031101"), QStringLiteral("--coluna"),
                                   QStringLiteral("ACUMULADO"), QStringLiteral("--csv"), alvo};
             }},
            {QStringLiteral("indices --pdf"), indices(QStringLiteral("--pdf"))},
            {QStringLiteral("indices --csv"), indices(QStringLiteral("--csv"))},
            {QStringLiteral("demo --pasta"),
             [](const QString &alvo) {
                 return QStringList{QStringLiteral("demo"), QStringLiteral("--pasta"), alvo, QStringLiteral("--substituir"),
                                    QStringLiteral("--lancamentos"), QString::number(db::demo::minimoDeLancamentos())};
             },
             true, QStringLiteral("VEXA.INI"),
             [](const QString &alvo) { return QStringList{alvo + QStringLiteral("/ARQ2022/VEXA2022.FDB"), alvo + QStringLiteral("/pdf")}; },
             false, QStringLiteral("ARQ2022/VEXA2022.FDB")},
        };

        // every writer once, for the files the failures below must keep (unit R$ 1000 for the statement)
        for (const Escritor &e : escritores) {
            const QString alvo = pasta.caminho(QStringLiteral("anterior/%1").arg(QString(e.nome).replace(QLatin1Char(' '), QLatin1Char('_'))));
            const teste::Execucao r = teste::rodaEnsino(e.argumentos(alvo) + (e.nome.startsWith(QLatin1String("quadro"))
                                                                                     ? QStringList{QStringLiteral("--unidade"), QStringLiteral("1000")}
                                                                                     : QStringList()));
            QVERIFY2(r.codigo == 0, qPrintable(e.nome + QStringLiteral(": ") + r.erro));
            anteriores.insert(e.nome, teste::conteudo(arquivoDe(e, alvo)));
            QVERIFY2(!anteriores.value(e.nome).isEmpty(), qPrintable(e.nome));
            if (!e.arquivoQueFalha.isEmpty())
                anteriores.insert(e.nome + QStringLiteral(" banco"), teste::conteudo(QDir(alvo).filePath(e.arquivoQueFalha)));
        }
        QDir(extra).removeRecursively();
        const QString novo = pasta.caminho(QStringLiteral("novo/"));
        const teste::Execucao e = teste::rodaEnsino(argumentos({QStringLiteral("--csv"), novo}));
        QVERIFY2(e.codigo == 0, qPrintable(e.erro));
        csvNovo = teste::conteudo(novo + QStringLiteral("cdsQ1.csv"));
        QVERIFY(csvNovo != anteriores.value(QStringLiteral("quadro --csv")));
    }

    void cleanupTestCase() { teste::desmontaTudo(); }

    // Targets refused before the run, for every writer: nothing is written and the target keeps its bytes.
    void destinoRecusado_data()
    {
        QTest::addColumn<QString>("escritor");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("mensagem"); // %1: the target
        const QString emUso = QStringLiteral("O destino \"%1\" é o banco de dados do exercício em uso: ele não será substituído.");
        const QString ini = QStringLiteral("O destino \"%1\" é o arquivo de configuração da suíte em uso: ele não será substituído.");
        const QString outroTipo = QStringLiteral("O arquivo \"%1\" já existe e não é ");
        const struct {
            const char *caso;
            QString mensagem;
        } casos[] = {
            {"o próprio banco", emUso},
            {"o banco por outro caminho", emUso},
            {"link simbólico para o banco", emUso},
            {"link físico para o banco", emUso},
            {"link simbólico para o VEXA.INI", ini},
            {"FIFO", QStringLiteral("O destino \"%1\" não é um arquivo comum (é um FIFO): ele não será substituído.")},
            {"pasta", QStringLiteral("O destino \"%1\" não é um arquivo comum (é uma pasta): ele não será substituído.")},
            {"link para uma pasta", QStringLiteral("O destino \"%1\" não é um arquivo comum (é uma pasta): ele não será substituído.")},
            {"link para /dev/full", QStringLiteral("O destino \"%1\" não é um arquivo comum (é um dispositivo): ele não será substituído.")},
            {"texto de uma palavra na primeira linha", outroTipo},
            {"imagem PNG", outroTipo},
        };
        for (const Escritor &e : std::as_const(escritores))
            for (const auto &c : casos) {
                const QString caso = QString::fromUtf8(c.caso);
                // the option names a folder: the database cannot be given as it is, only a link to it
                if (e.pasta && (caso == QStringLiteral("o próprio banco") || caso == QLatin1String("o banco por outro caminho")))
                    continue;
                // the demo makes its own year: another year's files are files of another kind to it,
                // and a link to another INI is an INI it may replace
                if (!e.exercicioEmUso && caso.contains(QLatin1String("VEXA.INI")))
                    continue;
                QTest::addRow("%s, %s", qPrintable(e.nome), c.caso)
                    << e.nome << caso << (!e.exercicioEmUso && c.mensagem == emUso ? outroTipo : c.mensagem);
            }
    }
    void destinoRecusado()
    {
        QFETCH(QString, escritor);
        QFETCH(QString, caso);
        QFETCH(QString, mensagem);
        const Escritor &e = this->escritor(escritor);
        const QString caixa = pasta.caminho(QStringLiteral("recusa-%1/").arg(QString::number(qHash(QTest::currentDataTag()), 16)));
        QVERIFY(QDir().mkpath(caixa));
        QString alvo = caixa + QStringLiteral("saida");
        QString arquivo = arquivoDe(e, alvo);
        QVERIFY(QDir().mkpath(QFileInfo(arquivo).path()));
        const QByteArray nativo = QFile::encodeName(arquivo);
        QString conferido = arquivo; // what must keep its bytes
        if (caso == QStringLiteral("o próprio banco")) {
            alvo = arquivo = conferido = banco;
        } else if (caso == QLatin1String("o banco por outro caminho")) {
            alvo = arquivo = QFileInfo(banco).path() + QStringLiteral("/../ARQ2022/") + QFileInfo(banco).fileName();
            conferido = banco;
        } else if (caso == QStringLiteral("link simbólico para o banco")) {
            QVERIFY(QFile::link(banco, arquivo));
            conferido = banco;
        } else if (caso == QStringLiteral("link físico para o banco")) {
            QVERIFY(::link(QFile::encodeName(banco).constData(), nativo.constData()) == 0);
            conferido = banco;
        } else if (caso == QStringLiteral("link simbólico para o VEXA.INI")) {
            QVERIFY(QFile::link(ini, arquivo));
            conferido = ini;
        } else if (caso == QLatin1String("FIFO")) {
            QVERIFY(::mkfifo(nativo.constData(), 0600) == 0);
        } else if (caso == QLatin1String("pasta")) {
            QVERIFY(QDir().mkpath(arquivo + QStringLiteral("/dentro")));
        } else if (caso == QLatin1String("link para uma pasta")) {
            QVERIFY(QFile::link(pasta.caminho(QStringLiteral("ano")), arquivo));
        } else if (caso == QLatin1String("link para /dev/full")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), arquivo));
        } else if (caso == QLatin1String("texto de uma palavra na primeira linha")) {
            QVERIFY(teste::grava(arquivo, "relatorio\nanotações do contador\n"));
        } else {
            QVERIFY(teste::grava(arquivo, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
        }
        struct stat antes {};
        const bool existia = ::lstat(QFile::encodeName(conferido).constData(), &antes) == 0;
        const QByteArray bytes = QFileInfo(conferido).isFile() ? teste::conteudo(conferido) : QByteArray();

        const teste::Execucao r = teste::rodaEnsino(e.argumentos(alvo));
        QCOMPARE(r.codigo, 1);
        QVERIFY2(r.erro.contains(QString(mensagem).arg(arquivo)), qPrintable(r.erro + QStringLiteral(" / esperado: ") + mensagem.arg(arquivo)));
        QVERIFY2(!r.saida.contains(QStringLiteral("gerado")) && !r.saida.contains(QStringLiteral("CSV:"))
                     && !r.saida.contains(QStringLiteral("PDF:")) && !r.saida.contains(QStringLiteral("criado")),
                 qPrintable(r.saida));
        struct stat depois {};
        QVERIFY(existia && ::lstat(QFile::encodeName(conferido).constData(), &depois) == 0);
        QCOMPARE(depois.st_mode & S_IFMT, antes.st_mode & S_IFMT);
        if (conferido == banco) { // the run's own connection touches the header pages: it must still open
            fb::Conexao c;
            TESTE_SEM_ERRO(c.conecta(teste::parametrosTeste(banco)));
        } else if (S_ISREG(antes.st_mode)) {
            QCOMPARE(teste::conteudo(conferido), bytes);
        }
        for (const QString &outro : e.outros(alvo))
            QVERIFY2(!QFileInfo::exists(outro), qPrintable(outro));
        QCOMPARE(temporarios(QFileInfo(arquivo).absolutePath()), QStringList());
        QVERIFY(QFileInfo(QStringLiteral("/dev/full")).exists() && !QFileInfo(QStringLiteral("/dev/full")).isFile());
    }

    // Every writer against a file system that fails: the run exits 1 naming the file and the cause,
    // the files from before keep their bytes, nothing else of the run is written and no temporary
    // file is left.
    void falhaDeGravacao_data()
    {
        QTest::addColumn<QString>("escritor");
        QTest::addColumn<QString>("falha");
        QTest::addColumn<QString>("mensagem"); // %1: the file
        const bool root = ::geteuid() == 0;
        for (const Escritor &e : std::as_const(escritores)) {
            QTest::addRow("%s, pasta somente leitura", qPrintable(e.nome))
                << e.nome << "somente leitura"
                << (root ? "Não foi possível gravar o arquivo \"%1\": o sistema de arquivos só permite leitura."
                         : "Não foi possível gravar o arquivo \"%1\": permissão negada.");
            QTest::addRow("%s, disco cheio", qPrintable(e.nome))
                << e.nome << "cheio" << "Não foi possível gravar o arquivo \"%1\": disco cheio.";
            QTest::addRow("%s, pasta que não pode ser criada", qPrintable(e.nome))
                << e.nome << "sem pasta" << "\" não é uma pasta.";
        }
    }
    void falhaDeGravacao()
    {
        QFETCH(QString, escritor);
        QFETCH(QString, falha);
        QFETCH(QString, mensagem);
        const Escritor &e = this->escritor(escritor);
        QString caixa = pasta.caminho(QStringLiteral("falha-%1/").arg(QString::number(qHash(QTest::currentDataTag()), 16)));
        if (falha == QLatin1String("cheio") && !teste::montaTmpfs(caixa, 8192))
            QSKIP("um tmpfs pequeno precisa de root");
        QVERIFY(QDir().mkpath(caixa));
        QString alvo = caixa + QStringLiteral("saida");
        QString arquivo = arquivoDe(e, alvo);
        QVERIFY(QDir().mkpath(QFileInfo(arquivo).path()));
        QVERIFY(poeAnteriores(e, alvo));
        QString conferido = arquivo;
        if (falha == QLatin1String("cheio")) {
            QVERIFY(teste::enche(caixa));
        } else if (falha == QLatin1String("somente leitura")) {
            if (::geteuid() == 0) {
                if (!teste::montaTmpfs(caixa, 8192))
                    QSKIP("não foi possível montar um tmpfs");
                QVERIFY(QDir().mkpath(QFileInfo(arquivo).path()));
                QVERIFY(poeAnteriores(e, alvo));
                QVERIFY(teste::remontaSomenteLeitura(caixa));
            } else {
                QVERIFY(QFile::setPermissions(QFileInfo(arquivo).path(), QFile::ReadOwner | QFile::ExeOwner));
            }
        } else { // the folder of the target is under a regular file
            conferido = caixa + QStringLiteral("arquivo");
            QVERIFY(teste::grava(conferido, anteriores.value(e.nome)));
            alvo = conferido + QStringLiteral("/sub/saida");
            arquivo = arquivoDe(e, alvo);
        }
        const QByteArray antes = teste::conteudo(conferido);

        const teste::Execucao r = teste::rodaEnsino(e.argumentos(alvo));
        QCOMPARE(r.codigo, 1);
        const QString nomeado = falha == QLatin1String("cheio") && !e.arquivoQueFalha.isEmpty()
                                    ? QDir(alvo).filePath(e.arquivoQueFalha)
                                    : arquivo;
        const QString esperado = QString(mensagem).replace(QStringLiteral("%1"), nomeado);
        QVERIFY2(r.erro.contains(esperado), qPrintable(r.erro + QStringLiteral(" / esperado: ") + esperado));
        QVERIFY2(!r.saida.contains(QStringLiteral("PDF")) && !r.saida.contains(QStringLiteral("CSV:"))
                     && !r.saida.contains(QStringLiteral("lanilha com")) && !r.saida.contains(QStringLiteral("criado")),
                 qPrintable(r.saida));
        QVERIFY(teste::conteudo(conferido) == antes);
        // the demo's database from before: the demo opens it first to see whether another program
        // has it, and any connection rewrites the header page (its counters); every other page stays
        if (falha != QLatin1String("sem pasta") && !e.arquivoQueFalha.isEmpty()) {
            constexpr qsizetype kPaginaDoCabecalho = 16384;
            const QByteArray banco = teste::conteudo(QDir(alvo).filePath(e.arquivoQueFalha));
            QCOMPARE(banco.size(), anteriores.value(e.nome + QStringLiteral(" banco")).size());
            QVERIFY(banco.mid(kPaginaDoCabecalho) == anteriores.value(e.nome + QStringLiteral(" banco")).mid(kPaginaDoCabecalho));
        }
        for (const QString &outro : e.outros(alvo))
            if (outro != QDir(alvo).filePath(e.arquivoQueFalha))
                QVERIFY2(!QFileInfo::exists(outro), qPrintable(outro));
        QCOMPARE(temporarios(QFileInfo(conferido).absolutePath()), QStringList());
        if (!e.arquivoQueFalha.isEmpty())
            QCOMPARE(temporarios(QFileInfo(QDir(alvo).filePath(e.arquivoQueFalha)).absolutePath()), QStringList());
        if (falha == QLatin1String("somente leitura") && ::geteuid() != 0)
            QFile::setPermissions(QFileInfo(arquivo).path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Two outputs of one run that are the same file, by any name: refused before the run, and the
    // file keeps its bytes.
    void duasSaidasNumArquivo_data()
    {
        QTest::addColumn<QStringList>("argumentos"); // %P: the test's folder
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<QString>("segundo");
        QTest::newRow("quadro: planilha num link para o PDF")
            << QStringList{"quadro", "1", "--pdf", "%Po.pdf", "--xlsx", "%Po.xlsx"} << "%Po.pdf" << "%Po.xlsx";
        QTest::newRow("quadro: PDF sobre um CSV da pasta")
            << QStringList{"quadro", "1", "--csv", "%Pcsv", "--pdf", "%Pcsv/cdsQ1.csv"} << "%Pcsv/cdsQ1.csv" << "%Pcsv/cdsQ1.csv";
        QTest::newRow("pacote: o mesmo nome por outro caminho")
            << QStringList{"pacote", "--quadros", "1", "--pdf", "%Po.pdf", "--xlsx", "%P./o.pdf"} << "%Po.pdf" << "%P./o.pdf";
        QTest::newRow("indices: CSV num link físico do PDF")
            << QStringList{"indices", "--pdf", "%Po.pdf", "--csv", "%Pfisico.csv"} << "%Po.pdf" << "%Pfisico.csv";
    }
    void duasSaidasNumArquivo()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, primeiro);
        QFETCH(QString, segundo);
        const QString caixa = pasta.caminho(QStringLiteral("duas-%1/").arg(QString::number(qHash(QTest::currentDataTag()), 16)));
        QVERIFY(QDir().mkpath(caixa + QStringLiteral("csv")));
        const QByteArray pdf = anteriores.value(QStringLiteral("quadro --pdf"));
        QVERIFY(teste::grava(caixa + QStringLiteral("o.pdf"), pdf));
        QVERIFY(QFile::link(caixa + QStringLiteral("o.pdf"), caixa + QStringLiteral("o.xlsx")));
        QVERIFY(::link(QFile::encodeName(caixa + QStringLiteral("o.pdf")).constData(),
                       QFile::encodeName(caixa + QStringLiteral("fisico.csv")).constData()) == 0);
        QVERIFY(teste::grava(caixa + QStringLiteral("csv/cdsQ1.csv"), anteriores.value(QStringLiteral("quadro --csv"))));
        for (QString &a : argumentos)
            a.replace(QStringLiteral("%P"), caixa);
        const QString comando = argumentos.takeFirst();
        QStringList completos{comando};
        if (comando == QLatin1String("quadro"))
            completos << argumentos.takeFirst();
        completos << (comando == QLatin1String("indices")
                          ? QStringList{QStringLiteral("--ini"), ini, QStringLiteral("--ate"), QStringLiteral("31/03/2022")}
                          : periodo())
                  << argumentos;
        const teste::Execucao r = teste::rodaEnsino(completos);
        QCOMPARE(r.codigo, 1);
        const QString esperado = QStringLiteral("O arquivo \"%1\" é o mesmo de outra saída desta execução (\"%2\"): dê um nome a "
                                                "cada uma.")
                                     .arg(QString(segundo).replace(QStringLiteral("%P"), caixa),
                                          QString(primeiro).replace(QStringLiteral("%P"), caixa));
        QVERIFY2(r.erro.contains(esperado), qPrintable(r.erro + QStringLiteral(" / esperado: ") + esperado));
        QCOMPARE(teste::conteudo(caixa + QStringLiteral("o.pdf")), pdf);
        QCOMPARE(teste::conteudo(caixa + QStringLiteral("csv/cdsQ1.csv")), anteriores.value(QStringLiteral("quadro --csv")));
        QCOMPARE(temporarios(caixa), QStringList());
    }

    // A file named with a line break is written under its name; what the run prints names it on one
    // line, the break shown as "\n".
    void nomeComQuebraDeLinha()
    {
        const QString csv = pasta.caminho(QStringLiteral("quebra/consulta\nde março.csv"));
        const teste::Execucao r = teste::rodaEnsino(escritor(QStringLiteral("consulta --csv")).argumentos(csv));
        QVERIFY2(r.codigo == 0, qPrintable(r.erro));
        QVERIFY(teste::conteudo(csv).startsWith("\xEF\xBB\xBF"));
        QVERIFY2(r.saida.split(QLatin1Char('\n')).contains(QStringLiteral("CSV: %1/consulta\\nde março.csv").arg(pasta.caminho(QStringLiteral("quebra")))),
                 qPrintable(r.saida));
    }

    // A run killed (SIGKILL) while it writes: the target holds the file from before or the whole new
    // one, never a part.
    void mortoAoGravar_data()
    {
        QTest::addColumn<QString>("escritor");
        QTest::newRow("pdf") << "quadro --pdf";
        QTest::newRow("csv") << "quadro --csv";
        QTest::newRow("xlsx") << "quadro --xlsx";
    }
    void mortoAoGravar()
    {
        QFETCH(QString, escritor);
        const Escritor &e = this->escritor(escritor);
        const QString alvo = pasta.caminho(QStringLiteral("morto-%1/saida").arg(e.arquivo.isEmpty() ? escritor.right(3) : e.arquivo));
        const QString arquivo = arquivoDe(e, alvo);
        QVERIFY(QDir().mkpath(QFileInfo(arquivo).path()));
        const QByteArray anterior = anteriores.value(e.nome);
        int interrompidas = 0;
        // five runs, and more (up to twenty) until one is killed in time: on a busy machine the kill
        // may land after the rename
        for (int vez = 0; vez < 20 && (vez < 5 || interrompidas == 0); ++vez) {
            QVERIFY(teste::grava(arquivo, anterior));
            apagaTemporarios(QFileInfo(arquivo).path());
            if (rodaEMataAoGravar(e.argumentos(alvo), arquivo))
                ++interrompidas;
            const QByteArray depois = teste::conteudo(arquivo);
            if (escritor.endsWith(QLatin1String("pdf")))
                QVERIFY2(depois == anterior || (depois.startsWith("%PDF-") && depois.trimmed().endsWith("%%EOF")),
                         "um PDF pela metade");
            else if (escritor.endsWith(QLatin1String("xlsx")))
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
