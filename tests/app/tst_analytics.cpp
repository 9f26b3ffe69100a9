// Forms that report their use, on the demo INI: pointed at a collector on the loopback, showing
// the signature dialog sends one page view (again at each show) and the wait window none;
// without a property no client exists and the INI stays as it was; "MASTER" sends nothing.
#include "analytics/SecaoAnalytics.h"
#include "analytics/TGoogleAnalyticsFactory.h"
#include "dialogs/TfrmAguardeVista.h"
#include "db/demo/IniDemo.h"
#include "dialogs/TFDefineAssina.h"
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "base/Funcoes.h"
#include "base/MensagensGravadas.h"
#include "support/BancoTeste.h"
#include "support/ColetorTeste.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QtTest>

using namespace ensino;
using teste::ColetorTeste;

// Each test rewrites the demo INI and relies on the factory's single shared client, which init
// releases so that every test builds its client from the INI it set up.
class TesteAnalytics : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;
    MensagensGravadas mensagens;
    QString ini;

    // Writes a property and the loopback collector's address into the analytics section. With both
    // present the section is configured, so the next dialog that is shown reports to this
    // collector.
    void configura(const ColetorTeste &coletor)
    {
        const ArquivoIni arquivo(ini);
        arquivo.grava(SecaoAnalytics::secao(), QStringLiteral("tid"), QStringLiteral("G-ABCDEFGHIJ"));
        arquivo.grava(SecaoAnalytics::secao(), QStringLiteral("coletor"), coletor.endereco());
    }
    // Builds a new dialog on each call and waits until it is exposed, since the page view goes out
    // on show. The dialog is destroyed when the call returns.
    void mostraAssinaturas()
    {
        TFDefineAssina d(conexao, mensagens);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
    }
    // Raw bytes, so naoConfigurado can compare the whole file; an unreadable file gives a fixed
    // marker instead of failing.
    QByteArray bytesIni() const
    {
        QFile f(ini);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ilegível>");
    }

