// The analytics client against a collector on the loopback: one page view's exact query and
// headers, the event kinds, values that cannot add parameters, the session-start flag, what is never
// sent ("MASTER", no connection, no property), hit numbers under concurrent sends, the values read
// from the machine, and a collector that never answers at exit.
#include "analytics/TGoogleAnalytics.h"
#include "base/Erro.h"
#include "support/ColetorTeste.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <functional>

using namespace ensino;
using teste::ColetorTeste;

namespace {

// Start second of the fake clock; paginaVista expects it as sid and valoresDaMaquina's cid pattern
// requires it as the suffix.
constexpr qint64 kCriacao = 1'700'000'000;

// The query from "en=" on: the event's own part.
QString doEvento(const ColetorTeste::Pedido &p)
{
    // Latin-1 suffices because the query arrives percent-encoded. The +1 skips the '&', so
    // "...&_ss=1&en=page_view&dl=x" yields "en=page_view&dl=x"; without "&en=" indexOf gives -1
    // and the whole query is returned.
    const QString consulta = QString::fromLatin1(p.consulta);
    return consulta.mid(consulta.indexOf(QLatin1String("&en=")) + 1);
}

} // namespace

// The fields are atomic because the client's environment callbacks read them, and in
// hitsConcorrentes the sends come from several threads.
class TesteCliente : public QObject {
    Q_OBJECT
    std::atomic<qint64> agora{kCriacao};
    std::atomic<bool> conectado{true};
    // Counts calls to the connectivity callback so semConexao can wait until the client has
    // actually asked.
    std::atomic<int> consultasConexao{0};

    // The callbacks read the fields at call time, so a test changes connectivity or the clock by
    // assigning them after the client exists. Fixed setters make paginaVista's query exact;
    // semPropriedade passes an empty tid.
    std::unique_ptr<TGoogleAnalytics> cliente(const ColetorTeste &coletor, const QString &tid = "G-ABCDEFGHIJ")
    {
        AmbienteAnalytics ambiente{[this] {
                                       ++consultasConexao;
                                       return conectado.load();
                                   },
                                   [this] { return agora.load(); }};
        auto c = std::make_unique<TGoogleAnalytics>(tid, QUrl(coletor.endereco()), ambiente);
        c->SetClientID(QStringLiteral("1234567890.1700000000"))
            .SetUserID(QStringLiteral("maria.silva"))
            .SetAppInfo({QStringLiteral("Ensino Corvex"), QStringLiteral("8.22.1.0")})
            .SetScreenResolution(QStringLiteral("1366x768"))
            .SetPlatform(QStringLiteral("Linux"), QStringLiteral("6"))
            .SetAddress({QStringLiteral("São Paulo"), QStringLiteral("SP"), QStringLiteral("Brasil")});
        return c;
    }

private Q_SLOTS:
    // Runs before each test function, undoing what a previous one assigned.
    void init()
    {
        agora = kCriacao;
        conectado = true;
        consultasConexao = 0;
    }

