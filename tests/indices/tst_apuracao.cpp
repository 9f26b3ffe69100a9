// The indices at a period end are the lines the statements print (Quadros 5, 6, 7 and 8, run by
// their report modules for the same period), month by month on the demo year; a zero base gives a
// note and no verdict; a cancel stops the computation at once, between dates and inside one.
#include "firebird/FbConexao.h"
#include "run/ExecucaoInterrompida.h"
#include "run/Interrupcao.h"
#include "indices/TendenciaIndices.h"
#include "printouts/ModuloRelatorio.h"
#include "printouts/RegistroQuadros.h"
#include "service/ServicoQuadros.h"
#include "printouts/TdmQuadroEnsino5_2021.h"
#include "report/ItemRotulo.h"
#include "table/FormatoExibicao.h"
#include "table/TabelaLinhas.h"
#include "support/ExecucaoTeste.h"
#include "support/AnoDemoTeste.h"
#include "support/BancoTeste.h"
#include "support/DiarioTeste.h"
#include "support/PastaTeste.h"
#include "support/SaidaPdfTeste.h"

#include <QtTest>
#include <atomic>
#include <future>
#include <thread>

using namespace ensino;

namespace {

qint64 centavos(double v)
{
    return qRound64(v * 100);
}

// A value as the summaries print it ("1.234,56").
QString impresso(double v)
{
    return FormatoExibicao::formata(v, QStringLiteral("#,##0.00"));
}

const TabelaLinhas &tabela(ModuloRelatorio &modulo, const char *nome)
{
    for (TabelaLinhas *t : modulo.tabelas())
        if (t->nome() == QLatin1String(nome))
            return *t;
    throw Erro(QStringLiteral("tabela %1 ausente").arg(QLatin1String(nome)));
}

// The first row a filter admits.
int linha(const TabelaLinhas &t, const QString &filtro)
{
    const QVector<int> linhas = t.filtra(filtro);
    return linhas.isEmpty() ? -1 : linhas.first();
}

const IndiceEducacao &indice(const PontoIndices &p, CodigoIndice codigo)
{
    for (const IndiceEducacao &i : p.indices)
        if (i.codigo == codigo)
            return i;
    throw Erro(QStringLiteral("índice ausente"));
}

} // namespace

// The committed, liquidated and paid amounts and the committed percentage of a row of applications.
#define COMPARA_APLICACAO(t, r, i)                                                                                   \
    do {                                                                                                             \
        QVERIFY((r) >= 0);                                                                                           \
        QCOMPARE(centavos((i).empenhado), centavos((t).real((r), QStringLiteral("EMPENHADO"))));                      \
        QCOMPARE(centavos(*(i).liquidado), centavos((t).real((r), QStringLiteral("LIQUIDADO"))));                     \
        QCOMPARE(centavos(*(i).pago), centavos((t).real((r), QStringLiteral("PAGO"))));                               \
        QCOMPARE(centavos(*(i).percentual), centavos((t).real((r), QStringLiteral("EMPENHADO_PER"))));                \
    } while (false)

class TstApuracao : public QObject {
    Q_OBJECT
    teste::PastaTeste pasta;
    db::demo::ResultadoDemo demo;
    servico::Sessao sessao;

    QVector<PontoIndices> apura(const QVector<QDate> &datas)
    {
        fb::Conexao c;
        c.conecta(teste::parametrosTeste(demo.banco));
        return apuraTendencia(c, sessao, datas);
    }

    // A statement run by its report module for the period up to `fim`, as the run dialog does.
    std::unique_ptr<ModuloRelatorio> quadro(const char *numero, const QDate &fim)
    {
        std::unique_ptr<ModuloRelatorio> m = servico::abreModulo(indiceQuadro(QString::fromLatin1(numero)), sessao);
        fb::Conexao c;
        c.conecta(teste::parametrosDaExecucaoTeste(demo.banco));
        m->imprime(c, QStringLiteral("01/01/2022"), fim.toString(QStringLiteral("dd/MM/yyyy")), QDate(2022, 1, 1), fim, false);
        return m;
    }

private Q_SLOTS:
    void initTestCase()
    {
        TESTE_SEM_ERRO(demo = teste::criaAnoDemoMinimo(pasta.caminho(QStringLiteral("demo"))));
        fb::Conexao c;
        c.conecta(teste::parametrosTeste(demo.banco));
        TESTE_SEM_ERRO(sessao = servico::leSessao(c));
    }

    void mesmasLinhasDosQuadros_data()
    {
        QTest::addColumn<QDate>("fim");
        QTest::newRow("31/03") << QDate(2022, 3, 31);
        QTest::newRow("30/04") << QDate(2022, 4, 30);
        QTest::newRow("15/08") << QDate(2022, 8, 15);
        QTest::newRow("31/12") << QDate(2022, 12, 31);
    }

