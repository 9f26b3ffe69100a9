// The budget: revenue forecasts with their FUNDEB deductions, appropriations of the budget lines,
// and the changes made during the year.
#include "db/demo/ContasPcasp.h"
#include "db/demo/DiarioNucleo.h"
#include "db/demo/Eventos.h"
#include "db/demo/TiposLancamento.h"

namespace ensino::db::demo {

namespace {

// The draws come from c.sorteio in a fixed order, so a seed gives the same forecasts only while
// the loop order and the number of draws stay unchanged.
void preveReceitas(ContextoNucleo &c)
{
    const QDate primeiro(c.ano, 1, 1);
    int indice = 0;
    for (const Receita &r : receitas()) {
        Lancamento l = lancamentoDeReceita(r, primeiro, tipo::orcamento);
        l.historico = (QStringLiteral("Previsão inicial - ") + r.nome).left(120);
        // The drawn forecast, not r.anual, feeds the deduction and the April addition, so both
        // stay consistent with what was booked.
        const qint64 previsto = c.sorteio.varia(r.anual, 0.05);
        c.e.partida(l, pcasp::previsaoInicial, pcasp::receitaARealizar, previsto);
        if (r.deducaoFundeb) {
            l.historico = (QStringLiteral("Previsão da dedução para o FUNDEB - ") + r.nome).left(120);
            c.e.partida(l, pcasp::receitaARealizar, pcasp::deducaoPrevisaoInicialFundeb, previsto / 5);
        }
        // Every fourth revenue is re-estimated in April.
        if (indice++ % 4 == 0) {
            // With the post-increment from zero, the revenues at positions 0, 4, 8 and so on of
            // receitas() are chosen.
            Lancamento a = lancamentoDeReceita(r, c.sorteio.diaDoMes(c.ano, 4), tipo::alteracaoOrcamentaria);
            a.historico = (QStringLiteral("Previsão adicional - ") + r.nome).left(120);
            // The addition is a twentieth of the forecast varied by 30 %: a forecast of 100 000
            // cents gives 5 000, drawn between 3 500 and 6 500.
            const qint64 adicional = c.sorteio.varia(previsto / 20, 0.3);
            c.e.partida(a, pcasp::previsaoAdicional, pcasp::receitaARealizar, adicional);
            if (r.deducaoFundeb)
                c.e.partida(a, pcasp::receitaARealizar, pcasp::deducaoPrevisaoAdicionalFundeb, adicional / 5);
        }
    }
    // A forecast of "other sources" on an education programme: it counts in the updated forecast only.
    for (const Receita &r : receitas()) {
        // Only revenues with this code get the entry: none if the code is absent, one each if it
        // repeats.
        if (r.codigo != QLatin1String("17149901"))
            continue;
        Lancamento l = lancamentoDeReceita(r, QDate(c.ano, 6, 10), tipo::alteracaoOrcamentaria);
        // Replaces the source group that lancamentoDeReceita set.
        l.fongrupo = QStringLiteral("06");
        l.historico = QStringLiteral("Previsão adicional - outras fontes - ") + r.nome;
        c.e.partida(l, pcasp::previsaoAdicional, pcasp::receitaARealizar, c.sorteio.varia(r.anual / 4, 0.1));
    }
}

void dotaFichas(ContextoNucleo &c)
{
    const QDate primeiro(c.ano, 1, 1);
    for (const Ficha &f : fichas()) {
        Lancamento l = lancamentoDeFicha(f, primeiro, tipo::orcamento);
        l.historico = QStringLiteral("Dotação inicial da ficha %1").arg(f.ficha);
        c.e.partida(l, pcasp::dotacaoInicial, pcasp::creditoDisponivel, f.dotacao);
        if (f.ficha % 3 == 0) {
            Lancamento s = lancamentoDeFicha(f, c.sorteio.diaDoMes(c.ano, 5), tipo::alteracaoOrcamentaria);
            s.historico = QStringLiteral("Crédito adicional suplementar da ficha %1").arg(f.ficha);
            c.e.partida(s, pcasp::creditoSuplementar, pcasp::creditoDisponivel, c.sorteio.varia(f.dotacao / 10, 0.3));
        }
        if (f.ficha % 7 == 0) {
            Lancamento a = lancamentoDeFicha(f, c.sorteio.diaDoMes(c.ano, 9), tipo::alteracaoOrcamentaria);
            a.historico = QStringLiteral("Anulação parcial de dotação da ficha %1").arg(f.ficha);
            c.e.partida(a, pcasp::creditoDisponivel, pcasp::anulacaoDotacao, c.sorteio.varia(f.dotacao / 20, 0.3));
        }
    }
}

} // namespace

void lancaOrcamento(ContextoNucleo &c)
{
    // Forecasts draw before appropriations; swapping the calls changes which random numbers each
    // gets, and so the year a seed produces.
    preveReceitas(c);
    dotaFichas(c);
}

} // namespace ensino::db::demo
