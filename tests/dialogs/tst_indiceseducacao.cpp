// The panel "Índices da Educação" on the demo year: the computation runs on its own thread while
// the window goes on answering, fills the table with every verdict and the chart with every index
// and its minimum, writes the PDF page and the CSV file; "Cancelar" frees the window at once and no
// later point arrives; a failure of the computation is told in a message.
#include "dialogs/ApuracaoEmSegundoPlano.h"
#include "dialogs/GraficoIndicesVista.h"
#include "dialogs/TDateEditBox.h"
#include "dialogs/TFrmIndicesEducacao.h"
#include "firebird/FbConexao.h"
#include "base/FormatoBrasil.h"
#include "base/MensagensGravadas.h"
#include "support/AnoDemoTeste.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QtCharts/QLineSeries>
#include <QtTest>

using namespace ensino;

namespace {
constexpr int kEspera = 120000; // ms: the whole year on a shared machine
}

class TesteIndicesEducacao : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    db::demo::ResultadoDemo demo;
    fb::Conexao conexao;
    MensagensGravadas mensagens;

    std::unique_ptr<TFrmIndicesEducacao> abre(const QDate &ate)
    {
        auto dlg = std::make_unique<TFrmIndicesEducacao>(conexao, mensagens);
        dlg->show();
        dlg->edAte->setDate(ate);
        return dlg;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TESTE_SEM_ERRO(demo = teste::criaAnoDemoMinimo(pasta.caminho(QStringLiteral("demo"))));
        conexao.conecta(teste::parametrosTeste(demo.banco));
    }

    void apuraOAnoEnquantoAJanelaResponde()
    {
        auto dlg = abre(QDate(2022, 12, 31));
        bool respondeu = false;
        bool apurandoAoResponder = false;
        QTimer::singleShot(0, dlg.get(), [&] {
            respondeu = true;
            apurandoAoResponder = dlg->apurando();
        });
        QVERIFY(dlg->ApurarClick());
        QVERIFY(!dlg->btnApurar->isEnabled());
        QVERIFY(dlg->btnCancelar->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->apurando(), kEspera);
        QVERIFY(respondeu);
        QVERIFY(apurandoAoResponder); // the event loop ran while the indices were computed
        QCOMPARE(mensagens.textos(), QStringList());

        QCOMPARE(dlg->pontos().size(), 12);
        QCOMPARE(dlg->lbSituacao->text(), QStringLiteral("Índices apurados até 31/12/2022 (12 datas)."));
        QCOMPARE(dlg->progresso->value(), 12);
        QCOMPARE(dlg->grade->rowCount(), 6);
        QStringList situacoes;
        for (int r = 0; r < 6; ++r)
            situacoes << dlg->grade->item(r, 8)->text();
        QVERIFY(situacoes.contains(QStringLiteral("cumpre")));
        QVERIFY(situacoes.contains(QStringLiteral("não cumpre")));
        // the figures as the panel computed them, in the Brazilian form
        const IndiceEducacao &primeiro = dlg->pontos().last().indices.first();
        QCOMPARE(dlg->grade->item(0, 1)->text(), brasil::numero(primeiro.base, 2));
        QCOMPARE(dlg->grade->item(0, 5)->text(), brasil::numero(*primeiro.percentual, 2) + QStringLiteral(" %"));

        // a line per index and a dashed line per minimum, each line with a value per month
        const QList<QAbstractSeries *> series = dlg->grafico->chart()->series();
        QCOMPARE(series.size(), 12);
        int linhasCheias = 0;
        for (QAbstractSeries *s : series)
            if (static_cast<QLineSeries *>(s)->pen().style() == Qt::SolidLine) {
                ++linhasCheias;
                QCOMPARE(static_cast<QLineSeries *>(s)->count(), 12);
            }
        QCOMPARE(linhasCheias, 6);

        QVERIFY(dlg->btnPdf->isEnabled() && dlg->btnCsv->isEnabled());
        const QString pdf = pasta.caminho(QStringLiteral("painel.pdf"));
        const QString csv = pasta.caminho(QStringLiteral("painel.csv"));
        QVERIFY(dlg->exportaPdf(pdf));
        QVERIFY(dlg->exportaCsv(csv));
        QCOMPARE(teste::paginasDoPdf(pdf).size(), 1);
        QFile arquivo(csv);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QCOMPARE(arquivo.readAll().count('\n'), 1 + 12 * 6);
        // the suite INI is never a target
        QVERIFY(!dlg->exportaCsv(demo.ini));
        QCOMPARE(mensagens.mensagens().size(), 1);
        mensagens = MensagensGravadas();
    }

    void cancelarLiberaAJanelaNaHora()
    {
        auto dlg = abre(QDate(2022, 12, 31));
        QVERIFY(dlg->ApurarClick());
        // "Cancelar" as soon as the panel's date has arrived
        bool clicado = false;
        connect(dlg->findChild<ApuracaoEmSegundoPlano *>(), &ApuracaoEmSegundoPlano::ponto, dlg.get(), [&] {
            if (!clicado) {
                clicado = true;
                QTest::mouseClick(dlg->btnCancelar, Qt::LeftButton);
            }
        });
        QTRY_VERIFY_WITH_TIMEOUT(clicado, kEspera);
        // at once, without waiting for the thread
        QVERIFY(!dlg->apurando());
        QVERIFY(dlg->btnApurar->isEnabled());
        QVERIFY(!dlg->btnCancelar->isEnabled());
        QVERIFY(!dlg->btnPdf->isEnabled());
        QCOMPARE(dlg->lbSituacao->text(), QStringLiteral("Apuração cancelada."));
        QCOMPARE(dlg->pontos().size(), 1);
        QCOMPARE(dlg->grade->rowCount(), 6);
        // the stopped computation ends on its own and brings nothing more
        QTRY_VERIFY_WITH_TIMEOUT(dlg->findChildren<ApuracaoEmSegundoPlano *>().isEmpty(), kEspera);
        QCoreApplication::processEvents();
        QCOMPARE(dlg->pontos().size(), 1);
        QCOMPARE(mensagens.textos(), QStringList());
        // a part of the trend is not exported
        QVERIFY(!dlg->exportaCsv(pasta.caminho(QStringLiteral("parcial.csv"))));
        QCOMPARE(mensagens.textos(), QStringList{QStringLiteral("Apure os índices até o fim antes de exportá-los.")});
        QVERIFY(!QFile::exists(pasta.caminho(QStringLiteral("parcial.csv"))));
        mensagens = MensagensGravadas();
    }

    void falhaDaApuracaoEmMensagem()
    {
        auto dlg = abre(QDate(2021, 12, 31));
        QVERIFY(dlg->ApurarClick());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->apurando(), kEspera);
        QCOMPARE(mensagens.mensagens().size(), 1);
        QCOMPARE(mensagens.mensagens().first().texto, QStringLiteral("A data 31/12/2021 não é do exercício de 2022."));
        QCOMPARE(dlg->lbSituacao->text(), QStringLiteral("A apuração não foi concluída."));
        QVERIFY(dlg->btnApurar->isEnabled());
        QVERIFY(!dlg->btnCsv->isEnabled());
        mensagens = MensagensGravadas();
    }

    // Closing the window while it computes stops the computation and waits for its thread.
    void fecharDuranteAApuracao()
    {
        auto dlg = abre(QDate(2022, 12, 31));
        QVERIFY(dlg->ApurarClick());
        QVERIFY(dlg->apurando());
        dlg.reset();
        QCOMPARE(mensagens.textos(), QStringList());
    }
};

QTEST_MAIN(TesteIndicesEducacao)
#include "tst_indiceseducacao.moc"
