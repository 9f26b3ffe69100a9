// The account consultation dialog: the filter fields' keys and tab order, the subfunction copied on
// leaving the first field, a search with its wait window, grid, total and count, a refused filter
// and a database error, sorting, copying and exporting, and the command line's rows for the same
// filters.
#include "dialogs/ModeloConsulta.h"
#include "dialogs/MostraErro.h"
#include "dialogs/TDateEditBox.h"
#include "dialogs/TFrmConsultaContas.h"
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "base/MensagensGravadas.h"
#include "base/FormatoBrasil.h"
#include "consultation/PlanilhaConsulta.h"
#include "support/SaidaTeste.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/EsperasContadas.h"
#include "support/PastaTeste.h"

#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace ensino;

// Fixture shared by every test function: one temporary folder holding the year's database and the
// INI, one open connection to it, and one message recorder that each dialog receives.
class TesteConsultaContasDialogo : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    // Left open across tests; only linhaDeComando closes it, and it reopens it before returning.
    fb::Conexao conexao;
    // Filled once by initTestCase; reused to reconnect after each command line run and, in
    // ordenaCopiaExporta, as the database path that exporta must refuse.
    fb::ParametrosConexao parametros;
    // Handed to each dialog in abre, so tests read the dialog's warnings and errors from here
    // instead of from real message boxes.
    MensagensGravadas mensagens;

    // The unique_ptr destroys the dialog when the test function returns, so no window carries over
    // between tests; a window that never becomes active only warns, leaving the focus checks to
    // fail.
    std::unique_ptr<TFrmConsultaContas> abre()
    {
        auto d = std::make_unique<TFrmConsultaContas>(conexao, mensagens);
        d->show();
        if (!QTest::qWaitForWindowActive(d.get()))
            qWarning("a janela da consulta não ficou ativa");
        return d;
    }

    // `ensino consulta` on the fixture's INI; the embedded database is let go while it runs.
    QProcess *linhaDeComando(const QStringList &argumentos)
    {
        // While disconnected, the test blocks in waitForFinished until the process ends or 120000
        // ms pass; the connection is reopened only after that.
        conexao.desconecta();
        // Parented to the test object, so callers read its exit code and output and never delete
        // it.
        auto *p = new QProcess(this);
        // The program is looked up under the ENSINO_BIN environment variable; the fixed `consulta
        // --ini <folder>/programa/VEXA.INI` always precede the caller's arguments.
        p->start(qEnvironmentVariable("ENSINO_BIN") + QStringLiteral("/ensino"),
                 QStringList{QStringLiteral("consulta"), QStringLiteral("--ini"), pasta.caminho(QStringLiteral("programa/VEXA.INI"))}
                     + argumentos);
        p->waitForFinished(120000);
        // Same parameters as in initTestCase, so later steps of the same test and later tests
        // query the same database.
        conexao.conecta(parametros);
        return p;
    }

