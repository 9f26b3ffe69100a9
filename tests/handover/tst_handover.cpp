// The hand-over driven through the suite stand-in (suite-standin) in a private runtime folder.
#include "handover/KTQModulo.h"
#include "base/MensagensGravadas.h"
#include "handover/PastaExecucao.h"
#include "support/PastaTeste.h"
#include "support/SuiteSubstitutaTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ensino;
using namespace ensino::teste;
using namespace std::chrono_literals;

namespace {

// Shown when no matching suite window is reached or the exchange fails. The \r inside is part of
// the expected text.
const QString kModuloPrincipal =
    QStringLiteral("Este Módulo só poderá ser aberto pelo Módulo Principal!!!\rOperação Cancelada!!!");
// Shown when permission is refused, and after kModuloPrincipal when no matching suite answers.
const QString kSemPermissao = QStringLiteral("Usuário não tem permissão para abrir o Módulo!!!");
// Shown when the suite reports logado F, and followed by kSemPermissao.
const QString kEntreComUsuario =
    QStringLiteral("Entre com o Usuário e Senha no Módulo Principal!!!\rOperação Cancelada!!!");
// Content of the secrets file: one [handover] section with the keys Chave, ChavePadrao and
// TextoVerificacao. The suite process and the module read the same file unless a row points the
// module elsewhere.
const QByteArray kSegredos = "[handover]\nChave=K9#q\nChavePadrao=WXYZ\nTextoVerificacao=ABCDEFGH0123456789\n";

} // namespace

// Each test starts a real suite process through SuiteEmExecucao, which serves a socket in the
// runtime folder. It then checks the messages and the result that executaHandover produces.
class TstHandover : public QObject {
    Q_OBJECT

