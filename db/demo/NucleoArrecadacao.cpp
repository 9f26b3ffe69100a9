// Collections of the year month by month, with the FUNDEB retentions of the constitutional
// transfers and the refunds and adjustments of some revenues.
#include "db/demo/ContasPcasp.h"
#include "db/demo/DiarioNucleo.h"
#include "db/demo/Eventos.h"
#include "db/demo/TiposLancamento.h"

#include <cmath>

namespace ensino::db::demo {

namespace {

// Bank rows that arrive from the bank statement import without their account, one month each.
bool aguardaConta(const Receita &r, int mes)
{
    return (r.conta == QLatin1String("45123-7") && mes == 3) || (r.conta == QLatin1String("45124-5") && mes == 4)
        || (r.conta == QLatin1String("45140-7") && mes == 5);
}

QDate diaDoDecendio(int ano, int mes, int decendio)
{
    const QDate primeiro(ano, mes, 1);
    return decendio < 2 ? QDate(ano, mes, 10 * (decendio + 1)) : QDate(ano, mes, primeiro.daysInMonth());
}

void arrecadaMes(ContextoNucleo &c, const Receita &r, int mes, qint64 noMes)
{
    const int partes = r.perfil == Perfil::Decendial ? 3 : 1;
    for (int p = 0; p < partes; ++p) {
        const QDate dia = partes == 3 ? diaDoDecendio(c.ano, mes, p) : c.sorteio.diaDoMes(c.ano, mes);
        const qint64 valor = c.sorteio.varia(noMes / partes, 0.08);
        arrecada(c.e, r, dia, valor, aguardaConta(r, mes) && p == 0);
        if (r.deducaoFundeb)
            retemFundeb(c.e, r, dia, valor / 5);
        if (r.outraDeducao != OutraDeducao::Nenhuma && (mes == 3 || mes == 8) && p == 0)
            deduzReceita(c.e, r, dia.addDays(dia.day() < 25 ? 3 : 0), c.sorteio.varia(valor / 60, 0.2));
    }
}

// A retention withheld in excess is given back by the State: the FUNDEB deduction account is
// credited, so the year's deductions hold both signs.
void estornaRetencao(ContextoNucleo &c)
{
    for (const Receita &r : receitas()) {
        if (r.codigo != QLatin1String("17215001"))
            continue;
        Lancamento l = lancamentoDeReceita(r, QDate(c.ano, 6, 18), tipo::deducao);
        l.historico = QStringLiteral("Estorno de retenção a maior do FUNDEB - ") + r.nome;
        c.e.partida(l, pcasp::receitaARealizar, pcasp::deducaoFundeb, c.sorteio.varia(r.anual / 600, 0.2));
    }
}

} // namespace

void lancaArrecadacao(ContextoNucleo &c)
{
    for (const Receita &r : receitas()) {
        const double fator = recebeEnchimento(r) ? c.fator : 1.0;
        const auto pesos = pesosMensais(r.perfil);
        for (int mes = 1; mes <= 12; ++mes)
            if (pesos[size_t(mes - 1)] > 0)
                arrecadaMes(c, r, mes, std::llround(double(r.anual) * fator * pesos[size_t(mes - 1)]));
    }
    estornaRetencao(c);
}

} // namespace ensino::db::demo