    void mesmasLinhasDosQuadros()
    {
        QFETCH(QDate, fim);
        PontoIndices p;
        TESTE_SEM_ERRO(p = apura({fim}).last());
        QCOMPARE(p.data, fim);
        QCOMPARE(p.indices.size(), 6);
        const IndiceEducacao &proprios = indice(p, CodigoIndice::RecursosProprios);
        const IndiceEducacao &magisterio = indice(p, CodigoIndice::FundebMagisterio);
        const IndiceEducacao &exercicio = indice(p, CodigoIndice::FundebExercicio);
        const IndiceEducacao &capital = indice(p, CodigoIndice::VaatCapital);
        const IndiceEducacao &infantil = indice(p, CodigoIndice::VaatInfantil);
        const IndiceEducacao &repasse = indice(p, CodigoIndice::RepasseDecendial);

        // Quadro 6: the revenue subtotal and the 25 % minimum.
        auto q6 = quadro("6", fim);
        const TabelaLinhas &q6a = tabela(*q6, "cdsQ6A");
        QCOMPARE(centavos(proprios.base), centavos(q6a.soma(QStringLiteral("VALOR2"), QStringLiteral("SUBGRUPO = 'RECEITAS'"))));
        QCOMPARE(centavos(proprios.minimo), centavos(tabela(*q6, "cdsQ6B").real(0, QStringLiteral("VALOR2"))));

        // Quadro 8: the bases and minimums of its first half, the applications of its table B.
        auto q8 = quadro("8", fim);
        const TabelaLinhas &a1 = tabela(*q8, "cdsQ9A1");
        const auto valorA = [&](int seq) { return impresso(a1.real(linha(a1, QStringLiteral("SEQ = %1").arg(seq)), QStringLiteral("VALOR"))); };
        QCOMPARE(impresso(proprios.base), valorA(3));
        QCOMPARE(impresso(proprios.minimo), valorA(4));
        QCOMPARE(impresso(magisterio.base), valorA(12));
        QCOMPARE(impresso(magisterio.minimo), valorA(20));
        QCOMPARE(impresso(exercicio.minimo), valorA(21));
        const TabelaLinhas &b = tabela(*q8, "cdsQ9B");
        COMPARA_APLICACAO(b, linha(b, QStringLiteral("ORDEM = 1")), proprios);
        COMPARA_APLICACAO(b, linha(b, QStringLiteral("GRUPO = 'FUNDEB' AND TITULO = 'Magistério'")), magisterio);
        COMPARA_APLICACAO(b, linha(b, QStringLiteral("GRUPO = 'FUNDEB' AND TITULO = 'Total'")), exercicio);

        // Quadro 5: the fund's revenue and 70 %, the net lines, the VAAT blocks and the VAAT collected.
        auto q5 = quadro("5", fim);
        const TabelaLinhas &q5a = tabela(*q5, "cdsQ5A");
        QCOMPARE(centavos(exercicio.base), centavos(q5a.real(linha(q5a, QStringLiteral("ORDEM = 4")), QStringLiteral("VALOR2"))));
        QCOMPARE(centavos(magisterio.minimo), centavos(q5a.real(linha(q5a, QStringLiteral("ORDEM = 5")), QStringLiteral("VALOR2"))));
        const TabelaLinhas &q5c = tabela(*q5, "cdsQ5C");
        COMPARA_APLICACAO(q5c, linha(q5c, QStringLiteral("ORDEM = 31")), magisterio);
        COMPARA_APLICACAO(q5c, linha(q5c, QStringLiteral("ORDEM = 30")), exercicio);
        COMPARA_APLICACAO(tabela(*q5, "cdsQ5D"), 0, capital);
        COMPARA_APLICACAO(tabela(*q5, "cdsQ5E"), 0, infantil);
        const QString vaat = static_cast<TdmQuadroEnsino5_2021 &>(*q5).PP_VAAT_ARRECADADO()->texto();
        QCOMPARE(FormatoExibicao::formata(capital.base, QStringLiteral("#,0.00")), vaat);
        QCOMPARE(infantil.base, capital.base);

        // Quadro 7: the revenue, the transfers and their percentage.
        auto q7 = quadro("7", fim);
        const TabelaLinhas &q = tabela(*q7, "cdsQ8");
        QCOMPARE(centavos(repasse.base), centavos(q.real(0, QStringLiteral("VALOR"))));
        QCOMPARE(centavos(repasse.empenhado), centavos(q.real(1, QStringLiteral("VALOR"))));
        QCOMPARE(centavos(*repasse.percentual), centavos(q.real(2, QStringLiteral("VALOR"))));
        QVERIFY(!repasse.liquidado && !repasse.pago);
    }

