// The stored signature set in XMLFORFILES: first use, what is written and read back, a failed
// store update, a stored packet that cannot be read, and loose copies in the year's data folder
// imported once.
#include "suite/ArmazemXml.h"
#include "suite/CdsAssinatura.h"
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "packets/PacoteXml.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"

#include <QtTest>

using namespace ensino;

namespace {

RegistroAssinatura registro(const QString &codigo, const QString &nome)
{
    return {codigo,
            {LadoAssinatura{true, nome, QStringLiteral("PREFEITO MUNICIPAL"), QStringLiteral("218.547.306-90"), 1},
             LadoAssinatura{false, QStringLiteral("ANA PAULA"), QStringLiteral("CONTADORA"), QString(), 2},
             LadoAssinatura{true, QStringLiteral("JOSÉ CARLOS"), QStringLiteral("TESOUREIRO"), QStringLiteral("412.378.590-50"), 3}}};
}

QByteArray pacoteDe(const RegistroAssinatura &r)
{
    CdsAssinatura cds;
    cds.posta(r);
    return escrevePacoteXml(cds.pacote());
}

void escreve(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(conteudo), conteudo.size());
}

} // namespace

class TesteArmazemXml : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;
    QStringList avisos;
    QString dados; // the year's data folder of the INI
    int bancos = 0;

    ArmazemXml armazem(fb::Conexao &c)
    {
        return ArmazemXml(c, [this](const QString &t) { avisos << t; });
    }

    QStringList nomesGuardados()
    {
        QStringList r;
        auto q = conexao.consulta(QStringLiteral("SELECT NOMEARQUIVO FROM XMLFORFILES ORDER BY NOMEARQUIVO"));
        while (q.proxima())
            r << q.texto(QStringLiteral("NOMEARQUIVO"));
        return r;
    }

    // The stored blob as it is, read without the store (which refuses one larger than any packet).
    static QByteArray guardado(fb::Conexao &c, const QString &nome = CdsAssinatura::NOME_XML_ASSINATURA())
    {
        auto q = c.consulta(QStringLiteral("SELECT ARQUIVO FROM XMLFORFILES WHERE NOMEARQUIVO = ?"), {nome});
        return q.proxima() ? q.valor(0).toByteArray() : QByteArray("<ausente>");
    }

    QString solto() const { return dados + CdsAssinatura::NOME_XML_ASSINATURA(); }

