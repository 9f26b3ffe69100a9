// From the preview to the entries: a double click on an amount of Quadro 1 opens "Origem do valor"
// with the entries behind it; a computed amount shows its computation, whose lines open in turn;
// the list is exported as a spreadsheet and printed through the preview.
#include "app/PaginaVisualizada.h"
#include "app/SaidaVisualizacao.h"
#include "app/TfrmOrigemValor.h"
#include "app/TfrmVisualizacao.h"
#include "dialogs/AcaoModal.h"
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "base/MensagensGravadas.h"
#include "printouts/ModuloRelatorio.h"
#include "service/ServicoQuadros.h"
#include "table/LinhaFonte.h"
#include "table/TabelaLinhas.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace ensino;

// Follows printed amounts of Quadro 1 back to their entries through the preview and the "Origem do
// valor" window.
class TesteOrigemValor : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    fb::Conexao conexao;
    MensagensGravadas mensagens;

    // Opens statement 0 with the current session and prints it for the first quarter, so its
    // tables are filled for the tests below.
    std::unique_ptr<ModuloRelatorio> quadro1()
    {
        std::unique_ptr<ModuloRelatorio> m = servico::abreModulo(0, servico::leSessao(conexao));
        m->imprime(conexao, QStringLiteral("01/01/2022"), QStringLiteral("31/03/2022"), QDate(2022, 1, 1), QDate(2022, 3, 31), false);
        return m;
    }

    // The text primitive printed for a row of Quadro 1 (by its code) and a field.
    static const Primitiva *impressa(const RelatorioPreparado &r, const QString &receita, const QString &campo)
    {
        // Returns the first text on page 0 whose origin is a cell of the given field in the row
        // with that RECEITA code, or nullptr; the pointer lives only as long as r.
        for (const Primitiva &p : r.pagina(0).primitivas)
            if (p.origem && p.origem->tipo() == Origem::Tipo::Celula && p.origem->campo() == campo
                && p.origem->linha()->valor(QStringLiteral("RECEITA")).toString() == receita)
                return &p;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        conexao.conecta(teste::criaBancoTeste(pasta.caminho(QStringLiteral("ano.fdb"))));
        teste::cadastraEntidade(conexao);
        // The two entries on 1113031101 in February and March, 800.50 and 199.50, add up to the
        // 1.000,00 accumulated amount checked below; the 1234.56 entry backs the PREV_INICIAL
        // amount.
        teste::DiarioTeste(conexao)
            .lanca("2022-01-02", 1, "521110000", "1234.56", "0", {{"CODRE", "1113031101"}})
            .lanca("2022-02-10", 10, "621200000", "0", "800.50", {{"CODRE", "1113031101"}, {"HISTORICO", "Arrecadação de fevereiro"}})
            .lanca("2022-03-10", 10, "621200000", "0", "199.50", {{"CODRE", "1113031101"}, {"HISTORICO", "Arrecadação de março"}})
            .lanca("2022-03-10", 10, "621200000", "0", "2500.00", {{"CODRE", "171151"}});
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("programa"))));
        definePastaPrograma(pasta.caminho(QStringLiteral("programa")));
    }

    // A double click on the IRRF collection in the preview opens its entries.
    void duploCliqueNaPrevia()
    {
        const std::unique_ptr<ModuloRelatorio> modulo = quadro1();
        // The page prepared here supplies the coordinates; the preview shows a second preparation
        // of the same module, which must lay out the same way for the click to land.
        const RelatorioPreparado preparado = modulo->relatorio().prepara();
        const Primitiva *acumulado = impressa(preparado, QStringLiteral("1113031101"), QStringLiteral("ACUMULADO"));
        QVERIFY(acumulado);
        QCOMPARE(acumulado->texto, QStringLiteral("1.000,00"));

        SaidaVisualizacao saida(mensagens, conexao, {});
        bool abriuPrevia = false, abriuOrigem = false, semOrigemForaDosValores = false;
        QString titulo, totais;
        QStringList historicos;
        teste::quandoModal<TfrmVisualizacao>(
            [&](TfrmVisualizacao *previa) {
                PaginaVisualizada *pagina = previa->paginasVisualizadas().first();
                // Widget pixels per report unit; for example, a 1000 px wide page for 500 units
                // gives 2, and that scale maps the text's rectangle onto the widget.
                const double escala = pagina->width() / preparado.pagina(0).tamanho.width();
                // The corner at (2, 2) holds no value, so no origin must be found there.
                semOrigemForaDosValores = !pagina->origemEm(QPoint(2, 2));
                // Registered before the double click, which opens the window modally.
                teste::quandoModal<TfrmOrigemValor>(
                    [&](TfrmOrigemValor *janela) {
                        titulo = janela->lbTitulo->text();
                        totais = janela->lbTotais->text();
                        for (int r = 0; r < janela->lancamentos->rowCount(); ++r)
                            historicos << janela->lancamentos->item(r, 7)->text();
                        janela->accept();
                    },
                    &abriuOrigem);
                QTest::mouseDClick(pagina, Qt::LeftButton, {}, (acumulado->retangulo.center() * escala).toPoint());
                previa->accept();
            },
            &abriuPrevia);
        // mostra blocks until the preview closes, so both handlers have already run when the
        // checks below start.
        saida.mostra(modulo->relatorio().prepara());
        QVERIFY(abriuPrevia);
        QVERIFY(abriuOrigem);
        QVERIFY(semOrigemForaDosValores);
        QVERIFY2(titulo.contains(QStringLiteral("RECEITA=1113031101")) && titulo.contains(QStringLiteral("ACUMULADO"))
                     && titulo.contains(QStringLiteral("1.000,00")),
                 qPrintable(titulo));
        QCOMPARE(historicos, (QStringList{QStringLiteral("Arrecadação de fevereiro"), QStringLiteral("Arrecadação de março")}));
        // The summary counts the two entries and totals them to 1.000,00.
        QVERIFY2(totais.contains(QStringLiteral("2 lançamento(s), total 1.000,00")), qPrintable(totais));
        QCOMPARE(mensagens.textos(), QStringList());
    }

    // A total opens as its computation; a line of it opens in another window, down to the entries.
    void calculoAbertoLinhaALinha()
    {
        const std::unique_ptr<ModuloRelatorio> modulo = quadro1();
        const TabelaLinhas &t = *modulo->tabelas().first();
        // Row SEQ=3 is a total row, so its PREV_INICIAL is a computed amount and opens as a
        // calculation rather than as entries.
        const int total = t.localiza({QStringLiteral("SEQ")}, {3});
        TfrmOrigemValor janela(conexao, ExplicacaoOrigem(conexao, t.quantia(total, QStringLiteral("PREV_INICIAL"))), mensagens);
        // For a computed amount the entry table is hidden, and the open button stays disabled
        // until a line of the calculation is chosen.
        QVERIFY(!janela.lancamentos->isVisibleTo(&janela));
        QVERIFY(!janela.btnAbrir->isEnabled());
        // value(0) gives null when no item reads exactly "1", which the QVERIFY turns into a
        // failure.
        QTreeWidgetItem *linha = janela.calculo->findItems(QStringLiteral("1"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
        QVERIFY(linha);
        janela.calculo->setCurrentItem(linha);
        QVERIFY(janela.btnAbrir->isEnabled());
        QString aberta;
        int lancamentos = -1;
        teste::quandoModal<TfrmOrigemValor>([&](TfrmOrigemValor *outra) {
            aberta = outra->lbTitulo->text();
            lancamentos = outra->lancamentos->rowCount();
            outra->accept();
        });
        // The click opens another TfrmOrigemValor modally and returns after the handler accepts
        // it.
        janela.btnAbrir->click();
        QVERIFY2(aberta.contains(QStringLiteral("PREV_INICIAL")) && aberta.contains(QStringLiteral("1.234,56")),
                 qPrintable(aberta));
        // The line is backed by the single 1234.56 entry of January.
        QCOMPARE(lancamentos, 1);
    }

    // "Exportar" writes the spreadsheet and says so; the year's database is refused as a target.
    // "Imprimir" shows the list in the preview, whose PDF holds the entries and the amount.
    void exportaEImprime()
    {
        const std::unique_ptr<ModuloRelatorio> modulo = quadro1();
        const TabelaLinhas &t = *modulo->tabelas().first();
        const int irrf = t.localiza({QStringLiteral("RECEITA")}, {QStringLiteral("1113031101")});
        TfrmOrigemValor janela(conexao, ExplicacaoOrigem(conexao, t.quantia(irrf, QStringLiteral("ACUMULADO"))), mensagens);

        const QString csv = pasta.caminho(QStringLiteral("origem.csv"));
        // The export is written with semicolons and decimal commas; the line checked is the March
        // entry of 199.50.
        QVERIFY(janela.exporta(csv));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("10/03/2022;3;621200000;1113031101;;;;Arrecadação de março;0,00;199,50"));
        // Asking to export onto the year's database returns false and records a refusal.
        QVERIFY(!janela.exporta(conexao.parametros().banco));
        // Two messages: the first reports the written file, the second is the refusal.
        QCOMPARE(mensagens.mensagens().size(), 2);
        QVERIFY(mensagens.mensagens()[1].texto.contains(QStringLiteral("é o banco de dados do exercício em uso")));

        const QString pdf = pasta.caminho(QStringLiteral("origem.pdf"));
        bool abriu = false;
        teste::quandoModal<TfrmVisualizacao>(
            [&](TfrmVisualizacao *previa) {
                previa->exportaPdf(pdf);
                previa->accept();
            },
            &abriu);
        // The click returns only after the preview closes, so abriu is checked without waiting.
        janela.btnImprimir->click();
        QVERIFY(abriu);
        const QString lido = teste::textoDoPdf(pdf);
        for (const QString &esperado : {QStringLiteral("Origem do valor"), QStringLiteral("Valor no quadro: 1.000,00"),
                                        QStringLiteral("Arrecadação de fevereiro"), QStringLiteral("800,50"),
                                        QStringLiteral("2 lançamento(s), total 1.000,00"), QStringLiteral("Página 1 de 1")})
            QVERIFY2(lido.contains(esperado), qPrintable(esperado + QStringLiteral(" em:\n") + lido));
    }
};

QTEST_MAIN(TesteOrigemValor)
#include "tst_origemvalor.moc"