    // The demo year: the teaching staff's April payroll is committed in May, so the 70 % index
    // of FUNDEB is below its minimum at the end of April and recovers in May; at the year's end
    // some indices comply and some do not.
    void anoDeDemonstracao()
    {
        QVector<PontoIndices> pontos;
        TESTE_SEM_ERRO(pontos = apura(datasDaTendencia(QDate(2022, 12, 31))));
        QCOMPARE(pontos.size(), 12);
        for (int m = 0; m < 12; ++m)
            QCOMPARE(pontos[m].data, QDate(2022, m + 1, 1).addMonths(1).addDays(-1));
        const auto magisterio = [&](int mes) { return indice(pontos[mes - 1], CodigoIndice::FundebMagisterio); };
        QVERIFY(magisterio(3).veredito.margem);
        QVERIFY(magisterio(4).veredito.falta && *magisterio(4).veredito.falta > 0);
        QCOMPARE(magisterio(4).veredito.situacao, Situacao::EmAndamento);
        QVERIFY(*magisterio(4).percentual < 70);
        QVERIFY(magisterio(5).veredito.margem);
        QCOMPARE(magisterio(12).veredito.situacao, Situacao::Cumpre);

        QSet<Situacao> noFim;
        for (const IndiceEducacao &i : pontos.last().indices)
            noFim << i.veredito.situacao;
        QVERIFY(noFim.contains(Situacao::Cumpre));
        QVERIFY(noFim.contains(Situacao::NaoCumpre));
        for (const IndiceEducacao &i : pontos[5].indices)
            QCOMPARE(i.veredito.situacao, Situacao::EmAndamento);
    }

    // A year with no revenue yet: no percentage is computed and each index says why.
    void baseZero()
    {
        const QString banco = pasta.caminho(QStringLiteral("vazio.fdb"));
        fb::Conexao c;
        TESTE_SEM_ERRO(c.conecta(teste::criaBancoTeste(banco)));
        teste::cadastraEntidade(c);
        teste::DiarioTeste(c).lanca("2022-01-10", 10, "111110100", "10.00", "0");
        QVector<PontoIndices> pontos;
        TESTE_SEM_ERRO(pontos = apuraTendencia(c, sessao, {QDate(2022, 1, 31)}));
        QCOMPARE(pontos.last().indices.size(), 6);
        for (const IndiceEducacao &i : pontos.last().indices) {
            QCOMPARE(i.base, 0.0);
            QCOMPARE(i.veredito.situacao, Situacao::SemBase);
            QVERIFY(!i.percentual);
            QVERIFY(!i.veredito.falta && !i.veredito.margem);
            QCOMPARE(i.veredito.nota, QStringLiteral("Sem base de cálculo até 31/01/2022: não há percentual a apurar."));
        }
    }

    void dataForaDoExercicio()
    {
        fb::Conexao c;
        c.conecta(teste::parametrosTeste(demo.banco));
        try {
            apuraTendencia(c, sessao, {QDate(2021, 12, 31)});
            QFAIL("apurou fora do exercício");
        } catch (const Erro &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("A data 31/12/2021 não é do exercício de 2022."));
        }
    }

    // "Cancelar" between two dates: the next date is not computed.
    void cancelaEntreDatas()
    {
        fb::Conexao c;
        c.conecta(teste::parametrosTeste(demo.banco));
        Interrupcao interrupcao;
        int avisos = 0;
        bool interrompida = false;
        try {
            apuraTendencia(c, sessao, datasDaTendencia(QDate(2022, 6, 30)),
                           [&](const PontoIndices &, int, int) {
                               ++avisos;
                               interrupcao.interrompe();
                           },
                           &interrupcao);
        } catch (const ExecucaoInterrompida &) {
            interrompida = true;
        }
        QVERIFY(interrompida);
        QCOMPARE(avisos, 1);
    }

    // "Cancelar" from another thread while one date is being computed: the engine stops the
    // statement running (or the next one), so at most one more statement completes and the
    // date is never finished.
    void cancelaDentroDeUmaData()
    {
        fb::Conexao c;
        c.conecta(teste::parametrosTeste(demo.banco));
        std::atomic<int> comandos{0};
        std::promise<void> terceiro;
        c.defineObservador([&](const fb::RegistroSql &) {
            if (++comandos == 3)
                terceiro.set_value();
        });
        Interrupcao interrupcao;
        std::atomic<int> avisos{0};
        std::atomic<bool> interrompida{false};
        std::thread calculo([&] {
            try {
                apuraTendencia(c, sessao, {QDate(2022, 12, 31)}, [&](const PontoIndices &, int, int) { ++avisos; },
                               &interrupcao);
            } catch (const ExecucaoInterrompida &) {
                interrompida = true;
            } catch (...) {
            }
        });
        terceiro.get_future().wait();
        interrupcao.interrompe();
        const int noPedido = comandos;
        calculo.join();
        QVERIFY(interrompida);
        QCOMPARE(int(avisos), 0);
        QVERIFY2(comandos - noPedido <= 1, qPrintable(QStringLiteral("%1 comandos depois do pedido").arg(comandos - noPedido)));
    }
};

QTEST_GUILESS_MAIN(TstApuracao)
#include "tst_apuracao.moc"
