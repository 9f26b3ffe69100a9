// Every amount a statement prints opens its origin: on the demo year, in both units, each text of
// every page that reads as an amount ("1.234,56", "-0,50", "25,43 %") carries the origin of the
// figure, and that origin gives the figure by its own rule.
#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "printouts/ModuloRelatorio.h"
#include "printouts/RegistroQuadros.h"
#include "printouts/SaidaRelatorio.h"
#include "service/ServicoQuadros.h"
#include "report/Relatorio.h"
#include "report/RelatorioPreparado.h"
#include "support/ExecucaoTeste.h"
#include "support/AnoDemoTeste.h"
#include "support/BancoTeste.h"
#include "support/PastaTeste.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

using namespace ensino;

namespace {

// Replaces the printed output: the report is prepared and its pages kept for inspection instead of
// being sent anywhere.
struct Captura : SaidaRelatorio {
    RelatorioPreparado preparado;
    void imprime(Relatorio &relatorio) override { preparado = relatorio.prepara(); }
};

} // namespace

class TesteOrigemNasPaginas : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    db::demo::ResultadoDemo demo;
    servico::Sessao sessao;

private Q_SLOTS:
    void initTestCase()
    {
        // The demo year is built once for all rows, and the session is read through a connection
        // that lives only in this function.
        TESTE_SEM_ERRO(demo = teste::criaAnoDemoMinimo(pasta.caminho(QStringLiteral("demo"))));
        fb::Conexao conexao;
        TESTE_SEM_ERRO(conexao.conecta(teste::parametrosTeste(demo.banco)));
        TESTE_SEM_ERRO(sessao = servico::leSessao(conexao));
    }

    void quantiasImpressas_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("unidade");
        // One row per available statement and unit, where 0 is R$ 1 and 1 is R$ 1000.
        for (int i = 0; i < quadros().size(); ++i)
            if (quadros()[i].disponivel())
                for (int unidade : {0, 1})
                    QTest::addRow("%s, %s", qPrintable(quadros()[i].numero), unidade ? "R$ 1000" : "R$ 1") << i << unidade;
    }

    void quantiasImpressas()
    {
        QFETCH(int, indice);
        QFETCH(int, unidade);
        std::unique_ptr<ModuloRelatorio> modulo;
        TESTE_SEM_ERRO(modulo = servico::abreModulo(indice, sessao));
        fb::Conexao execucao;
        // Execution uses a connection of its own, opened with the execution parameters rather than
        // the ones used for the session.
        TESTE_SEM_ERRO(execucao.conecta(teste::parametrosDaExecucaoTeste(demo.banco)));
        Captura captura;
        modulo->defineSaida(&captura);
        // Selects the unit the figures are printed in.
        modulo->grUnidIndex = unidade;
        TESTE_SEM_ERRO(modulo->imprime(execucao, QStringLiteral("01/01/2022"), QStringLiteral("30/06/2022"), QDate(2022, 1, 1),
                                       QDate(2022, 6, 30), true));
        const RelatorioPreparado &r = captura.preparado;
        QVERIFY(r.paginas() > 0);

        // Matches an optional minus, one to three digits, dot-separated groups of three, a comma
        // and two decimals, then an optional " %" or "%". "1.234,56" and "25,43 %" match;
        // "1234,56" does not.
        static const QRegularExpression quantia(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}( ?%)?$"));
        int quantias = 0;
        QStringList semOrigem, foraDaRegra;
        for (int p = 0; p < r.paginas(); ++p)
            for (const Primitiva &t : r.pagina(p).primitivas) {
                // Only text primitives are considered, trimmed, so padding around a figure does
                // not stop the match.
                if (t.tipo != Primitiva::Tipo::Texto || !quantia.match(t.texto.trimmed()).hasMatch())
                    continue;
                ++quantias;
                if (!t.origem)
                    semOrigem << QStringLiteral("página %1: %2").arg(p + 1).arg(t.texto);
                else if (std::abs(t.origem->avalia() - t.origem->valor()) > 1e-6)
                    foraDaRegra << QStringLiteral("página %1: %2").arg(p + 1).arg(t.texto);
            }
        // This fails the test if no page printed any amount, instead of passing with nothing
        // checked.
        QVERIFY(quantias > 0);
        // Only the first ten offending texts are listed in the failure message.
        QVERIFY2(semOrigem.isEmpty(), qPrintable(semOrigem.mid(0, 10).join(QLatin1Char('\n'))));
        QVERIFY2(foraDaRegra.isEmpty(), qPrintable(foraDaRegra.mid(0, 10).join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TesteOrigemNasPaginas)
#include "tst_origemnaspaginas.moc"