    teste::PastaTeste m_pasta;
    // Runtime folder exported as XDG_RUNTIME_DIR. Tests that repoint the variable restore it to
    // this path.
    QString m_execucao;
    // Secrets file shared by the suite process and the module unless a test points
    // ENSINO_HANDOVER_INI elsewhere.
    QString m_segredos;

private Q_SLOTS:
    void initTestCase()
    {
        m_execucao = m_pasta.caminho(QStringLiteral("run"));
        QVERIFY(QDir().mkdir(m_execucao));
        // Owner-only access; pastaDeExecucao shows that any other mode makes pastaExecucaoPrivada
        // refuse the folder.
        QVERIFY(QFile::setPermissions(m_execucao, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        m_segredos = m_pasta.caminho(QStringLiteral("handover.ini"));
        // Only the owner may read the file. A copy readable by others is refused, as
        // segredosLegiveisPorOutros shows.
        gravaPrivado(m_segredos, kSegredos, QFile::ReadOwner | QFile::WriteOwner);
        // Set before any suite process starts, so the process and the module look for the socket
        // in the same folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_execucao));
        qputenv("ENSINO_HANDOVER_INI", QFile::encodeName(m_segredos));
        // ENSINO_BIN must name the folder holding the suite executable that SuiteEmExecucao
        // launches.
        QVERIFY(QFile::exists(qEnvironmentVariable("ENSINO_BIN") + QStringLiteral("/suite-standin")));
    }

    // tabelaDeFalhas rows and several tests repoint ENSINO_HANDOVER_INI. Resetting it before each
    // function and data row keeps one case's file from leaking into the next.
    void init() { qputenv("ENSINO_HANDOVER_INI", QFile::encodeName(m_segredos)); }

    void tabelaDeFalhas_data()
    {
        QTest::addColumn<bool>("comSuite");
        QTest::addColumn<QStringList>("argumentosSuite");
        QTest::addColumn<QStringList>("argumentosModulo");
        // An empty value uses the suite's file. The text "ausente" means the module's file is
        // removed and not written again.
        QTest::addColumn<QByteArray>("segredosModulo");   // empty: the suite's file
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<bool>("liberado");

        const QStringList ok{QStringLiteral("ok")};
        const QStringList duas{kModuloPrincipal, kSemPermissao};
        const QStringList erro{kModuloPrincipal};
        const QByteArray mesmos;
        // With no suite running, the module reports kModuloPrincipal and then kSemPermissao, the
        // same pair as an unmatched window.
        QTest::newRow("suíte ausente") << false << QStringList() << ok << mesmos << duas << false;
        // With a different class the suite is not found for argument ok. The ZORM row shows that
        // this argument looks for that class and succeeds.
        QTest::newRow("suíte de outra classe")
            << true << QStringList{"--classe", "TFrmPrincipalCI"} << ok << mesmos << duas << false;
        QTest::newRow("ZORM procura TFrmPrincipalCI")
            << true << QStringList{"--classe", "TFrmPrincipalCI"} << QStringList{"ZORM"} << mesmos
            << QStringList() << true;
        // An echo carrying a handle other than the one sent is treated like a missing suite.
        QTest::newRow("eco com outro handle")
            << true << QStringList{"--falha", "outro-handle"} << ok << mesmos << duas << false;
        QTest::newRow("não entrou na suíte (F)") << true << QStringList{"--logado", "F"} << ok << mesmos
                                                 << QStringList{kEntreComUsuario, kSemPermissao} << false;
        // The logged-in check is case-sensitive: lowercase f does not count as the F refusal.
        QTest::newRow("logado f minúsculo não é recusa")
            << true << QStringList{"--logado", "f"} << ok << mesmos << QStringList() << true;
        // Permission is refused for lowercase t just as for F. Only the process default is
        // granted.
        QTest::newRow("permissão t minúscula")
            << true << QStringList{"--permissao", "t"} << ok << mesmos << QStringList{kSemPermissao} << false;
        QTest::newRow("permissão F")
            << true << QStringList{"--permissao", "F"} << ok << mesmos << QStringList{kSemPermissao} << false;
        QTest::newRow("liberado") << true << QStringList() << ok << mesmos << QStringList() << true;
        // No answer within the one-second wait gives kSemPermissao alone.
        QTest::newRow("suíte não responde")
            << true << QStringList{"--falha", "sem-resposta"} << ok << mesmos << QStringList{kSemPermissao}
            << false;
        // A module key that differs from the suite's ends in a permission refusal, not in a format
        // error.
        QTest::newRow("chave diferente da suíte")
            << true << QStringList() << ok << QByteArray(kSegredos).replace("K9#q", "K9#r") << QStringList{kSemPermissao}
            << false;
        // Without a secrets file the module stops at kModuloPrincipal alone.
        QTest::newRow("sem arquivo de segredos")
            << true << QStringList() << ok << QByteArray("ausente") << erro << false;
        // This row and the four after it send malformed responses: not hex, a length beyond the
        // field, truncated, too long, or a cut frame. Each ends with kModuloPrincipal alone.
        QTest::newRow("resposta não hex") << true << QStringList{"--falha", "lixo"} << ok << mesmos << erro << false;
        QTest::newRow("comprimento além do campo")
            << true << QStringList{"--falha", "comprimento"} << ok << mesmos << erro << false;
        QTest::newRow("resposta truncada")
            << true << QStringList{"--falha", "truncado"} << ok << mesmos << erro << false;
        QTest::newRow("resposta longa") << true << QStringList{"--falha", "longo"} << ok << mesmos << erro << false;
        QTest::newRow("quadro cortado") << true << QStringList{"--falha", "corta"} << ok << mesmos << erro << false;
    }

    void tabelaDeFalhas()
    {
        QFETCH(bool, comSuite);
        QFETCH(QStringList, argumentosSuite);
        QFETCH(QStringList, argumentosModulo);
        QFETCH(QByteArray, segredosModulo);
        QFETCH(QStringList, mensagens);
        QFETCH(bool, liberado);

        // Rows without a suite start no process. When one is started, it lives until this function
        // returns, so it stays up for the whole exchange.
        std::optional<SuiteEmExecucao> suite;
        if (comSuite) {
            suite.emplace(argumentosSuite);
            // A non-empty socket path means the process has its socket ready before the module
            // connects.
            QVERIFY(!suite->socket().isEmpty());
        }
        if (!segredosModulo.isEmpty()) {
            const QString outro = m_pasta.caminho(QStringLiteral("modulo.ini"));
            // Clears the file a previous row left, so "ausente" really finds nothing there.
            QFile::remove(outro);
            if (segredosModulo != "ausente")
                gravaPrivado(outro, segredosModulo, QFile::ReadOwner | QFile::WriteOwner);
            qputenv("ENSINO_HANDOVER_INI", QFile::encodeName(outro));
        }

        MensagensGravadas gravadas;
        // The last argument is the time allowed for the exchange.
        const ResultadoHandover r = executaHandover(argumentosModulo, gravadas, 1s);
        QCOMPARE(gravadas.textos(), mensagens);
        // Every message shown uses the Atenção title and the warning icon, whatever its text.
        for (const auto &m : gravadas.mensagens()) {
            QCOMPARE(m.titulo, QStringLiteral("Atenção"));
            QCOMPARE(m.icone, IconeMensagem::Aviso);
        }
        QCOMPARE(r.liberado, liberado);
    }

    void segredosLegiveisPorOutros()
    {
        SuiteEmExecucao suite({});
        const QString aberto = m_pasta.caminho(QStringLiteral("aberto.ini"));
        // Adds read access for others to a file that otherwise matches the good one.
        gravaPrivado(aberto, kSegredos, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        qputenv("ENSINO_HANDOVER_INI", QFile::encodeName(aberto));
        MensagensGravadas gravadas;
        QVERIFY(!executaHandover({QStringLiteral("ok")}, gravadas, 1s).liberado);
        QCOMPARE(gravadas.textos().size(), 2);
        // The first message names the chmod 600 the file needs. The standard refusal follows it.
        QVERIFY(gravadas.textos().at(0).contains(QLatin1String("chmod 600")));
        QCOMPARE(gravadas.textos().at(1), kModuloPrincipal);
    }

    // Without the secrets file the start is refused with the suite's text alone; the error output
    // names the file expected and the permissions it needs.
    void semSegredosDizOQueFalta()
    {
        SuiteEmExecucao suite({});
        const QString ausente = m_pasta.caminho(QStringLiteral("nao-ha.ini"));
        qputenv("ENSINO_HANDOVER_INI", QFile::encodeName(ausente));
        const QString capturado = m_pasta.caminho(QStringLiteral("erro.txt"));
        // Flushes before the swap so earlier buffered output is not written into the capture file.
        std::fflush(stderr);
        // Keeps a duplicate of the original descriptor so the normal stderr can be restored after
        // the run.
        const int original = ::dup(STDERR_FILENO);
        const int arquivo = ::open(QFile::encodeName(capturado).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(arquivo, STDERR_FILENO);
        ::close(arquivo);
        MensagensGravadas gravadas;
        const bool liberado = executaHandover({QStringLiteral("ok")}, gravadas, 1s).liberado;
        // Flushes again before restoring, so everything the module wrote lands in the capture
        // file.
        std::fflush(stderr);
        ::dup2(original, STDERR_FILENO);
        ::close(original);
        QVERIFY(!liberado);
        QCOMPARE(gravadas.textos(), QStringList{kModuloPrincipal});
        QFile erro(capturado);
        QVERIFY(erro.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(erro.readAll());
        // The text quotes the path that was looked for and ends with a newline.
        QVERIFY2(texto.contains(QStringLiteral("Arquivo de configuração da passagem de sessão não encontrado: \"%1\". "
                                               "Ele deve pertencer a este usuário e só ele pode lê-lo (chmod 600), com "
                                               "a seção [handover] e as chaves Chave, ChavePadrao e TextoVerificacao.\n")
                                    .arg(ausente)),
                 qPrintable(texto));
    }

    void valoresRecebidos_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("base");
        // The accented name with a non-Latin-1 symbol must come back byte for byte. A base of
        // spaces and an empty base are returned as given, neither trimmed nor defaulted.
        QTest::newRow("acentos e base 3") << QStringLiteral("José da Conceição – € Tesouraria") << "3";
        QTest::newRow("base em branco") << QStringLiteral("ANA") << "   ";
        QTest::newRow("sem base") << QStringLiteral("ANA") << "";
    }

    void valoresRecebidos()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, base);
        // Each flag sets a field the suite places in its response, so the module must report
        // exactly these values.
        SuiteEmExecucao suite({"--login", "jose.c", "--usuario", usuario, "--codigo", "0042", "--db", base});
        MensagensGravadas gravadas;
        const ResultadoHandover r = executaHandover({QStringLiteral("ok")}, gravadas, 1s);
        QVERIFY(gravadas.mensagens().isEmpty());
        // A release needs authentication, an answer and permission all at once.
        QVERIFY(r.liberado && r.autenticado && r.respondido && r.permitido);
        QCOMPARE(r.login, QStringLiteral("jose.c"));
        QCOMPARE(r.usuario, usuario);
        QCOMPARE(r.codigo, QStringLiteral("0042"));
        QCOMPARE(r.baseEntidade, base);
        const QByteArray saida = suite.saida();
        // The suite process logs the system code of each request, and this program sends 0.
        QVERIFY2(saida.contains(" sistema=0\n"), saida.constData());
    }

    // Two starts send different handles; each is echoed back only to its own start.
    void handleUnicoPorInicio()
    {
        SuiteEmExecucao suite({});
        MensagensGravadas gravadas;
        QVERIFY(executaHandover({QStringLiteral("ok")}, gravadas, 1s).liberado);
        QVERIFY(executaHandover({QStringLiteral("ok")}, gravadas, 1s).liberado);
        // The suite process logs each request as "pedido handle=<h>"; 14 is the length of that
        // prefix, and the handle ends at the next space.
        const QList<QByteArray> linhas = suite.saida().split('\n');
        QList<QByteArray> handles;
        for (const QByteArray &l : linhas)
            if (l.startsWith("pedido handle="))
                handles.append(l.mid(14, l.indexOf(' ', 14) - 14));
        QCOMPARE(handles.size(), 2);
        // The two handles differ, and each parses as an unsigned decimal number.
        QVERIFY(handles[0] != handles[1]);
        bool numero = false;
        handles[0].toULongLong(&numero);
        QVERIFY(numero);
    }

    void pastaDeExecucao_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("aceita");
        // Only 0700 is accepted. Group access (0750), execute for group and others (0711) and full
        // access (0777) are each refused.
        QTest::newRow("0700") << 0700 << true;
        QTest::newRow("0750") << 0750 << false;
        QTest::newRow("0711") << 0711 << false;
        QTest::newRow("0777") << 0777 << false;
    }

    void pastaDeExecucao()
    {
        QFETCH(int, modo);
        QFETCH(bool, aceita);
        const QString pasta = m_pasta.caminho(QStringLiteral("modo"));
        // The result is not checked because later rows reuse the folder. chmod then sets each
        // row's mode.
        QDir().mkdir(pasta);
        QVERIFY(::chmod(QFile::encodeName(pasta).constData(), mode_t(modo)) == 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(pasta));
        const auto achada = pastaExecucaoPrivada();
        // Restored right after the call, so a failing compare cannot leave later tests pointing at
        // this folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_execucao));
        QCOMPARE(achada.has_value(), aceita);
    }

    void pastaDeExecucaoDeOutroUsuario()
    {
        if (::getuid() != 0)
            QSKIP("só o root consegue dar a pasta a outro usuário");
        const QString pasta = m_pasta.caminho(QStringLiteral("alheia"));
        QDir().mkdir(pasta);
        QVERIFY(::chmod(QFile::encodeName(pasta).constData(), 0700) == 0);
        // The mode is correct but the owner is uid and gid 65534, and that alone must make the
        // folder be refused.
        QVERIFY(::chown(QFile::encodeName(pasta).constData(), 65534, 65534) == 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(pasta));
        const auto achada = pastaExecucaoPrivada();
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_execucao));
        QVERIFY(!achada.has_value());
    }

    // A stand-in running as another user (nobody), its socket moved into our runtime folder: the
    // module connects, sees the peer's user and treats the window as not found without sending.
    void socketDeOutroUsuario()
    {
        if (::getuid() != 0)
            QSKIP("só o root consegue iniciar o substituto como outro usuário (setpriv)");
        // The folder is given to uid 65534 so the process running as that user can create its
        // socket and read the secrets there.
        QTemporaryDir alheia;
        QVERIFY(alheia.isValid());
        QVERIFY(::chown(QFile::encodeName(alheia.path()).constData(), 65534, 65534) == 0);
        const QString segredos = alheia.filePath(QStringLiteral("handover.ini"));
        gravaPrivado(segredos, kSegredos, QFile::ReadOwner | QFile::WriteOwner);
        // The secrets belong to the same user that reads them and keep owner-only access, so the
        // process accepts them.
        QVERIFY(::chown(QFile::encodeName(segredos).constData(), 65534, 65534) == 0);

        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), alheia.path());
        ambiente.insert(QStringLiteral("ENSINO_HANDOVER_INI"), segredos);
        ambiente.insert(QStringLiteral("HOME"), alheia.path());
        // setpriv runs the suite with real uid and gid 65534 and no supplementary groups.
        SuiteEmExecucao suite({"--reuid=65534", "--regid=65534", "--clear-groups", "%substituto", "--uma-vez"},
                              QStringLiteral("setpriv"), ambiente);
        QVERIFY(!suite.socket().isEmpty());
        // Moves the socket to the name the module looks for in our runtime folder, so the module
        // reaches a socket whose peer is another user.
        const QString nosso = m_execucao + QStringLiteral("/TFrmPrincipalVEXA8");
        QVERIFY(QFile::rename(suite.socket(), nosso));
        // The socket now lives under the new path, which this test removes itself after the
        // exchange.
        suite.largaSocket();

        MensagensGravadas gravadas;
        const ResultadoHandover r = executaHandover({QStringLiteral("ok")}, gravadas, 1s);
        QFile::remove(nosso);
        QCOMPARE(gravadas.textos(), (QStringList{kModuloPrincipal, kSemPermissao}));
        QVERIFY(!r.liberado);
        const QByteArray saida = suite.saida(true);
        // The process saw a connection without a full request and logged no handle, so the module
        // sent nothing once it checked the peer.
        QVERIFY2(saida.contains("pedido incompleto"), saida.constData());
        QVERIFY(!saida.contains("pedido handle="));
    }
};

QTEST_GUILESS_MAIN(TstHandover)
#include "tst_handover.moc"