    void paginaVista()
    {
        ColetorTeste coletor;
        // The client is a temporary destroyed at the end of this statement, so the request must
        // still reach the collector after the client is gone.
        cliente(coletor)->PageView(QStringLiteral("TFDefineAssina"), QStringLiteral("Assinaturas"));
        QVERIFY(coletor.aguarda(1));
        const ColetorTeste::Pedido &p = coletor.pedidos().constFirst();
        QCOMPARE(p.metodo, QByteArray("GET"));
        QCOMPARE(p.caminho, QByteArray("/g/collect"));
        // The whole query is compared, so parameter order matters. sd is built from the primary
        // screen's depth because it varies with the display; seg=1 is the first hit number; spaces
        // appear as %20 and "ã" as its UTF-8 bytes %C3%A3.
        QCOMPARE(p.consulta,
                 QByteArray("v=2&tid=G-ABCDEFGHIJ&cid=1234567890.1700000000&uid=maria.silva&ul=pt-br&sr=1366x768"
                            "&uap=Linux&uapv=6&an=Ensino%20Corvex%208.22.1.0&ds=app&geoid=S%C3%A3o%20Paulo,SP,Brasil"
                            "&de=UTF-8&sd=")
                     + QByteArray::number(QGuiApplication::primaryScreen()->depth())
                     + "-bits&gtm=2oeb90&uaw=0&_s=1&sid=1700000000&sct=1&seg=1&_ee=1&_ss=1"
                       "&en=page_view&dl=TFDefineAssina&dt=Assinaturas");
        const std::pair<QByteArray, QByteArray> cabecalhos[] = {
            {"authority", "127.0.0.1"},
            {"accept", "*/*"},
            {"accept-language", "pt-BR,pt;q=0.9,en-US;q=0.8,en;q=0.7"},
            {"content-length", "0"},
            {"sec-ch-ua", "\"Ensino Corvex\";v=\"8.22.1.0\""},
            {"sec-ch-ua-mobile", "?0"},
            {"sec-ch-ua-platform", "\"Linux\""},
            {"sec-fetch-mode", "no-cors"},
            {"sec-fetch-site", "cross-site"},
        };
        for (const auto &[nome, valor] : cabecalhos)
            QCOMPARE(p.cabecalho(nome), valor);
    }

    // Each kind of event: what follows the client's part of the query, request by request.
    void eventos()
    {
        // Each case lists the expected event parts in hit-number order; nome labels a failure.
        struct Caso {
            const char *nome;
            std::function<void(TGoogleAnalytics &)> envia;
            QStringList esperado;
        };
        const Caso casos[] = {
            {"tela", [](TGoogleAnalytics &c) { c.ScreenView(QStringLiteral("Consulta")); },
             {"en=screen_view&ep.app_name=Ensino%20Corvex&ep.screen_name=Consulta"}},
            {"primeira visita", [](TGoogleAnalytics &c) { c.FirstVisit(QStringLiteral("Lista"), QStringLiteral("Quadros")); },
             {"en=first_visit&dl=Lista&dt=Quadros"}},
            {"erro fatal", [](TGoogleAnalytics &c) { c.Exception(QStringLiteral("Falha na base"), true); },
             {"en=error&ep.description=Falha%20na%20base&ep.fatal=True"}},
            {"erro", [](TGoogleAnalytics &c) { c.Exception(QStringLiteral("aviso"), false); },
             {"en=error&ep.description=aviso&ep.fatal=False"}},
            {"evento próprio",
             [](TGoogleAnalytics &c) {
                 c.Event(QStringLiteral("impressao"), {{QStringLiteral("quadro"), QStringLiteral("5.1")},
                                                       {QStringLiteral("unidade"), QStringLiteral("1000")}});
             },
             {"en=impressao&ep.quadro=5.1&ep.unidade=1000"}},
            {"fim de sessão", [](TGoogleAnalytics &c) { c.SessionEnd(); }, {"en=session_end"}},
            {"início de sessão",
             [](TGoogleAnalytics &c) { c.SessionStart(QStringLiteral("Principal"), QStringLiteral("Ensino")); },
             {"en=session_start&ep.user_city=S%C3%A3o%20Paulo&ep.user_region=SP&ep.user_country=Brasil"
              "&ep.app_version=8.22.1.0&ep.user_login=maria.silva"}},
            {"início de sessão na primeira abertura, uma vez",
             [](TGoogleAnalytics &c) {
                 // Expected: session_start (hit 1), first_visit (hit 2), session_start (hit 3);
                 // the first-open flag adds first_visit once, after the first session start only.
                 c.SetFirstOpen(true)
                     .SessionStart(QStringLiteral("Principal"), QStringLiteral("Ensino"))
                     .SessionStart(QStringLiteral("Principal"), QStringLiteral("Ensino"));
             },
             {"en=session_start&ep.user_city=S%C3%A3o%20Paulo&ep.user_region=SP&ep.user_country=Brasil"
              "&ep.app_version=8.22.1.0&ep.user_login=maria.silva",
              "en=first_visit&dl=Principal&dt=Ensino",
              "en=session_start&ep.user_city=S%C3%A3o%20Paulo&ep.user_region=SP&ep.user_country=Brasil"
              "&ep.app_version=8.22.1.0&ep.user_login=maria.silva"}},
        };
        for (const Caso &caso : casos) {
            ColetorTeste coletor;
            caso.envia(*cliente(coletor));
            QVERIFY2(coletor.aguarda(int(caso.esperado.size())), caso.nome);
            // Keying by seg makes values() come out in ascending hit order, the order of esperado.
            QMap<int, QString> porHit; // the requests may arrive in any order
            for (const ColetorTeste::Pedido &p : coletor.pedidos())
                porHit.insert(p.parametro(QStringLiteral("seg")).toInt(), doEvento(p));
            QCOMPARE(porHit.values(), caso.esperado);
        }
    }

