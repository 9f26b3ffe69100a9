// Signatures on the desktop: the menu item opens the signature dialog, and a report for an entity
// without signatures asks "Definir Assinaturas?" (No prints without blocks; Yes opens the dialog,
// whose confirmed blocks print from the next preparation on).
#include "app/AssinaturaNaTela.h"
#include "app/TFrmPrincipalEnsino.h"
#include "dialogs/AcaoModal.h"
#include "dialogs/EsperaDoTrabalho.h"
#include "dialogs/TFDefineAssina.h"
#include "suite/ArmazemXml.h"
#include "suite/CdsAssinatura.h"
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "base/Funcoes.h"
#include "base/MensagensGravadas.h"
#include "printouts/InteracaoAssinatura.h"
#include "printouts/ModuloRelatorio.h"
#include "service/ServicoQuadros.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/ExecucaoTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace ensino;

namespace {
// Command-line arguments handed to the main window, used as they stand.
const QStringList linhaDeComando{QStringLiteral("EnsinoCorvex2022"), QStringLiteral("ok"), QStringLiteral("x"),
                                 QStringLiteral("Maria")};
} // namespace

// All tests share one database, one connection and one main window. init clears the stored XML and
// the recorded messages, so each test starts with no signatures defined.
class TesteAssinaturaNaTela : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    QString banco;
    fb::Conexao conexao;
    MensagensGravadas mensagens;
    std::unique_ptr<TFrmPrincipalEnsino> janela;
    int pdfs = 0;

    // The text of the last page of a Quadro 1 printout, run as the run dialog runs it: on a thread of
    // its own, the signature question asked on the window thread.
    QString imprime(ModuloRelatorio &modulo)
    {
        // Each printout gets its own numbered PDF, so a second print in the same test does not
        // overwrite the first.
        const QString pdf = pasta.caminho(QStringLiteral("q1-%1.pdf").arg(++pdfs));
        teste::SaidaPdfTeste saida(pdf);
        modulo.defineSaida(&saida);
        // The interaction opens the signature dialog by triggering the window's own menu action,
        // the same path menuAbreODialogo covers, and reports its messages through mensagens.
        const InteracaoAssinatura naTela = assinaturaNaTela([this] { janela->AcDefineAssina->trigger(); }, mensagens);
        // The module prints on the work's thread over a connection of its own. interacaoDoTrabalho
        // carries the signature question back to the window thread, where the handlers set up by
        // quandoModal can answer the boxes.
        TrabalhoEmSegundoPlano trabalho(teste::parametrosDaExecucaoTeste(banco), [&](fb::Conexao &c, TrabalhoEmSegundoPlano &t) {
            modulo.imprime(c, QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1),
                           QDate(2022, 3, 31), true, interacaoDoTrabalho(naTela, t));
        });
        // Runs the window's event loop until the work ends, which is what lets the question and
        // the dialog appear meanwhile.
        const ResultadoTrabalho fim = aguardaTrabalho(nullptr, trabalho, QStringLiteral("Gerando QUADRO 1"));
        // An unfinished run only warns here; the caller's checks on the page text then decide the
        // test.
        if (fim.fim != FimDoTrabalho::Concluido)
            qWarning("a execução não foi até o fim: %s", qPrintable(fim.mensagem));
        // Index paginas - 1 is the last page. value() gives an empty string when the index is out
        // of range, for example -1 when nothing was printed.
        return teste::paginasDoPdf(pdf).value(saida.paginas - 1);
    }
    // Opens module 0 with the session read from the shared connection; each call gives a fresh
    // module.
    std::unique_ptr<ModuloRelatorio> quadro1() { return servico::abreModulo(0, servico::leSessao(conexao)); }

