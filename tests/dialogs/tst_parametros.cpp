// The Quadro 2 parameter dialog: what it shows for each stored value, "Sair" as the only way out,
// the key written with every other byte of the INI kept, "C" reaching the next run of Quadro 2, and
// each user's own copy of the INI on terminal services.
#include "dialogs/TFrmQuadroGeral.h"
#include "dialogs/TelaDaExecucao.h"
#include "report/RelatorioPreparado.h"
#include "dialogs/TfrmParamentros.h"
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "base/MensagensGravadas.h"
#include "printouts/ModuloRelatorio.h"
#include "suite/OpcaoQuadro2.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace ensino;

namespace {

const QByteArray iniBase = "[VEXA]\r\nAno=2022\r\n; mantido como está\r\nCaminho_Base_Dados = /dados/ \r\n\r\n[OUTRA]\r\nX=1";

void grava(const QString &arquivo, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("não gravou %s", qPrintable(arquivo));
}

} // namespace

class TesteParametros : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    MensagensGravadas mensagens;

    QString iniPrograma() const { return pasta.caminho(QStringLiteral("programa/VEXA.INI")); }

    // Opens the dialog, optionally picks an item, leaves with "Sair"; returns the item it showed.
    int usaDialogo(int escolha = -1)
    {
        TfrmParamentros d(mensagens);
        d.show();
        const int mostrado = d.itemSelecionado();
        if (escolha >= 0)
            d.rgPrevisao->button(escolha)->click();
        d.btnSair->click();
        if (d.isVisible() || d.result() != QDialog::Accepted)
            qWarning("Sair não fechou o diálogo");
        return mostrado;
    }

private Q_SLOTS:
    void init()
    {
        mensagens = MensagensGravadas();
        qunsetenv("APPDATA");
        definePastaPrograma(pasta.caminho(QStringLiteral("programa")));
        grava(iniPrograma(), iniBase);
    }

    void aparencia()
    {
        TfrmParamentros d(mensagens);
        QCOMPARE(d.windowTitle(), QStringLiteral("Parâmetros"));
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(d.lbCabecalho->text(), QStringLiteral("Parâmetro para o Quadro 2"));
        QCOMPARE(d.findChild<QGroupBox *>()->title(), QStringLiteral(" Valores da Previsão "));
        QCOMPARE(d.rgPrevisao->button(0)->text(), QStringLiteral("por Orçamento"));
        QCOMPARE(d.rgPrevisao->button(1)->text(), QStringLiteral("por Cronograma de Arrecadação"));
        QCOMPARE(d.btnSair->text(), QStringLiteral("Sair"));
    }

    // First use: no key, "por Orçamento"; "Sair" adds the section and key and changes nothing else.
    void primeiroUso()
    {
        QCOMPARE(usaDialogo(), 0);
        QCOMPARE(teste::conteudo(iniPrograma()), iniBase + "\r\n[ENSINOCORVEX]\r\nQUADRO2=O\r\n");
        QVERIFY(mensagens.textos().isEmpty());
    }

    void leitura_data()
    {
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("daExecucao"); // what the next run dialog passes to Quadro 2
        QTest::newRow("chave vazia") << QByteArray("QUADRO2=") << 0 << "O";
        QTest::newRow("O") << QByteArray("QUADRO2=O") << 0 << "O";
        QTest::newRow("C") << QByteArray("quadro2 = C") << 1 << "C";
        QTest::newRow("outro texto") << QByteArray("QUADRO2=X") << 1 << "X";
    }
    void leitura()
    {
        QFETCH(QByteArray, linha);
        QFETCH(int, item);
        QFETCH(QString, daExecucao);
        grava(iniPrograma(), "[ENSINOCORVEX]\r\n" + linha + "\r\n" + iniBase);
        QCOMPARE(itemQuadro2DoIni(), item);
        QCOMPARE(TIPOQ2DoIni(), daExecucao);
        TfrmParamentros d(mensagens);
        d.show();
        QCOMPARE(d.itemSelecionado(), item);
    }

    // Esc and the window's close do not close it; "Sair" does.
    void soSairFecha()
    {
        TfrmParamentros d(mensagens);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(&d, Qt::Key_Escape);
        d.close();
        QVERIFY(d.isVisible());
        QCOMPARE(teste::conteudo(iniPrograma()), iniBase);
        d.btnSair->click();
        QVERIFY(!d.isVisible());
    }

    // "por Cronograma de Arrecadação" then "Sair": the key becomes "C" in place, and the next run
    // dialog of Quadro 2 passes "C" to its generator.
    void cronogramaChegaAoQuadro2()
    {
        grava(iniPrograma(), "[ENSINOCORVEX]\r\nQUADRO2=O\r\n" + iniBase);
        QCOMPARE(usaDialogo(1), 0);
        QCOMPARE(teste::conteudo(iniPrograma()), "[ENSINOCORVEX]\r\nQUADRO2=C\r\n" + iniBase);

        fb::Conexao conexao;
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("ano.fdb"))));
        conexao.executa(QStringLiteral("INSERT INTO CADCLI (CGC, CLNT1, MEXER, EMPRESA) VALUES ('1', 'MUNICÍPIO', '2022', 1)"));
        struct : TelaDaExecucao {
            void mostra(RelatorioPreparado) override {}
            InteracaoAssinatura assinatura() override { return {}; }
        } tela;
        TFrmQuadroGeral execucao(conexao, mensagens, tela);
        execucao.setTag(1);
        execucao.show();
        QVERIFY(execucao.FDMQuadroReferencia());
        QCOMPARE(execucao.FDMQuadroReferencia()->opcaoQuadro2(), QStringLiteral("C"));
        QVERIFY(mensagens.textos().isEmpty());
    }

    // Terminal services: each user's choice goes to his own copy; the program folder's INI stays.
    void copiaDeCadaUsuario()
    {
        const QByteArray comTs = "[VEXA]\r\nTERMINAL_SERVICES=S\r\n" + iniBase;
        grava(iniPrograma(), comTs);
        const QString ana = pasta.caminho(QStringLiteral("ana"));
        const QString rui = pasta.caminho(QStringLiteral("rui"));
        qputenv("APPDATA", ana.toUtf8());
        QCOMPARE(usaDialogo(1), 0);
        qputenv("APPDATA", rui.toUtf8());
        QCOMPARE(usaDialogo(), 0);
        qputenv("APPDATA", ana.toUtf8());
        QCOMPARE(usaDialogo(), 1);

        const QString copia = QStringLiteral("/Marovent/VEXA_8/VEXA.INI");
        QCOMPARE(teste::conteudo(ana + copia), comTs + "\r\n[ENSINOCORVEX]\r\nQUADRO2=C\r\n");
        QCOMPARE(teste::conteudo(rui + copia), comTs + "\r\n[ENSINOCORVEX]\r\nQUADRO2=O\r\n");
        QCOMPARE(teste::conteudo(iniPrograma()), comTs);
    }
};

QTEST_MAIN(TesteParametros)
#include "tst_parametros.moc"