    // A value is one parameter whatever it holds.
    void codificacao_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QByteArray>("enviado");
        // The trailing "&" checks that the encoded value ends the uid parameter there; otherwise
        // "&tid=G-OUTRA" would become a parameter of its own.
        QTest::newRow("& e =") << "maria&tid=G-OUTRA" << QByteArray("uid=maria%26tid%3DG-OUTRA&");
        QTest::newRow("acento e espaço") << "joão silva" << QByteArray("uid=jo%C3%A3o%20silva&");
        QTest::newRow("+ # %") << "a+b#c%d" << QByteArray("uid=a%2Bb%23c%25d&");
    }

    void codificacao()
    {
        QFETCH(QString, login);
        QFETCH(QByteArray, enviado);
        ColetorTeste coletor;
        cliente(coletor)->SetUserID(login).PageView(QStringLiteral("p"), QStringLiteral("t"));
        QVERIFY(coletor.aguarda(1));
        const ColetorTeste::Pedido &p = coletor.pedidos().constFirst();
        QVERIFY2(p.consulta.contains(enviado), p.consulta.constData());
        // Decoding gives the login back and tid stays the configured one, so no injected parameter
        // took effect.
        QCOMPARE(p.parametro(QStringLiteral("uid")), login);
        QCOMPARE(p.parametro(QStringLiteral("tid")), QStringLiteral("G-ABCDEFGHIJ"));
    }

    // "_ss" is 1 when the event comes in a later second than the last page or screen view.
    void inicioDeSessao()
    {
        struct Passo {
            qint64 segundo;
            std::function<void(TGoogleAnalytics &)> envia;
            const char *ss;
        };
        const auto pagina = [](TGoogleAnalytics &c) { c.PageView(QStringLiteral("p"), QStringLiteral("t")); };
        const auto evento = [](TGoogleAnalytics &c) { c.Event(QStringLiteral("e")); };
        const auto tela = [](TGoogleAnalytics &c) { c.ScreenView(QStringLiteral("s")); };
        // Trace: no view yet, so the first event is 1; the page at second 0 is 1, the next page at
        // 0 is 0 and the event at 0 is 0; at second 1 the event and the screen are 1, since events
        // do not move the reference second, while the page after the screen is 0; the page at
        // second 3 is 1.
        const Passo passos[] = {
            {0, evento, "1"}, {0, pagina, "1"}, {0, pagina, "0"}, {0, evento, "0"},
            {1, evento, "1"}, {1, tela, "1"},   {1, pagina, "0"}, {3, pagina, "1"},
        };
        ColetorTeste coletor;
        auto c = cliente(coletor);
        for (const Passo &passo : passos) {
            // Set before each send; the client reads it through the clock callback.
            agora = kCriacao + passo.segundo;
            passo.envia(*c);
        }
        QVERIFY(coletor.aguarda(int(std::size(passos))));
        QMap<int, QString> porHit;
        for (const ColetorTeste::Pedido &p : coletor.pedidos())
            porHit.insert(p.parametro(QStringLiteral("seg")).toInt(), p.parametro(QStringLiteral("_ss")));
        QStringList esperado;
        for (const Passo &passo : passos)
            esperado << QString::fromLatin1(passo.ss);
        QCOMPARE(porHit.values(), esperado);
    }

    // "MASTER" (trimmed) sends nothing; its event still takes a hit number.
    void master_data()
    {
        QTest::addColumn<QString>("login");
        QTest::newRow("MASTER") << "MASTER";
        QTest::newRow("com brancos") << "  MASTER ";
    }

    void master()
    {
        QFETCH(QString, login);
        ColetorTeste coletor;
        auto c = cliente(coletor);
        c->SetUserID(login).PageView(QStringLiteral("p"), QStringLiteral("t"));
        c->SetUserID(QStringLiteral("maria")).PageView(QStringLiteral("p"), QStringLiteral("t"));
        QVERIFY(coletor.aguarda(1));
        // Gives a late request time to arrive before counting.
        coletor.espera(300);
        QCOMPARE(coletor.pedidos().size(), 1);
        QCOMPARE(coletor.pedidos().constFirst().parametro(QStringLiteral("uid")), QStringLiteral("maria"));
        // The ignored "MASTER" view consumed hit 1, so the one sent request carries 2.
        QCOMPARE(coletor.pedidos().constFirst().parametro(QStringLiteral("seg")), QStringLiteral("2"));
    }

    void semConexao()
    {
        conectado = false;
        ColetorTeste coletor;
        auto c = cliente(coletor);
        c->PageView(QStringLiteral("p"), QStringLiteral("t"));
        // Waits until the client has asked about the connection once, showing the send was
        // attempted and stopped by the false answer.
        QTRY_COMPARE(consultasConexao.load(), 1);
        coletor.espera(300);
        QCOMPARE(coletor.pedidos().size(), 0);
    }

    void semPropriedade()
    {
        const std::function<void(TGoogleAnalytics &)> envios[] = {
            [](TGoogleAnalytics &c) { c.PageView(QStringLiteral("p"), QStringLiteral("t")); },
            [](TGoogleAnalytics &c) { c.ScreenView(QStringLiteral("s")); },
            [](TGoogleAnalytics &c) { c.FirstVisit(QStringLiteral("p"), QStringLiteral("t")); },
            [](TGoogleAnalytics &c) { c.Exception(QStringLiteral("d"), false); },
            [](TGoogleAnalytics &c) { c.Event(QStringLiteral("e")); },
            [](TGoogleAnalytics &c) { c.SessionStart(QStringLiteral("p"), QStringLiteral("t")); },
            [](TGoogleAnalytics &c) { c.SessionEnd(); },
        };
        ColetorTeste coletor;
        // An empty tid: every call below must raise Erro rather than send.
        auto c = cliente(coletor, QString());
        for (const auto &envia : envios) {
            QString mensagem;
            try {
                envia(*c);
            } catch (const Erro &e) {
                mensagem = e.mensagem();
            }
            // If no Erro is raised mensagem stays empty and this comparison fails.
            QCOMPARE(mensagem, QStringLiteral("Google Property ID \"TID\" não informado!"));
        }
        c->SetPropertyID(QStringLiteral("G-ABCDEFGHIJ")).PageView(QStringLiteral("p"), QStringLiteral("t"));
        QVERIFY(coletor.aguarda(1));
        coletor.espera(200);
        QCOMPARE(coletor.pedidos().size(), 1);
        // seg=1 shows the seven refused calls took no hit number.
        QCOMPARE(coletor.pedidos().constFirst().parametro(QStringLiteral("seg")), QStringLiteral("1"));
    }

    // Page views sent from several threads at once take the hit numbers 1..N, each once.
    void hitsConcorrentes()
    {
        constexpr int kLinhas = 8;
        // 8 threads × 25 sends = 200 views; sorted, their hit numbers must be exactly 1..200, each
        // once.
        constexpr int kPorLinha = 25;
        ColetorTeste coletor;
        auto c = cliente(coletor);
        std::vector<std::unique_ptr<QThread>> linhas;
        for (int i = 0; i < kLinhas; ++i) {
            // c is captured by reference; every thread is waited for below before c goes out of
            // scope.
            linhas.emplace_back(QThread::create([&c, i] {
                for (int j = 0; j < kPorLinha; ++j)
                    c->PageView(QStringLiteral("linha %1").arg(i), QStringLiteral("envio %1").arg(j));
            }));
            linhas.back()->start();
        }
        for (auto &l : linhas)
            QVERIFY(l->wait(10'000));
        // A longer limit than the default, since all 200 requests must arrive.
        QVERIFY(coletor.aguarda(kLinhas * kPorLinha, 30'000));
        QList<int> hits;
        for (const ColetorTeste::Pedido &p : coletor.pedidos())
            hits << p.parametro(QStringLiteral("seg")).toInt();
        std::sort(hits.begin(), hits.end());
        QList<int> esperado;
        for (int n = 1; n <= kLinhas * kPorLinha; ++n)
            esperado << n;
        QCOMPARE(hits, esperado);
    }

    // Without setters the client reports this machine: the screen, Linux and the kernel's major
    // version; a client identifier of ten digits (first 1-7, others 0-8) and the creation second.
    void valoresDaMaquina()
    {
        ColetorTeste coletor;
        // Built directly, without the setters, so sr, uap, uapv and cid come from this machine and
        // the client.
        TGoogleAnalytics c(QStringLiteral("G-ABCDEFGHIJ"), QUrl(coletor.endereco()),
                           {[] { return true; }, [this] { return agora.load(); }});
        c.PageView(QStringLiteral("p"), QStringLiteral("t"));
        QVERIFY(coletor.aguarda(1));
        const ColetorTeste::Pedido &p = coletor.pedidos().constFirst();
        const QSize tamanho = QGuiApplication::primaryScreen()->size();
        QCOMPARE(p.parametro(QStringLiteral("sr")), QStringLiteral("%1x%2").arg(tamanho.width()).arg(tamanho.height()));
        QFile versao(QStringLiteral("/proc/sys/kernel/osrelease"));
        QVERIFY(versao.open(QIODevice::ReadOnly));
        // The major version is the text before the first '.', e.g. "6.5.0-generic" gives "6".
        QCOMPARE(p.parametro(QStringLiteral("uapv")), QString::fromLatin1(versao.readAll().split('.').constFirst()));
        QCOMPARE(p.parametro(QStringLiteral("uap")), QStringLiteral("Linux"));
        QCOMPARE(p.cabecalho("sec-ch-ua-platform"), QByteArray("\"Linux\""));
        QVERIFY(p.parametro(QStringLiteral("uid")).isNull());
        // With no user set the uid parameter is left out entirely, not sent empty.
        QVERIFY(!p.consulta.contains("uid="));
        const QRegularExpression forma(QStringLiteral("^[1-7][0-8]{9}\\.1700000000$"));
        QVERIFY2(forma.match(p.parametro(QStringLiteral("cid"))).hasMatch(), p.consulta.constData());
        QSet<QString> sorteados;
        for (int i = 0; i < 200; ++i) {
            const QString cid = TGoogleAnalytics::novoClientID(kCriacao);
            QVERIFY2(forma.match(cid).hasMatch(), qPrintable(cid));
            sorteados.insert(cid);
        }
        // Over 190 distinct among 200 draws tolerates a few collisions but fails a fixed or narrow
        // value.
        QVERIFY(sorteados.size() > 190);
    }

    // A collector that takes the request and never answers: ending the client gives it at most
    // 500 ms (plus the abort), not the transfer time-out.
    void coletorMudo()
    {
        // This collector accepts the request and never answers.
        ColetorTeste coletor(ColetorTeste::Resposta::Nenhuma);
        auto c = cliente(coletor);
        c->PageView(QStringLiteral("p"), QStringLiteral("t"));
        QVERIFY(coletor.aguarda(1));
        QElapsedTimer relogio;
        relogio.start();
        // Destroying the client is the step being timed; the 250 ms margin over kEsperaMs covers
        // the abort.
        c.reset();
        const qint64 ms = relogio.elapsed();
        QVERIFY2(ms < TGoogleAnalyticsInvoker::kEsperaMs + 250, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    }
};

QTEST_MAIN(TesteCliente)
#include "tst_cliente.moc"
