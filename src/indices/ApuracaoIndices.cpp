#include "indices/ApuracaoIndices.h"

#include "generators/TEnsinoQ5.h"
#include "generators/TEnsinoQ6.h"
#include "generators/TEnsinoQ8.h"
#include "base/Erro.h"
#include "table/Arredonda.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"

namespace ensino {

namespace {

IndiceEducacao novo(CodigoIndice codigo, const char *nome, const char *origem, double percentualMinimo)
{
    IndiceEducacao i;
    i.codigo = codigo;
    i.nome = QString::fromUtf8(nome);
    i.origem = QString::fromUtf8(origem);
    i.percentualMinimo = percentualMinimo;
    return i;
}

// The committed, liquidated and paid amounts of the lines `filtro` admits in a table of
// applications, and the committed percentage, all as stored (rounded) and added up.
void aplicacao(IndiceEducacao &i, const TabelaLinhas &t, const QString &filtro)
{
    i.empenhado = Arredonda(2, t.soma(QStringLiteral("EMPENHADO"), filtro));
    i.liquidado = Arredonda(2, t.soma(QStringLiteral("LIQUIDADO"), filtro));
    i.pago = Arredonda(2, t.soma(QStringLiteral("PAGO"), filtro));
    i.percentual = Arredonda(2, t.soma(QStringLiteral("EMPENHADO_PER"), filtro));
}

IndiceEducacao conclui(IndiceEducacao i, const QDate &fim)
{
    i.veredito = avaliaIndice(i.base, i.empenhado, i.minimo, fim);
    if (i.veredito.situacao == Situacao::SemBase)
        i.percentual.reset();
    return i;
}

// Own resources: the revenue subtotal and the 25 % of Quadro 6, and its three net lines, the
// application Quadro 8 sums up.
IndiceEducacao recursosProprios(Leitura &leitura, const ParametrosExecucao &p, const QDate &fim)
{
    TabelaLinhas a, b, c;
    TEnsinoQ6::GeraQuadroA(leitura, p, a);
    TEnsinoQ6::GeraQuadroB(leitura, p, b);
    TEnsinoQ6::GeraQuadroC(leitura, p, c);
    IndiceEducacao i = novo(CodigoIndice::RecursosProprios, "Recursos próprios em educação (CF, art. 212)",
                            "Quadro 6", 25);
    i.base = Arredonda(2, a.soma(QStringLiteral("VALOR2"), QStringLiteral("SUBGRUPO = 'RECEITAS'")));
    i.minimo = b.primeiro(QStringLiteral("VALOR2"), QStringLiteral("ORDEM = 1"));
    aplicacao(i, c, QStringLiteral(" (ORDEM = 30) OR  (ORDEM = 31) OR  (ORDEM = 32) "));
    return conclui(i, fim);
}

// FUNDEB: the revenue collected (table A's total), the net teaching-staff line against table A's
// 70 %, and the net total against 90 % of the revenue.
QVector<IndiceEducacao> fundeb(Leitura &leitura, const ParametrosExecucao &p, const QDate &fim)
{
    TabelaLinhas a, c;
    TEnsinoQ5::GeraQuadroA(leitura, p, a);
    TEnsinoQ5::GeraQuadroC(leitura, p, c);
    const double receita = a.primeiro(QStringLiteral("VALOR2"), QStringLiteral("ORDEM = 4"));

    IndiceEducacao magisterio =
        novo(CodigoIndice::FundebMagisterio, "FUNDEB - Magistério (Lei 14.113, art. 26)", "Quadro 5", 70);
    magisterio.base = receita;
    magisterio.minimo = a.primeiro(QStringLiteral("VALOR2"), QStringLiteral("ORDEM = 5"));
    aplicacao(magisterio, c, QStringLiteral("ORDEM = 31"));

    IndiceEducacao exercicio =
        novo(CodigoIndice::FundebExercicio, "FUNDEB - Aplicação no exercício (art. 25, § 3º)", "Quadro 5", 90);
    exercicio.base = receita;
    exercicio.minimo = valorMinimo(receita, exercicio.percentualMinimo);
    aplicacao(exercicio, c, QStringLiteral("ORDEM = 30"));
    return {conclui(magisterio, fim), conclui(exercicio, fim)};
}

// The Union's VAAT complement: the amount collected, and the line of table D (capital
// expenditure) or E (infant education) against its share of it.
IndiceEducacao vaat(Leitura &leitura, const ParametrosExecucao &p, const QDate &fim, IndiceEducacao i,
                    void (*gera)(Leitura &, const ParametrosExecucao &, TabelaLinhas &))
{
    TabelaLinhas t;
    gera(leitura, p, t);
    i.base = TEnsinoQ5::ARRECADADO_VAAT(leitura, p).numero();
    i.minimo = valorMinimo(i.base, i.percentualMinimo);
    aplicacao(i, t, QStringLiteral("ORDEM = 1"));
    return conclui(i, fim);
}

// The ten-day transfers of Quadro 7: the tax revenue collected, the transfers and their percentage.
IndiceEducacao repasse(Leitura &leitura, const ParametrosExecucao &p, const QDate &fim)
{
    TabelaLinhas t;
    TEnsinoQ8::GeraQuadro(leitura, p, t);
    IndiceEducacao i = novo(CodigoIndice::RepasseDecendial, "Repasse decendial estimado", "Quadro 7", 25);
    i.observacao = QStringLiteral("Aplicado: o valor dos repasses ao ensino até a data.");
    const QVector<int> receita = t.filtra(QStringLiteral("SEQ = 1"));
    const QVector<int> repasses = t.filtra(QStringLiteral("SEQ = 2"));
    const QVector<int> percentual = t.filtra(QStringLiteral("SEQ = 3"));
    if (receita.isEmpty() || repasses.isEmpty() || percentual.isEmpty())
        throw Erro(QStringLiteral("O Quadro 7 não trouxe as linhas da receita, dos repasses e do percentual."));
    i.base = t.real(receita.first(), QStringLiteral("VALOR"));
    i.empenhado = t.real(repasses.first(), QStringLiteral("VALOR"));
    i.percentual = t.real(percentual.first(), QStringLiteral("VALOR"));
    i.minimo = valorMinimo(i.base, i.percentualMinimo);
    return conclui(i, fim);
}

} // namespace

QVector<IndiceEducacao> apuraIndices(Leitura &leitura, const ParametrosExecucao &p, const QDate &fim)
{
    QVector<IndiceEducacao> indices{recursosProprios(leitura, p, fim)};
    indices += fundeb(leitura, p, fim);
    indices << vaat(leitura, p, fim,
                    novo(CodigoIndice::VaatCapital, "VAAT - Despesas de capital (Lei 14.113, art. 27)", "Quadro 5", 15),
                    TEnsinoQ5::GeraQuadroD)
            << vaat(leitura, p, fim,
                    novo(CodigoIndice::VaatInfantil, "VAAT - Educação infantil (Lei 14.113, art. 28)", "Quadro 5", 50),
                    TEnsinoQ5::GeraQuadroE)
            << repasse(leitura, p, fim);
    return indices;
}

} // namespace ensino
