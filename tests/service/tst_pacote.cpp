// A period's statements in one run, on the demo year: the PDF holds every statement's pages as its
// own run prints them (same text, same picture, own "Página n de m") with a bookmark each; the
// workbook holds, for every table, the numbers the statement prints, equal to the CSV values, as
// numbers in their format and never as texts; the headers read as in the PDF; and the package
// reads the journal only as often as the distinct generators of its statements need.
#include "db/demo/AnoDemo.h"
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "base/FormatoBrasil.h"
#include "printouts/ModuloRelatorio.h"
#include "service/PacoteQuadros.h"
#include "printouts/RegistroQuadros.h"
#include "service/ServicoQuadros.h"
#include "report/Relatorio.h"
#include "table/TabelaLinhas.h"
#include "support/ExecucaoTeste.h"
#include "support/SaidaTeste.h"
#include "support/BancoTeste.h"
#include "support/LivroLido.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

using namespace ensino;

namespace {

// Each run is given the period twice, as dates and as dd/MM/yyyy text, and both forms must name
// the same first half of 2022.
const QDate kInicio(2022, 1, 1);
const QDate kFim(2022, 6, 30);
const QString kDe = QStringLiteral("01/01/2022");
const QString kAte = QStringLiteral("30/06/2022");

// Counts an SQL statement as a journal read when it names CONDIA_TCE. Statements that also contain
// MAX(DATAE) are left out, and they are left out of the separate counts and the package count
// alike.
bool doDiario(const fb::RegistroSql &r)
{
    return r.sql.contains(QStringLiteral("CONDIA_TCE")) && !r.sql.contains(QStringLiteral("MAX(DATAE)"));
}

// A CSV value as its two decimals ("1234.56"), the form the workbook's numbers are compared in.
QString centavos(double valor)
{
    // Example: 1234.5 gives "1234.50". A tiny negative such as -0.004 gives "-0.00", which is
    // turned into "0.00" so that it matches a zero read from the workbook.
    const QString t = QString::number(valor, 'f', 2);
    return t == QLatin1String("-0.00") ? QStringLiteral("0.00") : t;
}

} // namespace

// initTestCase fills separados, which both test functions then read.
class TstPacote : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    db::demo::ResultadoDemo demo;
    fb::Conexao conexao;
    servico::Sessao sessao;

    // What one separate run of a statement left behind, kept for comparison with the package.
    struct Separado {
        int indice;
        QString pdf;
        int paginas = 0;
        // Every journal SQL in the order it ran, with duplicates kept, so the number of times each
        // read ran can be counted.
        QStringList sqlDoDiario;
        QString tabelaPrincipal;
        QMap<QString, QMultiMap<QString, QString>> valores; // table -> (field -> value in cents) the PDF shows
    };
    // Filled in quadros() order; the positions 0, 3 and 7 used below depend on that order.
    QVector<Separado> separados;

