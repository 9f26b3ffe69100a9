// Budget execution: commitments, liquidations and payments of every budget line, and the
// liquidation and payment of the unpaid commitments brought forward.
#include "db/demo/ContasPcasp.h"
#include "db/demo/DiarioNucleo.h"
#include "db/demo/Eventos.h"
#include "db/demo/TiposLancamento.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ensino::db::demo {

namespace {

// Events of the year stay in the year: a date that would fall in the next one is its 31 December.
QDate ateFimDoAno(const QDate &d, int ano)
{
    return std::min(d, QDate(ano, 12, 31));
}

// The teaching staff paid by FUNDEB: their April payroll is committed only in May, so the
// 70 % index of FUNDEB falls below its minimum at the end of April and recovers in May.
bool folhaDoMagisterioFundeb(const Ficha &f)
{
    static const QStringList grupos = {QStringLiteral("261"), QStringLiteral("271"), QStringLiteral("272")};
    return f.pessoal() && f.fongrupo == QLatin1String("02") && grupos.contains(f.vingrupo);
}

// Payroll is committed, liquidated and paid every month; other lines once a quarter. The last
// cycle of the year stays partly open: a quarterly line is liquidated in part and not paid, and
// the December employer contributions are liquidated but paid in January.
void executaFicha(ContextoNucleo &c, const Ficha &f)
{
    static constexpr int trimestrais[] = {2, 5, 8, 11};
    const int ciclos = f.pessoal() ? 12 : 4;
    const qint64 porCiclo = std::llround(double(f.dotacao) * 0.92 * c.fator / ciclos);
    for (int i = 0; i < ciclos; ++i) {
        const int mes = f.pessoal() ? i + 1 : trimestrais[i];
        const bool ultimo = i == ciclos - 1;
        const qint64 empenhado = c.sorteio.varia(porCiclo, 0.04);
        const int mesEmpenho = mes == 4 && folhaDoMagisterioFundeb(f) ? 5 : mes;
        const QDate dataEmpenho = c.sorteio.diaEntre(QDate(c.ano, mesEmpenho, 1), QDate(c.ano, mesEmpenho, 10));
        empenha(c.e, f, dataEmpenho, empenhado);

        const qint64 liquidado = ultimo && !f.pessoal() ? empenhado * 4 / 5 : empenhado;
        const QDate dataLiquidacao =
            ateFimDoAno(dataEmpenho.addDays(f.pessoal() ? c.sorteio.inteiro(10, 18) : c.sorteio.inteiro(20, 40)), c.ano);
        liquida(c.e, f, dataLiquidacao, liquidado);

        const bool pagaNoAno = !ultimo || (f.pessoal() && !f.catec.startsWith(QLatin1String("3.1.90.13")));
        if (pagaNoAno)
            paga(c.e, f, ateFimDoAno(dataLiquidacao.addDays(c.sorteio.inteiro(1, 8)), c.ano), liquidado);
    }
}

void executaResto(ContextoNucleo &c, const RestoAPagar &r, int ordem)
{
    Lancamento l;
    l.ug = r.ug;
    l.pkemp = r.pkemp;
    l.fongrupo = r.fongrupo;
    l.vingrupo = r.vingrupo;
    l.vincodigo = r.vincodigo;
    l.data = c.sorteio.diaDoMes(c.ano, 2 + ordem % 3);
    l.ie = tipo::liquidacao;
    l.historico = QStringLiteral("Liquidação de restos a pagar - ") + r.credor;
    const qint64 liquidado = ordem == 3 ? r.valor * 9 / 10 : r.valor;
    c.e.partida(l, pcasp::restosInscritos, pcasp::restosLiquidados, liquidado);

    l.data = l.data.addDays(c.sorteio.inteiro(5, 25));
    l.ie = tipo::pagamento;
    l.historico = QStringLiteral("Pagamento de restos a pagar - ") + r.credor;
    c.e.partida(l, pcasp::restosLiquidados, pcasp::restosPagos, liquidado);

    const ContaBancaria &conta = contaBancaria(r.conta);
    Lancamento banco = lancamentoDeConta(conta, l.data, tipo::pagamento);
    banco.historico = l.historico;
    c.e.partida(banco, pcasp::fornecedores, conta.balco, liquidado);
    if (vinculoEducacao(r.vingrupo)) {
        Lancamento ddr = banco;
        ddr.fongrupo = r.fongrupo;
        ddr.vingrupo = r.vingrupo;
        ddr.vincodigo = r.vincodigo;
        c.e.partida(ddr, pcasp::ddrExerciciosAnteriores, pcasp::ddrUtilizada, liquidado);
    }
}

} // namespace

void lancaExecucaoDespesa(ContextoNucleo &c)
{
    for (const Ficha &f : fichas())
        executaFicha(c, f);
    int ordem = 0;
    for (const RestoAPagar &r : restosAPagar())
        executaResto(c, r, ordem++);
}

} // namespace ensino::db::demo