private Q_SLOTS:
    // Company 1 gives the signature dialog an entity to list. The program folder is where init
    // writes VEXA.INI. The factory's environment is set once for the whole run.
    void initTestCase()
    {
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("ano.fdb"))));
        conexao.executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"));
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("programa"))));
        definePastaPrograma(pasta.caminho(QStringLiteral("programa")));
        TGoogleAnalyticsFactory::DefineAmbiente({[] { return true; }, segundosLocais});
    }

    // Release comes first so that no client built from the previous test's INI survives. Then a
    // fresh demo INI for 2022 is written, and a session is set with a user, a city and a state.
    void init()
    {
        TGoogleAnalyticsFactory::Release();
        ini = pasta.caminho(QStringLiteral("programa/VEXA.INI"));
        QVERIFY(teste::grava(ini, db::demo::textoIniDemo(pasta.caminho(QStringLiteral("programa")), 2022)));
        TGoogleAnalyticsFactory::DefineSessao(QStringLiteral("maria.silva"), QStringLiteral("SÃO TESTE"),
                                              QStringLiteral("SP"));
    }

    void cleanupTestCase() { TGoogleAnalyticsFactory::Release(); }

    void assinaturasRelatadas()
    {
        ColetorTeste coletor;
        configura(coletor);
        mostraAssinaturas();
        // aguarda(1) returns at the first request; the extra 300 ms lets any stray second request
        // arrive, so a size of 1 shows that only one was sent.
        QVERIFY(coletor.aguarda(1));
        coletor.espera(300);
        QCOMPARE(coletor.pedidos().size(), 1);
        const ColetorTeste::Pedido &p = coletor.pedidos().constFirst();
        // geoid joins the session's city and state with the country that the first use stores; dl
        // and dt both carry the dialog's class name. seg starts at "1" and reads "2" on the second
        // show.
        const std::pair<const char *, QString> esperados[] = {
            {"tid", QStringLiteral("G-ABCDEFGHIJ")},
            {"uid", QStringLiteral("maria.silva")},
            {"an", QStringLiteral("EnsinoCorvex2022 ") + VersaoPrograma()},
            {"geoid", QStringLiteral("SÃO TESTE,SP,Brasil")},
            {"seg", QStringLiteral("1")},
            {"en", QStringLiteral("page_view")},
            {"dl", QStringLiteral("TFDefineAssina")},
            {"dt", QStringLiteral("TFDefineAssina")},
        };
        for (const auto &[nome, valor] : esperados)
            QCOMPARE(p.parametro(QString::fromLatin1(nome)), valor);
        // The first use also wrote the location keys into the INI and set first_open to "N".
        const ArquivoIni arquivo(ini);
        QCOMPARE(arquivo.le(SecaoAnalytics::secao(), QStringLiteral("cidade")), QStringLiteral("SÃO TESTE"));
        QCOMPARE(arquivo.le(SecaoAnalytics::secao(), QStringLiteral("estado")), QStringLiteral("SP"));
        QCOMPARE(arquivo.le(SecaoAnalytics::secao(), QStringLiteral("pais")), QStringLiteral("Brasil"));
        QCOMPARE(arquivo.le(SecaoAnalytics::secao(), QStringLiteral("first_open")), QStringLiteral("N"));

        mostraAssinaturas();
        QVERIFY(coletor.aguarda(2));
        QCOMPARE(coletor.pedidos().constLast().parametro(QStringLiteral("seg")), QStringLiteral("2"));
    }

    void esperaNaoRelatada()
    {
        ColetorTeste coletor;
        configura(coletor);
        // The wait window is shown first, yet the only request is the signature dialog's page
        // view, so the wait window reports nothing.
        TfrmAguardeVista espera;
        espera.show();
        QVERIFY(QTest::qWaitForWindowExposed(&espera));
        mostraAssinaturas();
        QVERIFY(coletor.aguarda(1));
        coletor.espera(300);
        QCOMPARE(coletor.pedidos().size(), 1);
        QCOMPARE(coletor.pedidos().constFirst().parametro(QStringLiteral("dl")), QStringLiteral("TFDefineAssina"));
    }

    void naoConfigurado_data()
    {
        QTest::addColumn<bool>("comColetor");
        QTest::newRow("INI da demonstração") << false;
        QTest::newRow("coletor sem propriedade") << true;
    }

    // In both rows the section has no property, so no client exists. Nothing reaches the collector
    // within 500 ms, and the INI stays the same byte for byte: no first-use keys are written.
    void naoConfigurado()
    {
        QFETCH(bool, comColetor);
        ColetorTeste coletor;
        if (comColetor)
            ArquivoIni(ini).grava(SecaoAnalytics::secao(), QStringLiteral("coletor"), coletor.endereco());
        const QByteArray antes = bytesIni();
        mostraAssinaturas();
        coletor.espera(500);
        QCOMPARE(coletor.pedidos().size(), 0);
        QVERIFY(!TGoogleAnalyticsFactory::GetInstance());
        QCOMPARE(bytesIni(), antes);
    }

    // The "MASTER" session sends nothing. After switching to another user on the same client,
    // exactly one request arrives, and it carries the new user.
    void master()
    {
        ColetorTeste coletor;
        configura(coletor);
        TGoogleAnalyticsFactory::DefineSessao(QStringLiteral("MASTER"), QStringLiteral("SÃO TESTE"), QStringLiteral("SP"));
        mostraAssinaturas();
        TGoogleAnalyticsFactory::DefineSessao(QStringLiteral("jose"), QStringLiteral("SÃO TESTE"), QStringLiteral("SP"));
        mostraAssinaturas();
        QVERIFY(coletor.aguarda(1));
        coletor.espera(300);
        QCOMPARE(coletor.pedidos().size(), 1);
        QCOMPARE(coletor.pedidos().constFirst().parametro(QStringLiteral("uid")), QStringLiteral("jose"));
    }

    // The first run is a first open; the next ones only while first_open holds "S".
    void primeiraAbertura()
    {
        ColetorTeste coletor;
        configura(coletor);
        QVERIFY(TGoogleAnalyticsFactory::GetInstance());
        // The first instance after configura is a first open; building it writes first_open "N".
        QVERIFY(TGoogleAnalyticsFactory::GetInstance()->FirstOpen());
        TGoogleAnalyticsFactory::Release();
        // After Release the next instance reads "N" back and is not a first open.
        QVERIFY(!TGoogleAnalyticsFactory::GetInstance()->FirstOpen());
        TGoogleAnalyticsFactory::Release();
        // Writing "S" by hand makes the following instance a first open again.
        ArquivoIni(ini).grava(SecaoAnalytics::secao(), QStringLiteral("first_open"), QStringLiteral("S"));
        QVERIFY(TGoogleAnalyticsFactory::GetInstance()->FirstOpen());
    }
};

QTEST_MAIN(TesteAnalytics)
#include "tst_analytics.moc"
