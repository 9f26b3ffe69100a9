// Every amount a prepared report prints knows where it came from, and nothing else does: a field
// of the current row is its cell, a group sum the cells of the group's rows, a caption nothing.
#include "report/ItemRotulo.h"
#include "table/FormatoExibicao.h"
#include "table/LinhaFonte.h"
#include "report/LayoutTeste.h"

#include <QtTest>

using namespace ensino;

class TstOrigemImpressa : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void quantiasComSuasOrigens()
    {
        teste::LayoutTeste layout;
        const RelatorioPreparado r = layout.relatorio.prepara();
        int celulas = 0, somas = 0;
        QStringList semOrigem;
        for (int p = 0; p < r.paginas(); ++p)
            for (const Primitiva &primitiva : r.pagina(p).primitivas) {
                if (primitiva.tipo != Primitiva::Tipo::Texto)
                    continue;
                if (!primitiva.origem) {
                    semOrigem << primitiva.texto;
                    continue;
                }
                const Origem &o = *primitiva.origem;
                QCOMPARE(FormatoExibicao::formata(o.valor(), teste::kFormato), primitiva.texto);
                if (o.tipo() == Origem::Tipo::Celula) {
                    ++celulas;
                    QCOMPARE(o.campo(), QStringLiteral("VALOR"));
                    QCOMPARE(o.linha()->tabela, QStringLiteral("TESTE"));
                    QCOMPARE(o.linha()->valor(QStringLiteral("VALOR")).toDouble(), o.valor());
                    continue;
                }
                // a sum: the cells of one group (or of the whole table), added in print order
                ++somas;
                QCOMPARE(o.tipo(), Origem::Tipo::Soma);
                QSet<QString> grupos;
                for (const OrigemPtr &c : o.operandos())
                    grupos << c->linha()->valor(QStringLiteral("GRUPO")).toString();
                const int quantas = int(o.operandos().size());
                if (o.filtro().contains(QStringLiteral("GRUPO")))
                    QCOMPARE(grupos.size(), 1);
                else if (o.filtro().contains(QStringLiteral("SECAO")))
                    QVERIFY(quantas == 11 || quantas == 2);
                else
                    QCOMPARE(quantas, 13);
                QCOMPARE(o.avalia(), o.valor());
            }
        QCOMPARE(celulas, 13);
        QVERIFY(somas >= 3 + 3 + 2 + 1); // group headers and footers, sections, the summary
        for (const QString &t : {QStringLiteral("Relatório de teste"), QStringLiteral("Total do grupo"),
                                 QStringLiteral("Linha 01"), QStringLiteral("G1"), QStringLiteral("TOTAL GERAL")})
            QVERIFY2(semOrigem.contains(t), qPrintable(t));
    }

    // What is under a point of the page: the amount whose box holds it, or nothing.
    void quantiaNumPonto()
    {
        teste::LayoutTeste layout;
        const RelatorioPreparado r = layout.relatorio.prepara();
        const Primitiva *valor = nullptr;
        const Primitiva *titulo = nullptr;
        for (const Primitiva &p : r.pagina(0).primitivas) {
            if (p.texto == QLatin1String("Linha 03"))
                titulo = &p;
            if (p.texto == QLatin1String("500,00"))
                valor = &p;
        }
        QVERIFY(valor && titulo);
        QCOMPARE(r.quantiaEm(0, valor->retangulo.center()), valor);
        QVERIFY(!r.quantiaEm(0, titulo->retangulo.center()));
        QVERIFY(!r.quantiaEm(0, QPointF(-5, -5)));
        QVERIFY(!r.quantiaEm(r.paginas(), valor->retangulo.center()));
    }

    // A caption that shows an amount carries the origin it is given.
    void rotuloComOrigem()
    {
        teste::LayoutTeste layout;
        ItemRotulo *rotulo = layout.relatorio.sumario().rotulo({100, 2, 30, 5}, QStringLiteral("42,00"),
                                                               Fonte{QStringLiteral("Arial"), 8}, Alinhamento::Direita);
        rotulo->defineOrigem(Origem::constante(42));
        const RelatorioPreparado r = layout.relatorio.prepara();
        const QVector<Primitiva> &ultima = r.pagina(r.paginas() - 1).primitivas;
        const auto p = std::find_if(ultima.begin(), ultima.end(), [](const Primitiva &x) { return x.texto == QLatin1String("42,00"); });
        QVERIFY(p != ultima.end());
        QVERIFY(p->origem);
        QCOMPARE(p->origem->valor(), 42.0);
    }
};

QTEST_MAIN(TstOrigemImpressa)
#include "tst_origemimpressa.moc"
