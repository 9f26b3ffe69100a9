// Closing of the year on 31 December (kinds 33 to 35): the statements read none of it.
#include "db/demo/ContasPcasp.h"
#include "db/demo/DiarioNucleo.h"
#include "db/demo/Eventos.h"
#include "db/demo/TiposLancamento.h"

namespace ensino::db::demo {

void lancaEncerramento(ContextoNucleo &c)
{
    // Every closing entry here is dated 31 December, so it falls inside the year but carries a
    // closing kind.
    const QDate ultimo(c.ano, 12, 31);
    for (const Receita &r : receitas()) {
        Lancamento l = lancamentoDeReceita(r, ultimo, tipo::encerramentoOrcamentario);
        // The name is appended first and the whole text is then cut to 120 characters, so a long
        // revenue name loses its tail.
        l.historico = (QStringLiteral("Encerramento da receita realizada - ") + r.nome).left(120);
        c.e.partida(l, pcasp::receitaRealizada, pcasp::receitaARealizar, r.anual);
        if (r.deducaoFundeb)
            c.e.partida(l, pcasp::receitaARealizar, pcasp::deducaoFundeb, r.anual / 5);
    }
    for (const Ficha &f : fichas()) {
        Lancamento l = lancamentoDeFicha(f, ultimo, tipo::encerramentoOrcamentario);
        l.historico = QStringLiteral("Encerramento da execução da ficha %1").arg(f.ficha);
        // Only four fifths of the appropriation are closed as executed; 10 000 cents gives 8 000.
        c.e.partida(l, pcasp::empenhadoPago, pcasp::creditoDisponivel, f.dotacao * 4 / 5);
        c.e.partida(l, pcasp::creditoDisponivel, pcasp::dotacaoInicial, f.dotacao);
    }
    for (const ContaBancaria &conta : contasBancarias()) {
        Lancamento l = lancamentoDeConta(conta, ultimo, tipo::encerramentoPatrimonial);
        l.historico = QStringLiteral("Transferência do saldo para o exercício seguinte - ") + conta.nome;
        c.e.partida(l, conta.balco, conta.balco, conta.saldoInicial);
        // Only earmarkings that vinculoEducacao accepts get the second entry, which carries the
        // account's earmarking group and code.
        if (vinculoEducacao(conta.vingrupo)) {
            l.vingrupo = conta.vingrupo;
            l.vincodigo = conta.vincodigo;
            c.e.partida(l, pcasp::ddrDisponivel, pcasp::ddrExerciciosAnteriores, conta.saldoInicial);
        }
    }
    // The result entry is built field by field rather than from a catalogue row, and only credits
    // the realized revenue.
    Lancamento apuracao;
    apuracao.data = ultimo;
    apuracao.ie = tipo::apuracao;
    apuracao.ug = 1;
    apuracao.codre = QStringLiteral("11145111");
    apuracao.fongrupo = QStringLiteral("01");
    apuracao.historico = QStringLiteral("Apuração do resultado orçamentário");
    c.e.credita(apuracao, pcasp::receitaRealizada, 123456789);
}

} // namespace ensino::db::demo