private Q_SLOTS:
    // Each statement alone first, as `ensino quadro` runs it: its PDF, its journal reads and its tables.
    void initTestCase()
    {
        db::demo::OpcoesDemo o;
        o.pasta = pasta.caminho(QStringLiteral("demo"));
        o.lancamentos = db::demo::minimoDeLancamentos();
        TESTE_SEM_ERRO(demo = db::demo::criaAnoDemo(o));
        definePastaPrograma(QFileInfo(demo.ini).absolutePath());
        TESTE_SEM_ERRO(conexao.conecta(teste::parametrosTeste(demo.banco)));
        TESTE_SEM_ERRO(sessao = servico::leSessao(conexao));
        for (int i = 0; i < quadros().size(); ++i) {
            // Unavailable statements are skipped, so indice holds the position in quadros() and
            // not the position in separados.
            if (!quadros()[i].disponivel())
                continue;
            Separado s;
            s.indice = i;
            s.pdf = pasta.caminho(QStringLiteral("separado-%1.pdf").arg(i));
            std::unique_ptr<ModuloRelatorio> modulo = servico::abreModulo(i, sessao);
            teste::SaidaPdfTeste saida(s.pdf);
            modulo->defineSaida(&saida);
            // Each statement gets a fresh connection, so its observer records only that run's
            // reads. The connection is declared after s, so it is destroyed before s and the
            // lambda never refers to a dead s.
            fb::Conexao execucao;
            TESTE_SEM_ERRO(execucao.conecta(teste::parametrosDaExecucaoTeste(demo.banco)));
            execucao.defineObservador([&s](const fb::RegistroSql &r) {
                if (doDiario(r))
                    s.sqlDoDiario.append(r.sql);
            });
            TESTE_SEM_ERRO(modulo->imprime(execucao, kDe, kAte, kInicio, kFim, true));
            s.paginas = saida.paginas;
            s.tabelaPrincipal = modulo->relatorio().tabela()->nome();
            const QString texto = teste::textoDoPdf(s.pdf);
            for (const TabelaLinhas *t : modulo->tabelas()) {
                for (const DefCampo &c : t->campos())
                    for (int r = 0; r < t->linhas(); ++r) {
                        const QVariant v = t->valor(r, c.nome);
                        // Only real fields are kept, and only when the magnitude, in Brazilian
                        // format with two decimals, appears in the PDF text. The signed value is
                        // stored in cents. Values the statement does not print are not checked
                        // against the workbook.
                        if (c.tipo == TipoCampo::Real && v.isValid()
                            && texto.contains(brasil::numero(qAbs(v.toDouble()), 2)))
                            s.valores[t->nome()].insert(c.nome, centavos(v.toDouble()));
                    }
            }
            separados.append(s);
        }
        // The progress texts and the nine attachment counts below assume exactly nine available
        // statements.
        QCOMPARE(separados.size(), 9);
    }

    void pdfComMarcadores()
    {
        QList<int> indices;
        for (const Separado &s : separados)
            indices.prepend(s.indice); // any order: the package keeps the list's
        PacoteQuadros pacote(indices, sessao);
        QStringList progresso;
        QStringList sqlDoPacote;
        fb::Conexao execucao; // the package's one connection
        TESTE_SEM_ERRO(execucao.conecta(teste::parametrosDaExecucaoTeste(demo.banco)));
        execucao.defineObservador([&](const fb::RegistroSql &r) {
            if (doDiario(r))
                sqlDoPacote.append(r.sql);
        });
        // the attachments to the year's database while each statement runs: the package opens none of its own
        auto conexoes = [&] {
            // The test's own connection is excluded. The lambda returns -1 if the count yields no
            // row.
            auto q = conexao.consulta(QStringLiteral("SELECT COUNT(*) AS N FROM MON$ATTACHMENTS "
                                                     "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION"));
            return q.proxima() ? int(q.inteiro(QStringLiteral("N"))) : -1;
        };
        // Measured before the run, so the baseline already includes the package's connection and
        // any other open attachment.
        const int antes = conexoes();
        QVERIFY(antes >= 1); // the package's connection
        QList<int> durante;
        // The callback runs once per statement. It records the progress text and the number of
        // attachments open at that moment.
        TESTE_SEM_ERRO(pacote.executa(execucao, kDe, kAte, kInicio, kFim, 0, [&](const QString &t) {
            progresso << t;
            durante << conexoes();
        }));
        execucao.defineObservador({});
        // Nine samples, each equal to the baseline: no attachment was opened or left open during
        // any statement.
        QCOMPARE(durante, QList<int>(9, antes));
        const QString pdf = pasta.caminho(QStringLiteral("pacote.pdf"));
        TESTE_SEM_ERRO(teste::gravaSaida(pdf, TipoSaida::Pdf, [&](AlvoSaida &alvo) { pacote.gravaPdf(alvo); }));

        QCOMPARE(progresso.first(), QStringLiteral("Gerando QUADRO 1 - 1 de 9, faltam 8"));
        QCOMPARE(progresso.last(), QStringLiteral("Gerando QUADRO 8 - 9 de 9, faltam 0"));

        QVector<teste::MarcadorLido> esperados;
        QStringList paginasSeparadas;
        QVector<QByteArray> imagensSeparadas;
        // The 1-based first page of the current statement inside the package. Example: statements
        // of 2 and 1 pages give "(páginas 1 a 2)" at page 1 and "(página 3)" at page 3. After the
        // loop, primeira - 1 is the total page count.
        int primeira = 1;
        for (const Separado &s : separados) {
            const DescricaoQuadro &q = quadros()[s.indice];
            const QString paginas = s.paginas == 1 ? QStringLiteral("(página %1)").arg(primeira)
                                                   : QStringLiteral("(páginas %1 a %2)").arg(primeira).arg(primeira + s.paginas - 1);
            esperados.append({q.barraTitulo + QStringLiteral(" - ") + q.demonstrativo + QLatin1Char(' ') + paginas, primeira});
            primeira += s.paginas;
            paginasSeparadas += teste::paginasDoPdf(s.pdf);
            for (int p = 1; p <= s.paginas; ++p)
                imagensSeparadas.append(teste::imagemDaPagina(s.pdf, p));
        }
        QString erro;
        QCOMPARE(teste::marcadoresDoPdf(pdf, &erro), esperados);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(pacote.paginas(), primeira - 1);
        QCOMPARE(teste::paginasDoPdf(pdf), paginasSeparadas);
        // Each page is rendered and compared with the same page of its separate run. An empty
        // image fails, so two failed renders cannot pass as equal.
        for (int p = 0; p < imagensSeparadas.size(); ++p)
            QVERIFY2(teste::imagemDaPagina(pdf, p + 1) == imagensSeparadas[p] && !imagensSeparadas[p].isEmpty(),
                     qPrintable(QStringLiteral("página %1").arg(p + 1)));
        QStringList tamanhos = teste::tamanhosDasPaginas(pdf);
        // Exactly as many 595x842 (A4 portrait) pages as separados[7] has, so every other page has
        // a different size.
        QCOMPARE(tamanhos.count(QStringLiteral("595x842")), separados[7].paginas); // Quadro 7 is portrait

        // Within the one reading what a generator computed for one statement serves the later ones:
        // the reads of Quadros 1 and 4 (their generators alone), which the separate runs of the
        // statements that need them repeat, run once; no read runs more often than in the separate
        // runs together.
        QMap<QString, int> doPacote;
        for (const QString &sql : sqlDoPacote)
            ++doPacote[sql];
        QMap<QString, int> somados;
        for (const Separado &s : separados)
            for (const QString &sql : s.sqlDoDiario)
                ++somados[sql];
        int repetidosSeparados = 0;
        // For positions 0 and 3, every read must run exactly once in the package. The extra runs
        // the separate executions made are added up; a read run in 3 separate executions adds 2.
        for (int quadro : {0, 3})
            for (const QString &sql : separados[quadro].sqlDoDiario) {
                QCOMPARE(doPacote.value(sql), 1);
                repetidosSeparados += somados.value(sql) - 1;
            }
        // Proves the shared reads really were repeated in the separate runs, so the saving checked
        // below is not empty.
        QVERIFY(repetidosSeparados > 0);
        for (auto it = doPacote.constBegin(); it != doPacote.constEnd(); ++it)
            QVERIFY2(it.value() <= somados.value(it.key()), qPrintable(it.key()));
        int somaSeparados = 0;
        for (const Separado &s : separados)
            somaSeparados += int(s.sqlDoDiario.size());
        // Example: 40 reads across the separate runs with 6 repeats allows at most 34 reads in the
        // package.
        QVERIFY2(sqlDoPacote.size() <= somaSeparados - repetidosSeparados,
                 qPrintable(QStringLiteral("%1 leituras no pacote, %2 nas execuções separadas").arg(sqlDoPacote.size()).arg(somaSeparados)));
    }

    void planilhaComOsValoresDosCsv()
    {
        QList<int> indices;
        for (const Separado &s : separados)
            indices.append(s.indice);
        PacoteQuadros pacote(indices, sessao);
        fb::Conexao execucao;
        TESTE_SEM_ERRO(execucao.conecta(teste::parametrosDaExecucaoTeste(demo.banco)));
        TESTE_SEM_ERRO(pacote.executa(execucao, kDe, kAte, kInicio, kFim, 0));
        const QString xlsx = pasta.caminho(QStringLiteral("pacote.xlsx"));
        int folhas = 0;
        // gravaPlanilha returns the number of sheets it wrote, which must equal the number the
        // reader finds.
        TESTE_SEM_ERRO(teste::gravaSaida(xlsx, TipoSaida::Planilha, [&](AlvoSaida &alvo) { folhas = pacote.gravaPlanilha(alvo); }));
        const teste::LivroLido livro(xlsx);
        QVERIFY2(livro.erro().isEmpty(), qPrintable(livro.erro()));
        QCOMPARE(livro.folhas().size(), folhas);

        // Matches a Brazilian-formatted number such as "1.234,56" or "12,50 %". A text cell that
        // matches it would be a number stored as text.
        static const QRegularExpression valorComoTexto(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}( ?%)?$"));
        // The only number formats accepted on numeric cells.
        static const QStringList formatos = {QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00;#,##0.00"),
                                             QStringLiteral("0.00\" %\""), QStringLiteral("0\"%\""), QStringLiteral("General")};
        int conferidos = 0;
        for (const Separado &s : separados) {
            const QString barra = quadros()[s.indice].barraTitulo;
            const QString textoDoPdf = teste::textoDoPdf(s.pdf).simplified();
            for (auto t = s.valores.constBegin(); t != s.valores.constEnd(); ++t) {
                // The statement's main table goes on a sheet named by the bar title alone. Any
                // other table goes on "bar title - table name".
                const QString nome = t.key() == s.tabelaPrincipal ? barra : barra + QStringLiteral(" - ") + t.key();
                const teste::FolhaLida *folha = livro.folha(nome);
                QVERIFY2(folha, qPrintable(nome));
                // Compared as multisets: each value must appear on the sheet at least as often as
                // the statement printed it. Extra numbers on the sheet are allowed.
                QMap<QString, int> naFolha;
                for (double n : folha->numeros())
                    ++naFolha[centavos(n)];
                QMap<QString, int> doCsv;
                for (const QString &v : t.value())
                    ++doCsv[v];
                for (auto v = doCsv.constBegin(); v != doCsv.constEnd(); ++v) {
                    QVERIFY2(naFolha.value(v.key()) >= v.value(),
                             qPrintable(QStringLiteral("%1: %2 aparece %3 vez(es), o CSV tem %4")
                                            .arg(nome, v.key()).arg(naFolha.value(v.key())).arg(v.value())));
                    conferidos += v.value();
                }
                for (const teste::CelulaLida &c : folha->celulas)
                    if (c.numero)
                        QVERIFY2(formatos.contains(c.formato), qPrintable(nome + QStringLiteral(": ") + c.formato));
                for (const QString &texto : folha->textos()) {
                    QVERIFY2(!valorComoTexto.match(texto).hasMatch(), qPrintable(nome + QStringLiteral(": ") + texto));
                    // Whitespace is simplified on both sides, so line breaks in the PDF text do
                    // not cause a mismatch.
                    QVERIFY2(textoDoPdf.contains(texto.simplified()), qPrintable(nome + QStringLiteral(" não imprime: ") + texto));
                }
                // At least five frozen rows must keep the headers visible.
                QVERIFY(folha->linhasFixas >= 5);
            }
        }
        // More than 1000 values must have been checked overall, so an empty selection of values
        // cannot make the test pass.
        QVERIFY2(conferidos > 1000, qPrintable(QString::number(conferidos)));
    }
};

QTEST_MAIN(TstPacote)
#include "tst_pacote.moc"