private Q_SLOTS:
    // Builds the year's database under ARQ2022, seeds the lookup tables and five journal entries,
    // writes the INI that the command line reads, and points the program folder at it.
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("ARQ2022"))));
        QVERIFY(QDir().mkpath(pasta.caminho(QStringLiteral("programa"))));
        parametros = teste::criaBancoTeste(pasta.caminho(QStringLiteral("ARQ2022/VEXA2022.FDB")));
        conexao.conecta(parametros);
        // Lookup rows: ficha 10 gives function 12, subfunction 361 and category 3.3.90.30.00;
        // PKEMP 100 gives category 3.1.90.11.00; the third category name starts with '=' and holds
        // ';' and quotes, which the copy check in ordenaCopiaExporta relies on.
        for (const char *sql : {
                 "INSERT INTO DESDIS (FICHA, FUNCAO, SUBFUNCAO, CATEC) VALUES (10, '12', '361', '3.3.90.30.00')",
                 "INSERT INTO DESPES (PKEMP, CATEC, CFPRO_ANT) VALUES (100, '3.1.90.11.00', '12.122.0001')",
                 "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.30.00', 'Material de Consumo')",
                 "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.1.90.11.00', 'Vencimentos e Vantagens Fixas')",
                 "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.39.00', '=Serviços; \"PJ\"')",
             })
            conexao.executa(QString::fromUtf8(sql));
        // Five entries, whose fourth and fifth arguments are debit and credit: three in accounts
        // starting with 6 from January to March (credits 1234.56 and 300.00, debit 15.00), then
        // one debit of 20.00 in April on category 3.3.90.39.00 and one April credit of 9.99;
        // unfiltered searches therefore return five rows.
        teste::DiarioTeste d(conexao);
        d.lanca("2022-01-10", 1, "622130100", "0", "1234.56", {{"FICHA_DES", 10}, {"FONGRUPO", "01"}, {"VINGRUPO", "200"}})
            .lanca("2022-02-15", 1, "622130100", "0", "300.00", {{"PKEMP", 100}, {"FONGRUPO", "01"}, {"VINGRUPO", "210"}})
            .lanca("2022-03-31", 1, "622130300", "15.00", "0", {{"PKEMP", 100}, {"FONGRUPO", "05"}})
            .lanca("2022-04-01", 1, "311110100", "20.00", "0",
                   {{"FONGRUPO", "01"}, {"CDFUNCAO", "12"}, {"CDSUBFUNCAO", "361"}, {"CDCATEC", "3.3.90.39.00"}})
            .lanca("2022-04-02", 1, "411000000", "0", "9.99", {{"FONGRUPO", "02"}, {"CDFUNCAO", "10"}});
        QFile ini(pasta.caminho(QStringLiteral("programa/VEXA.INI")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // CRLF line ends; the database path is the folder root with a trailing slash, and the
        // database itself lies in its ARQ2022 subfolder.
        ini.write("[VEXA]\r\nAno=2022\r\nCaminho_Base_Dados=" + pasta.caminho().toUtf8() + "/\r\n");
        ini.close();
        definePastaPrograma(pasta.caminho(QStringLiteral("programa")));
    }

    // A fresh recorder before each test function, so message counts and `last()` only see that
    // test's messages.
    void init() { mensagens = MensagensGravadas(); }

    void aoAbrir()
    {
        auto d = abre();
        QCOMPARE(d->windowTitle(), QStringLiteral("Consulta Contas do Plano de Contas"));
        QCOMPARE(d->lbRegistros->text(), QStringLiteral(" Registros Encontrados"));
        QCOMPARE(d->modelo->columnCount(), 10);
        QStringList titulos;
        for (int c = 0; c < 10; ++c)
            titulos << d->modelo->headerData(c, Qt::Horizontal).toString();
        // the accountant's names, not the database's; the amount is credits less debits, a commitment
        // only for the commitment accounts (account 6221 lists the appropriation's credits too)
        QCOMPARE(titulos, (QStringList{"Conta", "Data", "Função", "Subfunção", "Fonte", "Vínculo", "Cód. Vínculo",
                                       "Categoria", "Descrição da Categoria", "Créditos - Débitos"}));
        // Export stays disabled until a search has filled the grid.
        QVERIFY(!d->btnExportar->isEnabled());
    }

    // Enter and Down go forward through the filters in their order, Up back; Enter types nothing
    // and runs no search.
    void teclas()
    {
        auto d = abre();
        // Eleven widgets in the expected tab order, ending at the search button.
        const QList<QWidget *> ordem = {d->edConta, d->edCatec,   d->evDtINI, d->EvDtFIM,    d->edFuncao,   d->edSub1,
                                        d->edSub2,  d->edFon,     d->edVinGrupo, d->edVinGodigo, d->btnPesquisa};
        d->edConta->setFocus();
        // This text is checked again after all the key presses, showing that Enter and the arrows
        // type nothing into it.
        QTest::keyClicks(d->edConta, QStringLiteral("62"));
        // Counts wait windows shown from here on; a search would show one.
        teste::EsperasContadas esperas;
        // The loop stops at i = 9, so the last key moves focus onto the button without pressing
        // it. Even i use Return and odd i use Down, e.g. i = 0 sends Return from edConta to
        // edCatec, and i = 1 sends Down from edCatec to evDtINI.
        for (int i = 0; i + 1 < ordem.size(); ++i) {
            QTRY_VERIFY(ordem[i]->hasFocus());
            QTest::keyClick(ordem[i], i % 2 ? Qt::Key_Down : Qt::Key_Return);
            QTRY_VERIFY2(ordem[i + 1]->hasFocus(), qPrintable(QStringLiteral("depois do campo %1").arg(i)));
        }
        // Starts back from edVinGodigo (index 9), since Up from the button is not part of the
        // order checked.
        ordem[ordem.size() - 2]->setFocus();
        // Up from index 9 down to 1, which leaves focus on edConta.
        for (int i = ordem.size() - 2; i > 0; --i) {
            QTest::keyClick(ordem[i], Qt::Key_Up);
            QTRY_VERIFY2(ordem[i - 1]->hasFocus(), qPrintable(QStringLiteral("antes do campo %1").arg(i)));
        }
        // Key_Enter, the keypad key, is tested separately from the Key_Return used above.
        QTest::keyClick(d->edConta, Qt::Key_Enter);
        QCOMPARE(d->edConta->text(), QStringLiteral("62"));
        QCOMPARE(esperas.mostradas, 0);
        QVERIFY(d->isVisible());
    }

    void subfuncaoCopiada()
    {
        auto d = abre();
        d->edSub1->setFocus();
        QTest::keyClicks(d->edSub1, QStringLiteral("361"));
        // Leaving the first subfunction field with Return fills the empty second field, and
        // filtro() then reports the same value as both bounds.
        QTest::keyClick(d->edSub1, Qt::Key_Return);
        QCOMPARE(d->edSub2->text(), QStringLiteral("361"));
        QCOMPARE(d->filtro().subfuncaoDe, QStringLiteral("361"));
        QCOMPARE(d->filtro().subfuncaoAte, QStringLiteral("361"));
        // A second end already typed stays.
        d->edSub2->setText(QStringLiteral("368"));
        // Focus enters and leaves the first field without typing, so the copy must not overwrite a
        // second field that is already filled.
        d->edSub1->setFocus();
        d->edFuncao->setFocus();
        QCOMPARE(d->edSub2->text(), QStringLiteral("368"));
    }

    // Account 6 from January 1 to March 31 keeps only the first three seeded entries.
    void pesquisa()
    {
        auto d = abre();
        d->resize(700, 260); // a grid that shows only some rows
        d->edConta->setText(QStringLiteral("6"));
        d->evDtINI->setDate(QDate(2022, 1, 1));
        d->EvDtFIM->setDate(QDate(2022, 3, 31));
        teste::EsperasContadas esperas;
        d->btnPesquisa->click();
        // One wait window shown, and none left open once click() returns, so the search has
        // finished before the checks below.
        QCOMPARE(esperas.mostradas, 1);
        QCOMPARE(esperas.abertas, 0);
        QCOMPARE(mensagens.textos(), QStringList());
        QCOMPARE(d->modelo->rowCount(), 3);
        QCOMPARE(d->modelo->data(d->modelo->index(0, DATAE)).toString(), QStringLiteral("10/01/2022"));
        QCOMPARE(d->modelo->data(d->modelo->index(0, NOME)).toString(), QStringLiteral("Material de Consumo"));
        QCOMPARE(d->modelo->data(d->modelo->index(0, EMPENHADO)).toString(), QStringLiteral("R$ 1.234,56"));
        // The third row is the March 31 debit of 15.00; a debit counts as negative because the
        // column is credits less debits.
        QCOMPARE(d->modelo->data(d->modelo->index(2, EMPENHADO)).toString(), QStringLiteral("-R$ 15,00"));
        // Total of the three rows: 1234.56 + 300.00 − 15.00 = 1519.56.
        QCOMPARE(d->lbTotal->text(), QStringLiteral("R$ 1.519,56"));
        QVERIFY(d->lbTotal->font().bold());
        // Polishing applies any style first, so the palette read next is the one shown.
        d->lbTotal->ensurePolished();
        QCOMPARE(d->lbTotal->palette().color(QPalette::WindowText), QColor(Qt::darkBlue));
        QVERIFY(d->lbTotal->alignment() & Qt::AlignRight);
        // After a search the count is padded and followed by "...", unlike the label a new dialog
        // shows.
        QCOMPARE(d->lbRegistros->text(), QStringLiteral("  3  Registros Encontrados..."));
        QTRY_VERIFY(d->grid->hasFocus()); // once the window is active again after the wait window
        QVERIFY(d->btnExportar->isEnabled());
    }

    void filtroRecusadoAntesDaConsulta()
    {
        auto d = abre();
        // A value that is not all digits must be refused in the dialog, before any query runs.
        d->edFuncao->setText(QStringLiteral("12 OR 1=1"));
        d->btnPesquisa->setFocus();
        teste::EsperasContadas esperas;
        d->btnPesquisa->click();
        // No wait window means the database was never queried.
        QCOMPARE(esperas.mostradas, 0);
        QCOMPARE(mensagens.textos(),
                 QStringList{QStringLiteral("O campo \"Função\" deve conter um número inteiro (só algarismos, até 9).")});
        QCOMPARE(mensagens.mensagens().first().titulo, QStringLiteral("Atenção"));
        // Focus goes back to the refused field.
        QVERIFY(d->edFuncao->hasFocus());
        QCOMPARE(d->modelo->rowCount(), 0);
    }

    // A function code that is not a number makes the database refuse the comparison: the error
    // dialog, the wait window freed, no result left on the grid.
    void erroDoBanco()
    {
        // One journal row whose function code is the text 'AB'.
        conexao.executa(QStringLiteral("INSERT INTO CONDIA_TCE (ID, DATAE, IE, BALCO, CDFUNCAO) "
                                       "VALUES (900, '2022-05-05', 1, '5', 'AB')"));
        auto d = abre();
        teste::EsperasContadas esperas;
        d->btnPesquisa->click();
        // Without a function filter the search succeeds, row 900 included.
        QVERIFY(d->modelo->rowCount() > 0);
        d->edFuncao->setText(QStringLiteral("12"));
        // With function 12 the comparison hits 'AB' and the search fails.
        d->btnPesquisa->click();
        // Deleted before any check, because a failing QCOMPARE returns at once and would leave the
        // row for ordenaCopiaExporta, which expects exactly five rows.
        conexao.executa(QStringLiteral("DELETE FROM CONDIA_TCE WHERE ID = 900"));
        QCOMPARE(esperas.abertas, 0);
        QCOMPARE(mensagens.mensagens().size(), 1);
        QCOMPARE(mensagens.mensagens().first().titulo, tituloAplicacao());
        QCOMPARE(mensagens.mensagens().first().icone, IconeMensagem::Erro);
        QVERIFY2(mensagens.textos().first().contains(QLatin1String("AB")), qPrintable(mensagens.textos().first()));
        // The failed search also clears the previous result: grid, total, count label and export
        // button.
        QCOMPARE(d->modelo->rowCount(), 0);
        QCOMPARE(d->lbTotal->text(), QString());
        QCOMPARE(d->lbRegistros->text(), QStringLiteral(" Registros Encontrados"));
        QVERIFY(!d->btnExportar->isEnabled());
    }

    void ordenaCopiaExporta()
    {
        auto d = abre();
        d->btnPesquisa->click();
        // The header click below needs the dialog active again after the wait window closes.
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        QCOMPARE(d->modelo->rowCount(), 5);
        QHeaderView *cabecalho = d->grid->horizontalHeader();
        // A point 10 pixels inside the amount column's header section, at half its height.
        const QPoint titulo(cabecalho->sectionViewportPosition(EMPENHADO) + 10, cabecalho->height() / 2);
        // Two clicks give both directions; each pass checks the direction the indicator reports
        // rather than assuming which comes first.
        for (int clique = 0; clique < 2; ++clique) {
            QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {}, titulo);
            QCOMPARE(cabecalho->sortIndicatorSection(), int(EMPENHADO));
            const bool crescente = cabecalho->sortIndicatorOrder() == Qt::AscendingOrder;
            for (int r = 1; r < d->modelo->rowCount(); ++r) {
                // Compares the stored integer amounts, not the formatted currency text.
                const qint64 a = d->modelo->linha(r - 1).empenhado;
                const qint64 b = d->modelo->linha(r).empenhado;
                QVERIFY2(crescente ? a <= b : a >= b, qPrintable(QStringLiteral("linha %1").arg(r)));
            }
        }
        // The rows in the order shown, used to build the expected clipboard text and the expected
        // CSV.
        const ResultadoConsulta exibido = d->modelo->naOrdemExibida();
        QCOMPARE(d->lbTotal->text(), brasil::moeda(exibido.total)); // sorting does not change the total

        d->grid->clearSelection();
        // Rows 0 and 4 are selected without the rows between them; the copy must hold just these
        // two, each line ending in '\n'.
        d->grid->selectionModel()->select(d->modelo->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        d->grid->selectionModel()->select(d->modelo->index(4, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        d->grid->setFocus();
        QTest::keySequence(d->grid, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), linhaPlanilha(exibido.linhas[0], QLatin1Char('\t')) + QLatin1Char('\n')
                                                           + linhaPlanilha(exibido.linhas[4], QLatin1Char('\t'))
                                                           + QLatin1Char('\n'));
        // The category name is quoted with its quotes doubled and a "'" put before the leading
        // '='; the amount is the 20.00 debit, written -20,00.
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\t\"'=Serviços; \"\"PJ\"\"\"\t-20,00\n")));

        const QString arquivo = pasta.caminho(QStringLiteral("exportada.csv"));
        QVERIFY(d->exporta(arquivo));
        const QString esperado = pasta.caminho(QStringLiteral("esperada.csv"));
        // The expected file comes from the same CSV writer fed the shown result, so the export
        // must match it byte for byte.
        teste::gravaSaida(esperado, TipoSaida::PlanilhaCsv, [&](AlvoSaida &alvo) { gravaCsvConsulta(exibido, alvo); });
        QCOMPARE(teste::conteudo(arquivo), teste::conteudo(esperado));
        QCOMPARE(mensagens.mensagens().last().titulo, QStringLiteral("Exportar"));
        // A folder path makes exporta return false and record an error.
        QVERIFY(!d->exporta(pasta.caminho())); // a folder cannot be replaced by the file
        QCOMPARE(mensagens.mensagens().last().icone, IconeMensagem::Erro);
        // nor the year's database: refused before a byte is written, and it still opens
        QVERIFY(!d->exporta(parametros.banco));
        QVERIFY2(mensagens.mensagens().last().texto.contains(QStringLiteral("é o banco de dados do exercício em uso")),
                 qPrintable(mensagens.mensagens().last().texto));
        QVERIFY(!teste::conteudo(parametros.banco).startsWith("\xEF\xBB\xBF"));
        // The database still answers a query after the refused export.
        QVERIFY(conexao.consulta(QStringLiteral("SELECT COUNT(*) FROM CONDIA_TCE")).proxima());
    }

    void mesmasLinhasNaLinhaDeComando()
    {
        auto d = abre();
        d->edConta->setText(QStringLiteral("6"));
        d->edFuncao->setText(QStringLiteral("12"));
        d->evDtINI->setDate(QDate(2022, 1, 1));
        d->EvDtFIM->setDate(QDate(2022, 12, 31));
        d->btnPesquisa->click();
        // Account 6 and function 12 over the whole year keep the same three entries as in
        // pesquisa.
        QCOMPARE(d->modelo->rowCount(), 3);
        const QString doDialogo = pasta.caminho(QStringLiteral("dialogo.csv"));
        QVERIFY(d->exporta(doDialogo));
        // Printed output heads the columns with these names, not the grid titles checked in
        // aoAbrir.
        QStringList linhasDoDialogo{QStringLiteral("BALCO\tDATAE\tFUNCAO\tSUBFUNCAO\tFONGRUPO\tVINGRUPO\tVINCODIGO\tCATEC\tNOME\tEMPENHADO")};
        // Expected printed rows are the grid's shown text for each cell, joined with tabs.
        for (int r = 0; r < d->modelo->rowCount(); ++r) {
            QStringList celulas;
            for (int c = 0; c < ColunasConsulta; ++c)
                celulas << d->modelo->data(d->modelo->index(r, c)).toString();
            linhasDoDialogo << celulas.join(QLatin1Char('\t'));
        }
        // The closing line gives the count and the total, 1234.56 + 300.00 − 15.00 = 1519.56.
        linhasDoDialogo << QStringLiteral("3 Registros Encontrados; total R$ 1.519,56");

        const QStringList filtros{"--conta", "6", "--funcao", "12", "--de", "01/01/2022", "--ate", "31/12/2022"};
        const QString daLinha = pasta.caminho(QStringLiteral("linha.csv"));
        // With --csv, the file written must equal the dialog's export byte for byte.
        QProcess *csv = linhaDeComando(filtros + QStringList{"--csv", daLinha});
        QCOMPARE(csv->exitCode(), 0);
        QCOMPARE(teste::conteudo(daLinha), teste::conteudo(doDialogo));

        // Without --csv the rows go to standard output; empty lines are dropped before comparing.
        QProcess *impressa = linhaDeComando(filtros);
        QCOMPARE(impressa->exitCode(), 0);
        QCOMPARE(QString::fromUtf8(impressa->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 linhasDoDialogo);

        // The same refusal, in the same words.
        d->edFuncao->setText(QStringLiteral("1;--"));
        d->btnPesquisa->click();
        QProcess *recusada = linhaDeComando({"--funcao", "1;--"});
        QCOMPARE(recusada->exitCode(), 1);
        QCOMPARE(QString::fromUtf8(recusada->readAllStandardError()).trimmed().split(QLatin1Char('\n')).last(),
                 mensagens.textos().last());

        // With no filter, the --tempo line must report five rows and use decimal commas in its
        // timings.
        QProcess *tempo = linhaDeComando({"--tempo"});
        QCOMPARE(tempo->exitCode(), 0);
        const QString saida = QString::fromUtf8(tempo->readAllStandardOutput());
        QVERIFY2(QRegularExpression(QStringLiteral("^Consulta: 5 linhas em \\d+,\\d\\d s \\(\\d+,\\d × uma leitura completa do "
                                                   "diário de \\d+,\\d\\d s\\)\\n"))
                     .match(saida)
                     .hasMatch(),
                 qPrintable(saida));
    }

    // Options the command line refuses before it opens the database.
    void linhaDeComandoRecusa_data()
    {
        // Each row pairs the arguments with the last line expected on standard error.
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("subfunção sem início") << QStringList{"--subfuncao", "-5"}
                                              << "Subfunção inválida em --subfuncao: \"-5\" (use N ou N-M).";
        QTest::newRow("subfunção sem fim") << QStringList{"--subfuncao", "361-"}
                                           << "Subfunção inválida em --subfuncao: \"361-\" (use N ou N-M).";
        QTest::newRow("subfunção final não numérica")
            << QStringList{"--subfuncao", "361-36x"}
            << "O campo \"SubFunção\" deve conter um número inteiro (só algarismos, até 9).";
        QTest::newRow("só a data inicial") << QStringList{"--de", "01/01/2022"}
                                           << "Informe --de e --ate juntos (o período precisa das duas datas).";
        QTest::newRow("data impossível") << QStringList{"--de", "31/02/2022", "--ate", "31/03/2022"}
                                         << "Data inválida em --de: \"31/02/2022\" (use dd/mm/aaaa).";
        QTest::newRow("fonte longa") << QStringList{"--fonte", "0101"}
                                     << "O campo \"FonGrupo\" aceita no máximo 3 caracteres.";
        QTest::newRow("opção desconhecida") << QStringList{"--fongrupo", "01"} << "Opção desconhecida: --fongrupo";
        QTest::newRow("sem valor") << QStringList{"--conta"} << "Falta o valor da opção --conta.";
    }
    // Each case must exit with code 1, end standard error with the expected message and print
    // nothing on standard output.
    void linhaDeComandoRecusa()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, mensagem);
        QProcess *p = linhaDeComando(argumentos);
        QCOMPARE(p->exitCode(), 1);
        QCOMPARE(QString::fromUtf8(p->readAllStandardError()).trimmed().split(QLatin1Char('\n')).last(), mensagem);
        QCOMPARE(p->readAllStandardOutput(), QByteArray());
    }
};

// QTEST_MAIN runs the test functions in declaration order under a GUI application, which the
// dialogs and the clipboard need; ordenaCopiaExporta counts on erroDoBanco having removed its row.
QTEST_MAIN(TesteConsultaContasDialogo)
#include "tst_consultacontas.moc"