private Q_SLOTS:
    void initTestCase()
    {
        banco = pasta.caminho(QStringLiteral("ano.fdb"));
        conexao.conecta(teste::criaBancoTeste(banco));
        teste::cadastraEntidade(conexao);
        conexao.executa(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')"));
        // A single entry dated 2022-03-10 falls within the printed period of 01/01 to 31/03/2022,
        // so the page has figures to show.
        teste::DiarioTeste(conexao).lanca("2022-03-10", 10, "621200000", "0", "800.50", {{"CODRE", "1113031101"}});
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("programa"))));
        definePastaPrograma(pasta.caminho(QStringLiteral("programa")));
        // The window is built only after the program folder is set, and then it is kept for all
        // tests.
        janela = std::make_unique<TFrmPrincipalEnsino>(conexao, mensagens, linhaDeComando);
    }

    void init()
    {
        // Reset so that message checks count only this test's messages. The DELETE drops any
        // stored signatures, so each print asks the question again.
        mensagens = MensagensGravadas();
        conexao.executa(QStringLiteral("DELETE FROM XMLFORFILES"));
    }

    void menuAbreODialogo()
    {
        bool abriu = false;
        QString titulo;
        // The handler is registered before the action fires so it can run while the modal dialog
        // is open. abriu tells whether it ran at all.
        teste::quandoModal<TFDefineAssina>(
            [&](TFDefineAssina *d) {
                titulo = d->windowTitle();
                d->BtnFecha->click();
            },
            &abriu);
        janela->AcDefineAssina->trigger();
        QVERIFY(abriu);
        QCOMPARE(titulo, TFDefineAssina::tituloJanela());
        // Opening the dialog and closing it without confirming shows no message.
        QCOMPARE(mensagens.textos(), QStringList());
    }

    void perguntaNao()
    {
        bool perguntou = false;
        QString titulo, texto;
        bool naoEPadrao = false;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        teste::quandoModal<QMessageBox>(
            [&](QMessageBox *caixa) {
                titulo = caixa->windowTitle();
                texto = caixa->text();
                icone = caixa->icon();
                // No must be the default button, so pressing Enter prints without signatures.
                naoEPadrao = caixa->defaultButton() == caixa->button(QMessageBox::No);
                caixa->button(QMessageBox::No)->click();
            },
            &perguntou);
        const QString pagina = imprime(*quadro1());
        QVERIFY(perguntou);
        QCOMPARE(titulo, QStringLiteral("Definir Assinaturas?"));
        QCOMPARE(texto, QStringLiteral("Relatório sem Assinatura definida para a Entidade: \"1\" \nDeseja definir as "
                                       "assinaturas agora?\n\nObs.: Caso escolha \"NÃO\" o relatório será apresentado sem "
                                       "as assinaturas."));
        QCOMPARE(icone, QMessageBox::Question);
        QVERIFY(naoEPadrao);
        QVERIFY(pagina.contains(QStringLiteral("Receitas de Impostos")));
        QVERIFY(!pagina.contains(QStringLiteral("CPF")));
        QCOMPARE(mensagens.textos(), QStringList());
        QCOMPARE(ArmazemXml(conexao, {}).le(CdsAssinatura::NOME_XML_ASSINATURA()), std::nullopt);
    }

    void perguntaSim()
    {
        bool perguntou = false;
        bool abriuDialogo = false;
        // The dialog handler is registered inside the question's handler because Yes is what opens
        // the dialog. It picks the company at index 1, fills the first panel, hides the other two,
        // confirms and closes.
        teste::quandoModal<QMessageBox>(
            [&](QMessageBox *caixa) {
                teste::quandoModal<TFDefineAssina>(
                    [&](TFDefineAssina *d) {
                        d->cboEmp->setCurrentIndex(1); // "1 - PREFEITURA"
                        d->paineis[0].edNome->setText(QStringLiteral("MARCOS ANTÔNIO FERREIRA LIMA"));
                        d->paineis[0].edCargo->setText(QStringLiteral("PREFEITO MUNICIPAL"));
                        d->paineis[0].edCPF->setText(QStringLiteral("218.547.306-90"));
                        d->paineis[1].ckMostra->setChecked(false);
                        d->paineis[2].ckMostra->setChecked(false);
                        d->BtnConfirma->click();
                        d->BtnFecha->click();
                    },
                    &abriuDialogo);
                caixa->button(QMessageBox::Yes)->click();
            },
            &perguntou);
        const std::unique_ptr<ModuloRelatorio> modulo = quadro1();
        // The print that asked the question still lacks the block; the block shows from the next
        // preparation on.
        QVERIFY(!imprime(*modulo).contains(QStringLiteral("MARCOS ANTÔNIO")));
        QVERIFY(perguntou);
        QVERIFY(abriuDialogo);
        // Confirming records exactly one message.
        QCOMPARE(mensagens.textos(), QStringList{QStringLiteral("Salvo com Sucesso!")});

        // Same module, second print: the signatures are now stored, so no question is asked and
        // the confirmed block appears.
        const QString pagina = imprime(*modulo); // printing again: no question, the confirmed block
        for (const char *esperado : {"MARCOS ANTÔNIO FERREIRA LIMA", "PREFEITO MUNICIPAL", "218.547.306-90"})
            QVERIFY2(pagina.contains(QString::fromUtf8(esperado)), esperado);
        // Still one message, so the second print added none.
        QCOMPARE(mensagens.textos().size(), 1);
    }

    // The step's messages are message boxes with the caption "Atenção".
    void avisoEmCaixa()
    {
        // A stored signature XML that holds only "<DATAPACKET>" cannot be read. The print goes on
        // without the block, and the single message, captioned "Atenção", says so.
        ArmazemXml(conexao, {}).grava(CdsAssinatura::NOME_XML_ASSINATURA(), "<DATAPACKET>");
        QVERIFY(!imprime(*quadro1()).contains(QStringLiteral("CPF")));
        QCOMPARE(mensagens.mensagens().size(), 1);
        QCOMPARE(mensagens.mensagens().first().titulo, QStringLiteral("Atenção"));
        QVERIFY(mensagens.textos().first().contains(QStringLiteral("não pôde ser lido")));
    }
};

QTEST_MAIN(TesteAssinaturaNaTela)
#include "tst_assinaturanatela.moc"
