// The suite INI's section "analytics": when the module reports its use at all, and the keys the
// first use writes (only those missing; the first run and runs with first_open "S" are first opens).
#include "analytics/SecaoAnalytics.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QtTest>

using namespace ensino;

// Registers LocalUsuario as a metatype so that primeiroUso_data can use it as a column type and
// primeiroUso can fetch it with QFETCH.
Q_DECLARE_METATYPE(LocalUsuario)

class TesteSecaoAnalytics : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // Numbers each INI this object writes, so every data row reads a file of its own and never one
    // left behind by an earlier row.
    int arquivos = 0;

    // Writes the bytes exactly as given, with no INI layer in between, so each row controls line
    // endings, key case and repeated sections. A short or failed write aborts the whole run
    // instead of testing a partial file. The paths come out as VEXA1.INI, VEXA2.INI and so on.
    QString escreve(const QByteArray &conteudo)
    {
        const QString caminho = pasta.caminho(QStringLiteral("VEXA%1.INI").arg(++arquivos));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
            qFatal("cannot write the test INI");
        return caminho;
    }
private Q_SLOTS:
    // Rows with no section, a collector alone or a property of spaces are not configured, though a
    // valid collector is still reported. Section and key names match whatever their case.
    // Collectors with a port or a path are kept verbatim.
    void configuracao_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("configurada");
        QTest::addColumn<QString>("coletor");
        QTest::newRow("sem a seção") << QByteArray("[VEXA]\r\nAno=2022\r\n") << false
                                     << "https://www.google-analytics.com";
        QTest::newRow("coletor sem propriedade") << QByteArray("[analytics]\r\ncoletor=http://127.0.0.1:9\r\n") << false
                                                 << "http://127.0.0.1:9";
        QTest::newRow("propriedade em branco") << QByteArray("[analytics]\r\ntid=  \r\n") << false
                                               << "https://www.google-analytics.com";
        QTest::newRow("só a propriedade") << QByteArray("[Analytics]\r\nTID=G-ABCDEFGHIJ\r\n") << true
                                          << "https://www.google-analytics.com";
        QTest::newRow("coletor local") << QByteArray("[analytics]\r\ntid=G-1\r\ncoletor=http://127.0.0.1:8080/\r\n")
                                       << true << "http://127.0.0.1:8080/";
        QTest::newRow("coletor com caminho") << QByteArray("[analytics]\r\ntid=G-1\r\ncoletor=https://coleta.exemplo.gov.br/ga\r\n")
                                             << true << "https://coleta.exemplo.gov.br/ga";
        // A collector with another scheme, with no server or with a query string leaves both the
        // collector empty and the section unconfigured, even with a property set.
        QTest::newRow("outro esquema") << QByteArray("[analytics]\r\ntid=G-1\r\ncoletor=ftp://127.0.0.1\r\n") << false << "";
        QTest::newRow("sem servidor") << QByteArray("[analytics]\r\ntid=G-1\r\ncoletor=/g/collect\r\n") << false << "";
        QTest::newRow("com consulta") << QByteArray("[analytics]\r\ntid=G-1\r\ncoletor=http://127.0.0.1/?x=1\r\n") << false << "";
        // Only the first "analytics" section is read: its property makes the section configured,
        // while the collector in the later section is ignored and the default stays.
        QTest::newRow("coletor numa segunda seção analytics")
            << QByteArray("[analytics]\r\ntid=G-1\r\n[VEXA]\r\nAno=2022\r\n[analytics]\r\ncoletor=http://127.0.0.1:18799\r\n")
            << true << "https://www.google-analytics.com";
    }

    void configuracao()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, configurada);
        QFETCH(QString, coletor);
        // The section is built on the file just written; configurada and coletor only read it.
        const SecaoAnalytics secao{ArquivoIni(escreve(ini))};
        QCOMPARE(secao.configurada(), configurada);
        QCOMPARE(secao.coletor().toString(), coletor);
    }

    void primeiroUso_data()
    {
        // Each row gives the entity's city passed in, the file before and after preparaUso, the
        // location it must report, and whether the run counts as a first open.
        QTest::addColumn<QString>("cidade"); // the entity's, from the database
        QTest::addColumn<QByteArray>("antes");
        QTest::addColumn<QByteArray>("depois");
        QTest::addColumn<LocalUsuario>("local");
        QTest::addColumn<bool>("primeira");
        const QString sao = QStringLiteral("SÃO TESTE");
        const LocalUsuario daEntidade{sao, QStringLiteral("SP"), QStringLiteral("Brasil")};
        QTest::newRow("primeira execução")
            << sao << QByteArray("[VEXA]\r\nAno=2022\r\n[analytics]\r\ntid=G-1\r\n[ENSINOCORVEX]\r\nQUADRO2=O\r\n")
            << QByteArray("[VEXA]\r\nAno=2022\r\n[analytics]\r\ntid=G-1\r\ncidade=S\xC3O TESTE\r\nestado=SP\r\n"
                          "pais=Brasil\r\nfirst_open=N\r\n[ENSINOCORVEX]\r\nQUADRO2=O\r\n")
            << daEntidade << true;
        // A section already filled by an earlier use: preparaUso must leave it byte for byte and
        // report the stored location, not the entity's city.
        const QByteArray preenchida("[analytics]\r\ntid=G-1\r\ncidade=Campinas\r\nestado=SP\r\npais=Brasil\r\nfirst_open=N\r\n");
        const LocalUsuario campinas{QStringLiteral("Campinas"), QStringLiteral("SP"), QStringLiteral("Brasil")};
        QTest::newRow("execuções seguintes") << sao << preenchida << preenchida << campinas << false;
        QByteArray marcada = preenchida;
        marcada.replace("first_open=N", "first_open=S");
        // With first_open "S" the run stays a first open, and the file after equals the file
        // before, so the "S" is not reset to "N".
        QTest::newRow("first_open S") << sao << marcada << marcada << campinas << true;
        QByteArray minuscula = preenchida;
        minuscula.replace("first_open=N", "first_open=s");
        // The check is case-sensitive: a lowercase "s" is not a first open.
        QTest::newRow("first_open s não é S") << sao << minuscula << minuscula << campinas << false;
        // An empty cidade counts as present and stays empty, and pais from the file wins. Only the
        // missing estado and first_open are appended, at the end of the section.
        QTest::newRow("só as chaves ausentes")
            << sao << QByteArray("[analytics]\r\ntid=G-1\r\ncidade=\r\npais=Portugal\r\n")
            << QByteArray("[analytics]\r\ntid=G-1\r\ncidade=\r\npais=Portugal\r\nestado=SP\r\nfirst_open=N\r\n")
            << LocalUsuario{QString(), QStringLiteral("SP"), QStringLiteral("Portugal")} << true;
        // a line break in the city cannot add a key of its own (a collector of its choosing)
        const QString forjada = QStringLiteral("SAO TESTE\r\ncoletor=http://127.0.0.1:18799");
        // The city goes through simplified(), so CR LF becomes one space and the whole forged text
        // stays the value of cidade; no coletor key appears.
        QTest::newRow("cidade da entidade com CR LF")
            << forjada << QByteArray("[analytics]\r\ntid=G-1\r\n")
            << QByteArray("[analytics]\r\ntid=G-1\r\ncidade=SAO TESTE coletor=http://127.0.0.1:18799\r\nestado=SP\r\n"
                          "pais=Brasil\r\nfirst_open=N\r\n")
            << LocalUsuario{forjada.simplified(), QStringLiteral("SP"), QStringLiteral("Brasil")} << true;
    }

    void primeiroUso()
    {
        QFETCH(QString, cidade);
        QFETCH(QByteArray, antes);
        QFETCH(QByteArray, depois);
        QFETCH(LocalUsuario, local);
        QFETCH(bool, primeira);
        const QString caminho = escreve(antes);
        const SecaoAnalytics secao{ArquivoIni(caminho)};
        // The state passed is always "SP"; only the entity's city varies between rows.
        const SecaoAnalytics::Uso uso = secao.preparaUso(cidade, QStringLiteral("SP"));
        // The whole file is compared, so key order, line endings and where new keys land before
        // the next section are all checked.
        QCOMPARE(teste::conteudo(caminho), depois);
        QCOMPARE(uso.local.cidade, local.cidade);
        QCOMPARE(uso.local.estado, local.estado);
        QCOMPARE(uso.local.pais, local.pais);
        QCOMPARE(uso.primeiraAbertura, primeira);
        // Whatever preparaUso writes, the collector stays the default, including for the city
        // carrying CR LF.
        QCOMPARE(secao.coletor().toString(), QStringLiteral("https://www.google-analytics.com"));
    }
};

QTEST_MAIN(TesteSecaoAnalytics)
#include "tst_secaoanalytics.moc"