private Q_SLOTS:
    void initTestCase()
    {
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("ano.fdb"))));
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("programa"))));
        definePastaPrograma(pasta.caminho(QStringLiteral("programa")));
        escreve(pasta.caminho(QStringLiteral("programa/VEXA.INI")),
                "[VEXA]\r\nAno=2022\r\nCaminho_Base_Dados=" + pasta.caminho(QStringLiteral("base/")).toUtf8() + "\r\n");
        dados = pasta.caminho(QStringLiteral("base/ARQ2022/"));
        QVERIFY(QDir().mkpath(dados));
    }

    void init()
    {
        avisos.clear();
        conexao.executa(QStringLiteral("DELETE FROM XMLFORFILES"));
        for (const QString &f : QDir(dados).entryList(QDir::Files))
            QVERIFY(QFile::remove(dados + f));
    }

    // The loose copy lives in the year's data folder of the suite INI.
    void caminhoDoArquivoSolto()
    {
        QCOMPARE(CdsAssinatura::caminhoArquivo(), solto());
    }

    // No stored file: an empty set; saving an empty set stores nothing.
    void primeiroUso()
    {
        ArmazemXml a = armazem(conexao);
        CdsAssinatura cds;
        cds.carrega(a);
        QVERIFY(cds.pacote().vazio());
        QCOMPARE(cds.pacote().campos().size(), 16);
        QVERIFY(!cds.localiza(QStringLiteral("0")));
        cds.grava(a);
        QCOMPARE(nomesGuardados(), QStringList());
        QCOMPARE(avisos, QStringList());
    }

    // The stored blob is the packet of the whole set, one row per entity; a new load gives the records back.
    void gravaERele()
    {
        ArmazemXml a = armazem(conexao);
        CdsAssinatura cds;
        cds.posta(registro(QStringLiteral("1"), QStringLiteral("JOÃO & \"FILHO\"")));
        cds.posta(registro(QStringLiteral("12"), QStringLiteral("MARIA")));
        cds.posta(registro(QStringLiteral("1"), QStringLiteral("MARCOS ANTÔNIO")));
        cds.grava(a);
        QCOMPARE(nomesGuardados(), QStringList{CdsAssinatura::NOME_XML_ASSINATURA()});
        const QByteArray blob = guardado(conexao);
        QCOMPARE(blob, escrevePacoteXml(cds.pacote()));
        QVERIFY(blob.startsWith("<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"));
        QVERIFY(blob.contains("NOME_ESQUERDA=\"MARCOS ANT&#212;NIO\""));

        fb::Conexao outra;
        outra.conecta(conexao.parametros());
        ArmazemXml b = armazem(outra);
        CdsAssinatura lido;
        lido.carrega(b);
        QCOMPARE(lido.pacote().linhas(), 2);
        QCOMPARE(lido.localiza(QStringLiteral("1")), registro(QStringLiteral("1"), QStringLiteral("MARCOS ANTÔNIO")));
        QCOMPARE(lido.localiza(QStringLiteral("12")), registro(QStringLiteral("12"), QStringLiteral("MARIA")));
        QVERIFY(!lido.localiza(QStringLiteral("01")));
    }

    // A failed update is rolled back and reported with the database's message; the stored set
    // stays as it was.
    void falhaAoGravarNaoMudaNada()
    {
        fb::Conexao c;
        c.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("falha%1.fdb").arg(++bancos))));
        ArmazemXml a = armazem(c);
        const QByteArray antes = pacoteDe(registro(QStringLiteral("1"), QStringLiteral("ANTES")));
        a.grava(CdsAssinatura::NOME_XML_ASSINATURA(), antes);
        c.executa(QStringLiteral("CREATE EXCEPTION E_FALHA_TESTE 'falha provocada no teste'"));
        c.executa(QStringLiteral("CREATE TRIGGER T_FALHA_TESTE FOR XMLFORFILES BEFORE INSERT OR UPDATE AS BEGIN "
                                 "EXCEPTION E_FALHA_TESTE; END"));
        CdsAssinatura cds;
        cds.carrega(a);
        cds.posta(registro(QStringLiteral("1"), QStringLiteral("DEPOIS")));
        try {
            cds.grava(a);
            QFAIL("a falha deveria chegar ao chamador");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().contains(QStringLiteral("falha provocada no teste")), qPrintable(e.mensagem()));
            QVERIFY2(e.mensagem().contains(QStringLiteral("\"ASSINATURA_RELATORIO_ENSINO.XML\"")), qPrintable(e.mensagem()));
        }
        QVERIFY(!c.emTransacao());
        QCOMPARE(guardado(c), antes);
    }

    // A stored packet that cannot be read (cut short, or larger than any packet, which is not even
    // read into memory): a clear error naming the file; the blob and the set in memory stay as they were.
    void pacoteIlegivelFicaIntacto_data()
    {
        QTest::addColumn<QByteArray>("estragado");
        QTest::addColumn<QString>("causa");
        const QByteArray bom = pacoteDe(registro(QStringLiteral("1"), QStringLiteral("A")));
        QTest::newRow("cortado") << bom.left(300) << "Pacote XML inválido no caractere";
        QTest::newRow("grande demais") << bom + QByteArray(kTamanhoMaximoPacote, ' ')
                                       << "Pacote XML inválido: o pacote passa do limite de 16.777.216 bytes.";
    }
    void pacoteIlegivelFicaIntacto()
    {
        QFETCH(QByteArray, estragado);
        QFETCH(QString, causa);
        armazem(conexao).grava(CdsAssinatura::NOME_XML_ASSINATURA(), estragado);
        CdsAssinatura cds;
        cds.posta(registro(QStringLiteral("5"), QStringLiteral("EM MEMÓRIA")));
        ArmazemXml a = armazem(conexao);
        try {
            cds.carrega(a);
            QFAIL("deveria recusar o pacote");
        } catch (const ErroPacote &e) {
            QVERIFY2(e.mensagem().startsWith(QStringLiteral("O arquivo \"ASSINATURA_RELATORIO_ENSINO.XML\" gravado no banco "
                                                            "de dados (tabela XMLFORFILES) não pôde ser lido e não foi alterado.")),
                     qPrintable(e.mensagem()));
            QVERIFY2(e.mensagem().contains(causa), qPrintable(e.mensagem()));
        }
        QCOMPARE(cds.localiza(QStringLiteral("5")), registro(QStringLiteral("5"), QStringLiteral("EM MEMÓRIA")));
        QCOMPARE(guardado(conexao), estragado);
    }

    // A loose copy replaces the stored one and is moved aside; with "_IMPORTADO_" taken, under
    // the next free number. The earlier moved-aside file is left alone.
    void arquivoSoltoImportadoEPostoDeLado()
    {
        armazem(conexao).grava(CdsAssinatura::NOME_XML_ASSINATURA(), pacoteDe(registro(QStringLiteral("1"), QStringLiteral("GUARDADO"))));
        const QByteArray primeiro = pacoteDe(registro(QStringLiteral("1"), QStringLiteral("SOLTO UM")));
        const QByteArray segundo = pacoteDe(registro(QStringLiteral("1"), QStringLiteral("SOLTO DOIS")));
        escreve(solto(), primeiro);
        ArmazemXml a = armazem(conexao);
        CdsAssinatura cds;
        cds.carrega(a);
        QCOMPARE(cds.localiza(QStringLiteral("1"))->lados[0].nome, QStringLiteral("SOLTO UM"));
        QVERIFY(!QFile::exists(solto()));
        QCOMPARE(teste::conteudo(dados + QStringLiteral("_IMPORTADO_ASSINATURA_RELATORIO_ENSINO.XML")), primeiro);

        escreve(solto(), segundo);
        cds.carrega(a);
        QCOMPARE(cds.localiza(QStringLiteral("1"))->lados[0].nome, QStringLiteral("SOLTO DOIS"));
        QVERIFY(!QFile::exists(solto()));
        QCOMPARE(teste::conteudo(dados + QStringLiteral("_IMPORTADO_ASSINATURA_RELATORIO_ENSINO.XML")), primeiro);
        QCOMPARE(teste::conteudo(dados + QStringLiteral("_IMPORTADO_2_ASSINATURA_RELATORIO_ENSINO.XML")), segundo);
        QCOMPARE(nomesGuardados(), QStringList{CdsAssinatura::NOME_XML_ASSINATURA()});
        QCOMPARE(avisos, QStringList());
    }

    // A loose copy that cannot be moved aside is imported once and reported once: what the user
    // confirms afterwards is not overwritten by it at the next loads.
    void arquivoSoltoQueNaoSaiDoLugar()
    {
        escreve(dados + QStringLiteral("_IMPORTADO_ASSINATURA_RELATORIO_ENSINO.XML"), "antigo");
        for (int n = 2; n <= 99; ++n)
            escreve(dados + QStringLiteral("_IMPORTADO_%1_ASSINATURA_RELATORIO_ENSINO.XML").arg(n), "antigo");
        const QByteArray doArquivo = pacoteDe(registro(QStringLiteral("1"), QStringLiteral("DO ARQUIVO")));
        escreve(solto(), doArquivo);

        ArmazemXml a = armazem(conexao);
        CdsAssinatura cds;
        cds.carrega(a);
        QCOMPARE(cds.localiza(QStringLiteral("1"))->lados[0].nome, QStringLiteral("DO ARQUIVO"));
        QCOMPARE(avisos.size(), 1);
        QVERIFY2(avisos[0].contains(solto()) && avisos[0].contains(QStringLiteral("não será importado de novo")),
                 qPrintable(avisos[0]));
        QCOMPARE(teste::conteudo(solto()), doArquivo);

        cds.posta(registro(QStringLiteral("1"), QStringLiteral("CONFIRMADO")));
        cds.grava(a);
        for (int vez = 0; vez < 2; ++vez) {
            CdsAssinatura depois;
            depois.carrega(a);
            QCOMPARE(depois.localiza(QStringLiteral("1"))->lados[0].nome, QStringLiteral("CONFIRMADO"));
        }
        QCOMPARE(avisos.size(), 1);
        QCOMPARE(teste::conteudo(dados + QStringLiteral("_IMPORTADO_ASSINATURA_RELATORIO_ENSINO.XML")), QByteArray("antigo"));

        // a different loose file put there later is imported again
        escreve(solto(), pacoteDe(registro(QStringLiteral("1"), QStringLiteral("OUTRO ARQUIVO"))));
        cds.carrega(a);
        QCOMPARE(cds.localiza(QStringLiteral("1"))->lados[0].nome, QStringLiteral("OUTRO ARQUIVO"));
        QCOMPARE(avisos.size(), 2);
    }

    // A loose copy that is not a packet, or is larger than any packet, is not imported over the
    // stored set.
    void arquivoSoltoIlegivel_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::newRow("não é um pacote") << QByteArray("COD_EMPRESA;NOME\r\n1;JOÃO\r\n");
        QTest::newRow("grande demais") << pacoteDe(registro(QStringLiteral("1"), QStringLiteral("SOLTO")))
                + QByteArray(kTamanhoMaximoPacote, ' ');
    }
    void arquivoSoltoIlegivel()
    {
        QFETCH(QByteArray, conteudo);
        const QByteArray bom = pacoteDe(registro(QStringLiteral("1"), QStringLiteral("GUARDADO")));
        armazem(conexao).grava(CdsAssinatura::NOME_XML_ASSINATURA(), bom);
        escreve(solto(), conteudo);
        ArmazemXml a = armazem(conexao);
        CdsAssinatura cds;
        cds.carrega(a);
        QCOMPARE(cds.localiza(QStringLiteral("1"))->lados[0].nome, QStringLiteral("GUARDADO"));
        QCOMPARE(guardado(conexao), bom);
        QVERIFY(QFile::exists(solto()));
        QCOMPARE(avisos.size(), 1);
        QVERIFY2(avisos[0].contains(solto()) && avisos[0].contains(QStringLiteral("não foi importado")), qPrintable(avisos[0]));
    }
};

QTEST_MAIN(TesteArmazemXml)
#include "tst_armazemxml.moc"
