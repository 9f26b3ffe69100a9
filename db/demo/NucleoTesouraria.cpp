// Treasury movement: the ten-day transfers of the tax revenue to education, investments of idle
// balances, cash advances and the income the investments earn on the cash and investment accounts.
#include "db/demo/ContasPcasp.h"
#include "db/demo/DiarioNucleo.h"
#include "db/demo/Eventos.h"
#include "db/demo/TiposLancamento.h"

#include <cmath>

namespace ensino::db::demo {

namespace {

// Tax revenue and constitutional transfers of the year, net of the FUNDEB retention: the base of
// the 25 % the treasury hands over to education every ten days.
qint64 baseDosRepasses(double fator)
{
    double base = 0;
    for (const Receita &r : receitas()) {
        if (!r.codigo.startsWith(QLatin1String("111")) && !r.deducaoFundeb)
            continue;
        const double ano = double(r.anual) * (recebeEnchimento(r) ? fator : 1.0);
        base += r.deducaoFundeb ? ano * 0.8 : ano;
    }
    return std::llround(base);
}

Lancamento repasse(const QDate &dia, int ie, const QString &texto)
{
    const ContaBancaria &educacao = contaBancaria(QStringLiteral("13050-0"));
    Lancamento l = lancamentoDeConta(educacao, dia, ie);
    l.historico = texto;
    return l;
}

void repassaEducacao(ContextoNucleo &c)
{
    const qint64 porDecendio = std::llround(double(baseDosRepasses(c.fator)) * 0.255 / 36);
    const ContaBancaria &geral = contaBancaria(QStringLiteral("12001-5"));
    const ContaBancaria &educacao = contaBancaria(QStringLiteral("13050-0"));
    for (int mes = 1; mes <= 12; ++mes) {
        for (int d = 0; d < 3; ++d) {
            const QDate fimDecendio = d < 2 ? QDate(c.ano, mes, 10 * (d + 1)) : QDate(c.ano, mes, 1).addMonths(1).addDays(-1);
            const QDate dia = fimDecendio.addDays(c.sorteio.inteiro(1, 5));
            const QDate diaNoAno = dia.year() == c.ano ? dia : fimDecendio;
            const QString texto = QStringLiteral("Repasse decendial à educação - %1º decêndio de %2/%3")
                                      .arg(d + 1).arg(mes, 2, 10, QLatin1Char('0')).arg(c.ano);
            const qint64 valor = c.sorteio.varia(porDecendio, 0.06);
            c.e.partida(repasse(diaNoAno, tipo::repasse, texto), pcasp::repasseEducacao, pcasp::repasseAControlar, valor);
            transfere(c.e, geral, educacao, diaNoAno, valor, tipo::repasse, texto);
        }
    }
    // The balance handed over in the opening, and the closing of the control: not transfers of the year.
    c.e.partida(repasse(QDate(c.ano, 1, 1), tipo::aberturaAjuste, QStringLiteral("Repasse à educação - saldo de abertura")),
                pcasp::repasseEducacao, pcasp::repasseAControlar, c.sorteio.varia(porDecendio / 2, 0.1));
    c.e.partida(repasse(QDate(c.ano, 12, 31), tipo::encerramentoPatrimonial, QStringLiteral("Encerramento do controle de repasses")),
                pcasp::repasseEducacao, pcasp::repasseAControlar, c.sorteio.varia(porDecendio, 0.1));
}

void aplicaSaldos(ContextoNucleo &c)
{
    struct Aplicacao {
        const char *de;
        const char *para;
        double reais;
    };
    static constexpr Aplicacao aplicacoes[] = {
        {"13050-0", "13052-7", 150000}, {"45123-7", "45125-3", 320000}, {"45130-0", "45131-8", 40000},
        {"13051-9", "13053-5", 25000},  {"13050-0", "13054-3", 30000},  {"45130-0", "45181-4", 4000},
    };
    for (int mes = 1; mes <= 12; ++mes) {
        for (const Aplicacao &a : aplicacoes) {
            const qint64 valor = c.sorteio.varia(qint64(a.reais * 100 * c.fator), 0.2);
            const QDate dia = c.sorteio.diaDoMes(c.ano, mes);
            const ContaBancaria &de = contaBancaria(QString::fromLatin1(a.de));
            const ContaBancaria &para = contaBancaria(QString::fromLatin1(a.para));
            transfere(c.e, de, para, dia, valor, tipo::movimentoFinanceiro, QStringLiteral("Aplicação financeira - ") + para.nome);
            // Half of it is redeemed before the month ends.
            transfere(c.e, para, de, dia.addDays(std::min<qint64>(5, dia.daysTo(QDate(c.ano, mes, 1).addMonths(1).addDays(-1)))),
                      valor / 2, tipo::movimentoFinanceiro, QStringLiteral("Resgate de aplicação - ") + para.nome);
        }
    }
}

void movimentaCaixa(ContextoNucleo &c)
{
    const ContaBancaria &caixa = contaBancaria(QStringLiteral("10-1"));
    const ContaBancaria &educacao = contaBancaria(QStringLiteral("13050-0"));
    for (int mes = 1; mes <= 12; ++mes) {
        const qint64 suprimento = c.sorteio.varia(250000, 0.2);
        const QDate dia = c.sorteio.diaEntre(QDate(c.ano, mes, 1), QDate(c.ano, mes, 10));
        transfere(c.e, educacao, caixa, dia, suprimento, tipo::movimentoFinanceiro,
                  QStringLiteral("Suprimento de fundos para as escolas"));
        Lancamento gasto = lancamentoDeConta(caixa, dia.addDays(c.sorteio.inteiro(3, 15)), tipo::pagamento);
        gasto.historico = QStringLiteral("Despesas miúdas de pronto pagamento - escolas");
        c.e.partida(gasto, pcasp::fornecedores, caixa.balco, suprimento * 9 / 10);
    }
}

} // namespace

void lancaTesouraria(ContextoNucleo &c)
{
    repassaEducacao(c);
    aplicaSaldos(c);
    movimentaCaixa(c);
}

} // namespace ensino::db::demo
