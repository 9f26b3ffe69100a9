// Balances brought forward on 1 January: banks and investments, resources by destination,
// FUNDEF balances of earlier years and the unpaid commitments of the year before.
#include "db/demo/ContasPcasp.h"
#include "db/demo/DiarioNucleo.h"
#include "db/demo/Eventos.h"
#include "db/demo/TiposLancamento.h"

namespace ensino::db::demo {

namespace {

// Every bank account opens with a debit of its initial balance; education accounts also credit
// that same amount across the DDR accounts, so the DDR credits match the bank debit.
void abreContas(ContextoNucleo &c, const QDate &primeiro)
{
    for (const ContaBancaria &conta : contasBancarias()) {
        Lancamento l = lancamentoDeConta(conta, primeiro, tipo::abertura);
        l.historico = QStringLiteral("Saldo de abertura - ") + conta.nome;
        c.e.debita(l, conta.balco, conta.saldoInicial);
        if (!vinculoEducacao(conta.vingrupo))
            continue;
        // The money of the account by destination: part of this year's sources, part of earlier years'.
        Lancamento ddr = l;
        ddr.vingrupo = conta.vingrupo;
        ddr.vincodigo = conta.vincodigo;
        const bool anterior = conta.fongrupo.startsWith(QLatin1Char('9'));
        // Example: 1,000,000 cents under source group "01" gives 600,000 on DDR available and
        // 400,000 on earlier years under group "91"; a source group starting with '9' sends the
        // whole balance to earlier years.
        const qint64 doExercicio = anterior ? 0 : conta.saldoInicial * 6 / 10;
        if (doExercicio > 0)
            c.e.credita(ddr, pcasp::ddrDisponivel, doExercicio);
        // The earlier-years group keeps only the last character of the source group, behind a '9'.
        ddr.fongrupo = QLatin1Char('9') + conta.fongrupo.right(1);
        c.e.credita(ddr, pcasp::ddrExerciciosAnteriores, conta.saldoInicial - doExercicio);
    }
}

void abreFundef(ContextoNucleo &c, const QDate &primeiro)
{
    struct Saldo {
        const char *vingrupo;
        double reais;
    };
    static constexpr Saldo saldos[] = {{"250", 21500}, {"251", 690000}, {"252", 150000}, {"253", 48000}};
    for (const Saldo &s : saldos) {
        Lancamento l;
        l.data = primeiro;
        l.ie = tipo::abertura;
        l.ug = 2;
        l.funcao = QStringLiteral("12");
        l.fongrupo = QStringLiteral("92");
        l.vingrupo = QString::fromLatin1(s.vingrupo);
        l.vincodigo = QStringLiteral("000");
        l.historico = QStringLiteral("Saldo do FUNDEF de exercícios anteriores");
        // Each balance is given in reais, turned into cents and passed to sorteio.varia; every row
        // is booked on unit 2, function 12 and source group 92.
        c.e.partida(l, pcasp::saldoFundef, pcasp::controleFundef, c.sorteio.varia(qint64(s.reais * 100), 0.02));
    }
    // Booked after 31 January, or with a movement kind: the FUNDEF balance leaves them out.
    Lancamento tarde;
    tarde.data = QDate(c.ano, 2, 15);
    tarde.ie = tipo::abertura;
    tarde.ug = 2;
    tarde.funcao = QStringLiteral("12");
    tarde.fongrupo = QStringLiteral("92");
    tarde.vingrupo = QStringLiteral("251");
    tarde.vincodigo = QStringLiteral("000");
    tarde.historico = QStringLiteral("Ajuste do saldo do FUNDEF após o fechamento de janeiro");
    c.e.debita(tarde, pcasp::saldoFundef, c.sorteio.varia(1250000, 0.1));
    // Copied from the February row, then dated in January with the financial-movement kind and
    // another earmarking.
    Lancamento movimento = tarde;
    movimento.data = QDate(c.ano, 1, 20);
    movimento.ie = tipo::movimentoFinanceiro;
    movimento.vingrupo = QStringLiteral("252");
    movimento.historico = QStringLiteral("Movimento do saldo do FUNDEF");
    c.e.debita(movimento, pcasp::saldoFundef, c.sorteio.varia(830000, 0.1));
}

// Only the credit side is booked for each unpaid commitment, with the unit, commitment key and
// classification of the RestoAPagar.
void inscreveRestos(ContextoNucleo &c, const QDate &primeiro)
{
    for (const RestoAPagar &r : restosAPagar()) {
        Lancamento l;
        l.data = primeiro;
        l.ie = tipo::abertura;
        l.ug = r.ug;
        l.pkemp = r.pkemp;
        l.fongrupo = r.fongrupo;
        l.vingrupo = r.vingrupo;
        l.vincodigo = r.vincodigo;
        l.historico = QStringLiteral("Restos a pagar inscritos - ") + r.credor;
        c.e.credita(l, pcasp::restosInscritos, r.valor);
    }
}

} // namespace

void lancaAbertura(ContextoNucleo &c)
{
    // All opening rows are dated 1 January of c.ano; accounts, FUNDEF balances and unpaid
    // commitments are written in that order.
    const QDate primeiro(c.ano, 1, 1);
    abreContas(c, primeiro);
    abreFundef(c, primeiro);
    inscreveRestos(c, primeiro);
}

} // namespace ensino::db::demo
