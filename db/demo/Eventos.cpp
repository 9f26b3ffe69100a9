/*
 * Turns collections, deductions, commitments, liquidations, payments and transfers into journal
 * rows handed to an Escriturador. Three builders copy the date, the kind and the classification of
 * a revenue, a budget line or a bank account into a fresh Lancamento. Each event then sets the
 * history and books debit and credit pairs. For earmarkings that vinculoEducacao accepts, the
 * events also move the amount through the DDR accounts: available, then committed by empenha,
 * liquidated by liquida and used by paga.
 */
#include "db/demo/Eventos.h"

#include "db/demo/ContasPcasp.h"
#include "db/demo/TiposLancamento.h"

namespace ensino::db::demo {

namespace {

QString historico(const QString &acao, const QString &objeto)
{
    // Joined as "action - object" and cut to 120 characters, so a long revenue or creditor name
    // never makes the history longer than that.
    return (acao + QStringLiteral(" - ") + objeto).left(120);
}

} // namespace

bool vinculoEducacao(const QString &vingrupo)
{
    // Only the first character or the whole code is checked: "250" and "312" match, "31" and
    // "3120" do not.
    return vingrupo.startsWith(QLatin1Char('2')) || vingrupo == QLatin1String("312");
}

Lancamento lancamentoDeReceita(const Receita &receita, const QDate &data, int ie)
{
    Lancamento l;
    l.data = data;
    l.ie = ie;
    l.ug = receita.ug;
    l.codre = receita.codigo;
    l.fongrupo = receita.fongrupo;
    l.vingrupo = receita.vingrupo;
    l.vincodigo = receita.vincodigo;
    return l;
}

Lancamento lancamentoDeFicha(const Ficha &ficha, const QDate &data, int ie)
{
    Lancamento l;
    l.data = data;
    l.ie = ie;
    l.ug = ficha.ug;
    l.fongrupo = ficha.fongrupo;
    l.vingrupo = ficha.vingrupo;
    l.vincodigo = ficha.vincodigo;
    l.ficha = ficha.ficha;
    // Function, subfunction and category reach the row only when the line asks for it; otherwise
    // they stay empty and are written as NULL.
    if (ficha.classificacaoNoLancamento) {
        l.funcao = ficha.funcao;
        l.subfuncao = ficha.subfuncao;
        l.catec = ficha.catec;
    }
    return l;
}

Lancamento lancamentoDeConta(const ContaBancaria &conta, const QDate &data, int ie)
{
    Lancamento l;
    l.data = data;
    l.ie = ie;
    l.ug = conta.ug;
    l.conta = conta.conta;
    l.fongrupo = conta.fongrupo;
    // When the earmarking belongs only to the account, the row keeps the source group but leaves
    // the earmarking group and code empty.
    if (!conta.vinculoSoNaConta) {
        l.vingrupo = conta.vingrupo;
        l.vincodigo = conta.vincodigo;
    }
    return l;
}

void tiraConta(Lancamento &lancamento, const ContaBancaria &conta)
{
    lancamento.conta.clear();
    // A code stored on the account wins. Otherwise it is derived from conta: for "45123-7" the
    // digits of all but the last character give "45123", and the last character, upper-cased,
    // gives the check digit "7".
    if (!conta.contaXml.isEmpty()) {
        lancamento.contaXml = conta.contaXml;
        lancamento.dvContaXml = conta.dvContaXml;
        return;
    }
    QString digitos;
    for (const QChar c : conta.conta.chopped(1))
        if (c.isDigit())
            digitos += c;
    lancamento.contaXml = digitos;
    lancamento.dvContaXml = conta.conta.right(1).toUpper();
}

void arrecada(Escriturador &e, const Receita &r, const QDate &data, qint64 valor, bool semConta)
{
    // Budget pair first, revenue to realize against revenue realized; then the bank debit carries
    // the same history and the revenue code.
    Lancamento l = lancamentoDeReceita(r, data, tipo::arrecadacao);
    l.historico = historico(QStringLiteral("Arrecadação"), r.nome);
    e.partida(l, pcasp::receitaARealizar, pcasp::receitaRealizada, valor);

    const ContaBancaria &conta = contaBancaria(r.conta);
    Lancamento banco = lancamentoDeConta(conta, data, tipo::arrecadacao);
    banco.codre = r.codigo;
    banco.historico = l.historico;
    if (semConta)
        tiraConta(banco, conta);
    e.debita(banco, conta.balco, valor);

    if (vinculoEducacao(r.vingrupo)) {
        Lancamento ddr = lancamentoDeConta(conta, data, tipo::arrecadacao);
        // The DDR pair takes the revenue's source and earmarking, not the account's, so it is
        // booked even when the account keeps its earmarking to itself.
        ddr.fongrupo = r.fongrupo;
        ddr.vingrupo = r.vingrupo;
        ddr.vincodigo = r.vincodigo;
        ddr.historico = historico(QStringLiteral("Disponibilidade por destinação"), r.nome);
        e.partida(ddr, pcasp::controleDdr, pcasp::ddrDisponivel, valor);
    }
}

void retemFundeb(Escriturador &e, const Receita &r, const QDate &data, qint64 valor)
{
    Lancamento l = lancamentoDeReceita(r, data, tipo::deducao);
    l.historico = historico(QStringLiteral("Dedução para formação do FUNDEB"), r.nome);
    // The reverse of a collection: the deduction is debited, revenue to realize is credited, and
    // the bank account is credited by the same amount.
    e.partida(l, pcasp::deducaoFundeb, pcasp::receitaARealizar, valor);
    const ContaBancaria &conta = contaBancaria(r.conta);
    Lancamento banco = lancamentoDeConta(conta, data, tipo::deducao);
    banco.historico = l.historico;
    e.credita(banco, conta.balco, valor);
}

void deduzReceita(Escriturador &e, const Receita &r, const QDate &data, qint64 valor)
{
    Lancamento l = lancamentoDeReceita(r, data, tipo::deducao);
    // AjusteACredito debits revenue to realize and credits the other deductions; any other value
    // is booked as a refund, in the opposite direction.
    if (r.outraDeducao == OutraDeducao::AjusteACredito) {
        l.historico = historico(QStringLiteral("Ajuste de dedução da receita"), r.nome);
        e.partida(l, pcasp::receitaARealizar, pcasp::outrasDeducoesReceita, valor);
    } else {
        l.historico = historico(QStringLiteral("Restituição de receita"), r.nome);
        e.partida(l, pcasp::restituicaoReceita, pcasp::receitaARealizar, valor);
    }
}

void empenha(Escriturador &e, const Ficha &f, const QDate &data, qint64 valor)
{
    Lancamento l = lancamentoDeFicha(f, data, tipo::empenho);
    l.pkemp = f.pkemp();
    l.historico = historico(QStringLiteral("Empenho"), credorDaCategoria(f.catec));
    e.partida(l, pcasp::creditoDisponivel, pcasp::empenhadoALiquidar, valor);
    if (vinculoEducacao(f.vingrupo)) {
        Lancamento ddr = lancamentoDeConta(contaBancaria(f.conta), data, tipo::empenho);
        ddr.fongrupo = f.fongrupo;
        ddr.vingrupo = f.vingrupo;
        ddr.vincodigo = f.vincodigo;
        ddr.historico = l.historico;
        e.partida(ddr, pcasp::ddrDisponivel, pcasp::ddrComprometidaEmpenho, valor);
    }
}

void liquida(Escriturador &e, const Ficha &f, const QDate &data, qint64 valor)
{
    Lancamento l = lancamentoDeFicha(f, data, tipo::liquidacao);
    l.pkemp = f.pkemp();
    l.historico = historico(QStringLiteral("Liquidação"), credorDaCategoria(f.catec));
    e.partida(l, pcasp::empenhadoALiquidar, pcasp::empenhadoLiquidadoAPagar, valor);
    if (vinculoEducacao(f.vingrupo)) {
        Lancamento ddr = lancamentoDeConta(contaBancaria(f.conta), data, tipo::liquidacao);
        ddr.fongrupo = f.fongrupo;
        ddr.vingrupo = f.vingrupo;
        ddr.vincodigo = f.vincodigo;
        ddr.historico = l.historico;
        e.partida(ddr, pcasp::ddrComprometidaEmpenho, pcasp::ddrComprometidaLiquidacao, valor);
    }
}

void paga(Escriturador &e, const Ficha &f, const QDate &data, qint64 valor)
{
    Lancamento l = lancamentoDeFicha(f, data, tipo::pagamento);
    l.pkemp = f.pkemp();
    l.historico = historico(QStringLiteral("Pagamento"), credorDaCategoria(f.catec));
    // The budget stage moves from liquidated to paid, then suppliers are debited against the
    // line's bank account.
    e.partida(l, pcasp::empenhadoLiquidadoAPagar, pcasp::empenhadoPago, valor);
    const ContaBancaria &conta = contaBancaria(f.conta);
    Lancamento banco = lancamentoDeConta(conta, data, tipo::pagamento);
    banco.historico = l.historico;
    e.partida(banco, pcasp::fornecedores, conta.balco, valor);
    if (vinculoEducacao(f.vingrupo)) {
        // Copied from the bank row, so the DDR pair keeps its account, date, kind and history;
        // only source and earmarking come from the line.
        Lancamento ddr = banco;
        ddr.fongrupo = f.fongrupo;
        ddr.vingrupo = f.vingrupo;
        ddr.vincodigo = f.vincodigo;
        e.partida(ddr, pcasp::ddrComprometidaLiquidacao, pcasp::ddrUtilizada, valor);
    }
}

void transfere(Escriturador &e, const ContaBancaria &de, const ContaBancaria &para, const QDate &data, qint64 valor,
               int ie, const QString &texto)
{
    // Money leaves with a credit on the source account and arrives with a debit on the target,
    // each row classified by its own account.
    Lancamento saida = lancamentoDeConta(de, data, ie);
    saida.historico = texto;
    e.credita(saida, de.balco, valor);
    Lancamento entrada = lancamentoDeConta(para, data, ie);
    entrada.historico = texto;
    e.debita(entrada, para.balco, valor);

    // Money of education resources moves with its destination (DDR) on both accounts.
    const bool saiDaEducacao = vinculoEducacao(de.vingrupo), entraNaEducacao = vinculoEducacao(para.vingrupo);
    // Every case balances. Both in education: DDR available is debited on the leaving row and
    // credited on the arriving one. Only leaving: that debit pairs with a control credit. Only
    // arriving: the credit pairs with a control debit. Neither: no DDR row.
    if (saiDaEducacao)
        e.debita(saida, pcasp::ddrDisponivel, valor);
    if (entraNaEducacao)
        e.credita(entrada, pcasp::ddrDisponivel, valor);
    if (saiDaEducacao && !entraNaEducacao)
        e.credita(entrada, pcasp::controleDdr, valor);
    if (entraNaEducacao && !saiDaEducacao)
        e.debita(saida, pcasp::controleDdr, valor);
}

} // namespace ensino::db::demo
