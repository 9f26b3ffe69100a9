// Treasury movement: the ten-day transfers of the tax revenue to education, investments of idle
// balances, cash advances and the income the investments earn on the cash and investment accounts.
#include "db/demo/ContasPcasp.h"
#include "db/demo/DiarioNucleo.h"
#include "db/demo/Eventos.h"
#include "db/demo/TiposLancamento.h"

#include <cmath>

namespace ensino::db::demo {

namespace {

// Tax revenue and constitutional transfers of the year: 25 % of it is handed over to education
// every ten days (the filler's small collections included, so the yearly totals count).
qint64 baseDosRepasses()
{
    qint64 base = 0;
    for (const Receita &r : receitas())
        if (r.codigo.startsWith(QLatin1String("111")) || r.deducaoFundeb)
            base += r.anual;
    return base;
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
    const qint64 porDecendio = std::llround(double(baseDosRepasses()) * 0.255 / 36);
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
        {"13050-0", "13052-7", 150000}, {"45123-7", "45125-3", 120000}, {"45130-0", "45131-8", 40000},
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

// Yearly money a bank account receives from its revenues and pays out for its budget lines
// (the whole year: core and filler together).
qint64 entradasDoAno(const QString &conta)
{
    qint64 total = 0;
    for (const Receita &r : receitas())
        if (r.conta == conta)
            total += r.deducaoFundeb ? r.anual * 4 / 5 : r.anual;
    return total;
}

qint64 saidasDoAno(const QString &conta)
{
    qint64 total = 0;
    for (const Ficha &f : fichas())
        if (f.conta == conta)
            total += f.dotacao * 92 / 100;
    return total;
}

// The transfer accounts hand their money to the general account; accounts that pay more than
// they receive are covered every month (education accounts by the education account, the
// foundation and the chamber by the treasury, the FUNDEB 70 % account by the 30 % one).
void cobreContas(ContextoNucleo &c)
{
    struct Cobertura {
        const char *de;
        const char *para;
        bool repassaTudo; // hand over the receipts of `de`, else cover the shortfall of `para`
        const char *historico;
    };
    static constexpr Cobertura coberturas[] = {
        {"12002-3", "12001-5", true, "Transferência do FPM para a conta movimento"},
        {"12010-4", "12001-5", true, "Transferência do ICMS/IPVA para a conta movimento"},
        {"13050-0", "13051-9", false, "Cobertura da conta da educação infantil"},
        {"13050-0", "13055-1", false, "Cobertura da conta de outros recursos da educação"},
        {"12001-5", "77001-2", false, "Transferência financeira à Fundação Municipal de Ensino"},
        {"12001-5", "88001-7", false, "Duodécimo da Câmara Municipal"},
        {"45124-5", "45123-7", false, "Recomposição da conta FUNDEB 70%"},
    };
    for (const Cobertura &k : coberturas) {
        const QString de = QString::fromLatin1(k.de), para = QString::fromLatin1(k.para);
        const qint64 ano = k.repassaTudo ? entradasDoAno(de) * 92 / 100
                                         : std::max<qint64>(0, (saidasDoAno(para) - entradasDoAno(para)) * 103 / 100);
        if (ano == 0)
            continue;
        for (int mes = 1; mes <= 12; ++mes)
            transfere(c.e, contaBancaria(de), contaBancaria(para), c.sorteio.diaEntre(QDate(c.ano, mes, 1), QDate(c.ano, mes, 5)),
                      c.sorteio.varia(ano / 12, 0.03), tipo::movimentoFinanceiro, QString::fromUtf8(k.historico));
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
    cobreContas(c);
    aplicaSaldos(c);
    movimentaCaixa(c);
}

} // namespace ensino::db::demo
