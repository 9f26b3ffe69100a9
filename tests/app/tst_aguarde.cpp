// Work on a thread of its own under the wait window: the windows answer while a long statement
// runs, "Cancelar" stops the engine's statement at once and writes nothing, and a program that
// ends during a run lets its work go cleanly.
#include "dialogs/EsperaDoTrabalho.h"
#include "dialogs/TfrmAguardeVista.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "support/BancoTeste.h"
#include "support/EsperasContadas.h"
#include "support/ExecucaoTeste.h"
#include "support/PastaTeste.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <atomic>

using namespace ensino;

namespace {

// A statement the engine takes long to answer: the catalogue crossed with itself four times.
const QString kLonga = QStringLiteral("SELECT COUNT(*) AS N FROM RDB$FIELDS A, RDB$FIELDS B, RDB$FIELDS C, RDB$FIELDS D");

TfrmAguardeVista *janelaDeEspera()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *j = qobject_cast<TfrmAguardeVista *>(w); j && j->isVisible())
            return j;
    return nullptr;
}

} // namespace

class TesteAguarde : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString banco;

    // A work that says where it is, then runs the long statement and, when it ends, writes `arquivo`.
    TrabalhoEmSegundoPlano::Tarefa longa(std::atomic_bool &terminouConsulta, const QString &arquivo = {})
    {
        return [&terminouConsulta, arquivo](fb::Conexao &c, TrabalhoEmSegundoPlano &t) {
            t.informa(QStringLiteral("Gerando QUADRO 3 - 3 de 9, faltam 6"));
            auto q = c.consulta(kLonga);
            q.proxima();
            terminouConsulta = true;
            if (!arquivo.isEmpty()) {
                QFile f(arquivo);
                f.open(QIODevice::WriteOnly);
            }
        };
    }

private Q_SLOTS:
    void initTestCase()
    {
        banco = pasta.caminho(QStringLiteral("ano.fdb"));
        TESTE_SEM_ERRO(teste::criaBancoTeste(banco));
    }

    // The window while the work goes on: what it looks like, what the work says in it, an event
    // posted meanwhile handled before the work ends, and "Cancelar" ending it within a second.
    void respondeECancela()
    {
        std::atomic_bool terminouConsulta = false;
        const QString arquivo = pasta.caminho(QStringLiteral("nao-gravado.txt"));
        TrabalhoEmSegundoPlano trabalho(teste::parametrosDaExecucaoTeste(banco), longa(terminouConsulta, arquivo));
        bool eventoAtendidoDuranteOTrabalho = false;
        QSize tamanho;
        QString linha, titulo;
        bool semBorda = false;
        QElapsedTimer relogio;
        QTimer::singleShot(300, [&] {
            eventoAtendidoDuranteOTrabalho = !trabalho.encerrado() && !terminouConsulta;
            TfrmAguardeVista *janela = janelaDeEspera();
            QVERIFY(janela);
            tamanho = janela->size();
            semBorda = janela->windowFlags() & Qt::FramelessWindowHint;
            titulo = janela->findChild<QLabel *>(QStringLiteral("lbAguarde"))->text();
            linha = janela->lbMensagem->text();
            relogio.start();
            janela->btnCancelar->click();
        });
        teste::EsperasContadas esperas;
        const ResultadoTrabalho r = aguardaTrabalho(nullptr, trabalho, QStringLiteral("Gerando QUADRO 3"));
        const qint64 aposCancelar = relogio.elapsed();
        QVERIFY(eventoAtendidoDuranteOTrabalho);
        QCOMPARE(r.fim, FimDoTrabalho::Interrompido);
        QVERIFY2(aposCancelar < 1000, qPrintable(QString::number(aposCancelar)));
        QVERIFY(!terminouConsulta);
        QVERIFY(!QFile::exists(arquivo));
        QCOMPARE(tamanho, QSize(400, 128));
        QVERIFY(semBorda);
        QCOMPARE(titulo, QStringLiteral("Aguarde..."));
        QCOMPARE(linha, QStringLiteral("Gerando QUADRO 3 - 3 de 9, faltam 6"));
        QCOMPARE(esperas.mostradas, 1);
        QCOMPARE(esperas.abertas, 0);
    }

    // A failure reaches the window thread as the message the user reads.
    void falhaComMensagem()
    {
        TrabalhoEmSegundoPlano trabalho(teste::parametrosDaExecucaoTeste(banco), [](fb::Conexao &c, TrabalhoEmSegundoPlano &) {
            c.consulta(QStringLiteral("SELECT X FROM TABELA_QUE_NAO_EXISTE"));
        });
        const ResultadoTrabalho r = aguardaTrabalho(nullptr, trabalho, {});
        QCOMPARE(r.fim, FimDoTrabalho::Falhou);
        QVERIFY2(r.mensagem.contains(QStringLiteral("TABELA_QUE_NAO_EXISTE")), qPrintable(r.mensagem));
    }

    // The program ends during a run (the session closes): the wait returns, and the work, left to
    // its destructor, stops its statement and ends within a second, writing nothing. Last: the
    // application's loops stay told to quit afterwards.
    void programaEncerradoDuranteOTrabalho()
    {
        std::atomic_bool terminouConsulta = false;
        const QString arquivo = pasta.caminho(QStringLiteral("abandonado.txt"));
        QElapsedTimer relogio;
        {
            auto trabalho = std::make_unique<TrabalhoEmSegundoPlano>(teste::parametrosDaExecucaoTeste(banco),
                                                                     longa(terminouConsulta, arquivo));
            QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
            QCOMPARE(aguardaTrabalho(nullptr, *trabalho, {}).fim, FimDoTrabalho::Abandonado);
            relogio.start();
        }
        QVERIFY2(relogio.elapsed() < 1000, qPrintable(QString::number(relogio.elapsed())));
        QVERIFY(!terminouConsulta);
        QVERIFY(!QFile::exists(arquivo));
    }
};

QTEST_MAIN(TesteAguarde)
#include "tst_aguarde.moc"
