/*
 * Generates the filler part of the demo journal as a seeded random stream of events. Each event is
 * one of three kinds: a collection of one revenue, a commitment of one budget line that is
 * liquidated and paid in full, or a transfer between three treasury accounts. Revenues and budget
 * lines are drawn in proportion to their yearly amounts. The mean amount per event is sized from
 * the requested row count, so that all events together share out parteDoEnchimento of the yearly
 * totals. lancaEnchimento drives Enchimento event by event until exactly the requested number of
 * rows has been written.
 */
#include "db/demo/DiarioEnchimento.h"

#include "db/demo/Eventos.h"
#include "db/demo/Sorteio.h"
#include "db/demo/TiposLancamento.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ensino::db::demo {

namespace {

// Event mix: a collection with chance 0.45, a spending cycle with chance 0.45, and a transfer with
// the remaining 0.10.
constexpr double pesoArrecadacao = 0.45;
constexpr double pesoDespesa = 0.45; // the rest: transfers between the general accounts

// Items drawn in proportion to their yearly amount, with the rows one event of each books.
template <typename T>
struct Sorteaveis {
    std::vector<const T *> itens;
    std::vector<double> acumulado; // cumulative share, ending at 1
    double linhasPorEvento = 0;    // mean over the draws
    double total = 0;              // yearly amount of all items, cents

    const T &sorteia(Sorteio &s) const
    {
        // upper_bound finds the first cumulative share above the draw. For example, with shares
        // {0.25, 1} a draw of 0.3 gives index 1. The min clamps an index past the end to the last
        // item, which covers rounding that leaves the final share just below 1.
        const auto i = std::upper_bound(acumulado.begin(), acumulado.end(), s.real()) - acumulado.begin();
        return *itens[size_t(std::min<std::ptrdiff_t>(i, std::ptrdiff_t(itens.size()) - 1))];
    }
};

template <typename T, typename Valor, typename Linhas>
Sorteaveis<T> sorteaveis(const std::vector<T> &lista, Valor valor, Linhas linhas)
{
    Sorteaveis<T> r;
    // Items whose amount is zero or negative are skipped, so they are never drawn and add nothing
    // to total.
    for (const T &t : lista)
        if (valor(t) > 0) {
            r.itens.push_back(&t);
            r.total += double(valor(t));
        }
    double soma = 0;
    for (const T *t : r.itens) {
        soma += double(valor(*t));
        r.acumulado.push_back(soma / r.total);
        // Rows per event weighted by amount. For example, items of 300 and 100 that book 4 and 2
        // rows give 0.75*4 + 0.25*2 = 3.5.
        r.linhasPorEvento += double(valor(*t)) / r.total * double(linhas(*t));
    }
    return r;
}

// Rows one event books, counted by running it into a counter.
template <typename Evento>
qint64 contaLinhas(Evento evento)
{
    qint64 n = 0;
    // The destination only counts rows, so this dry run writes nothing.
    Escriturador e([&n](const Lancamento &) { ++n; });
    evento(e);
    return n;
}

class Enchimento {
public:
    Enchimento(Escriturador &e, qint64 linhas, int ano, quint64 semente) : m_e(e), m_ano(ano), m_sorteio(semente)
    {
        // Row counts are measured on one sample event per item, dated 10 March with amount 100.
        // That count then stands for every later draw of the item. The 20 retained out of 100
        // matches the v / 5 used in arrecadacao.
        const QDate dia(ano, 3, 10);
        m_receitas = sorteaveis(
            receitas(), [](const Receita &r) { return recebeEnchimento(r) ? r.anual : 0; },
            [&](const Receita &r) {
                return contaLinhas([&](Escriturador &x) {
                    arrecada(x, r, dia, 100);
                    if (r.deducaoFundeb)
                        retemFundeb(x, r, dia, 20);
                });
            });
        m_fichas = sorteaveis(
            fichas(), [](const Ficha &f) { return f.dotacao; },
            [&](const Ficha &f) {
                return contaLinhas([&](Escriturador &x) {
                    empenha(x, f, dia, 100);
                    liquida(x, f, dia, 100);
                    paga(x, f, dia, 100);
                });
            });
        // A transfer counts as 2 rows. For example, revenues averaging 3 rows and spending
        // averaging 9 rows give 1.35 + 4.05 + 0.2 = 5.6 rows per event.
        const double linhasPorEvento = pesoArrecadacao * m_receitas.linhasPorEvento
            + pesoDespesa * m_fichas.linhasPorEvento + (1 - pesoArrecadacao - pesoDespesa) * 2;
        // For example, 56,000 rows / 5.6 = 10,000 events. The floor of 1 keeps the divisions below
        // away from zero when the row count is tiny.
        const double eventos = std::max(1.0, double(linhas) / linhasPorEvento);
        // The mean collection spreads the filler's share of the revenue over the expected
        // collections (eventos * 0.45). Spending uses only 92 % of the appropriations.
        m_mediaArrecadacao = m_receitas.total * parteDoEnchimento / (eventos * pesoArrecadacao);
        m_mediaDespesa = m_fichas.total * 0.92 * parteDoEnchimento / (eventos * pesoDespesa);
    }

    void proximoEvento()
    {
        const double r = m_sorteio.real();
        if (r < pesoArrecadacao)
            arrecadacao();
        else if (r < pesoArrecadacao + pesoDespesa)
            despesa();
        else
            transferencia();
    }

private:
    // The mean is rounded to at least 1 cent before Sorteio varies it with 0.8.
    qint64 valor(double media) { return m_sorteio.varia(std::max<qint64>(1, std::llround(media)), 0.8); }

    void arrecadacao()
    {
        const Receita &r = m_receitas.sorteia(m_sorteio);
        const auto pesos = pesosMensais(r.perfil);
        double x = m_sorteio.real();
        int mes = 1;
        // The month is found by subtracting each month's weight until the draw falls inside one.
        // For example, weights 0.5, 0.5 and a draw of 0.7 give month 2. Month 12 takes whatever is
        // left over, so rounding can never push the month past December.
        while (mes < 12 && x >= pesos[size_t(mes - 1)]) {
            x -= pesos[size_t(mes - 1)];
            ++mes;
        }
        const QDate dia = m_sorteio.diaDoMes(m_ano, mes);
        const qint64 v = valor(m_mediaArrecadacao);
        arrecada(m_e, r, dia, v);
        if (r.deducaoFundeb)
            retemFundeb(m_e, r, dia, v / 5);
    }

    void despesa()
    {
        const Ficha &f = m_fichas.sorteia(m_sorteio);
        const qint64 v = valor(m_mediaDespesa);
        const QDate ultimo(m_ano, 12, 31);
        // The commitment falls between 2 Jan and 30 Nov, the liquidation 1 to 20 days later, and
        // the payment 1 to 10 days after that. Each date is capped at 31 Dec, and the same amount
        // runs through all three steps.
        const QDate empenho = m_sorteio.diaEntre(QDate(m_ano, 1, 2), QDate(m_ano, 11, 30));
        const QDate liquidacao = std::min(ultimo, empenho.addDays(m_sorteio.inteiro(1, 20)));
        empenha(m_e, f, empenho, v);
        liquida(m_e, f, liquidacao, v);
        paga(m_e, f, std::min(ultimo, liquidacao.addDays(m_sorteio.inteiro(1, 10))), v);
    }

    void transferencia()
    {
        static const QString contas[] = {QStringLiteral("12001-5"), QStringLiteral("12002-3"), QStringLiteral("12010-4")};
        const auto de = size_t(m_sorteio.inteiro(0, 2));
        // Adding 1 or 2 modulo 3 always lands on a different account from de. For example, (2 + 2)
        // % 3 = 1.
        const auto para = (de + size_t(m_sorteio.inteiro(1, 2))) % 3;
        transfere(m_e, contaBancaria(contas[de]), contaBancaria(contas[para]), m_sorteio.diaEntre(QDate(m_ano, 1, 2), QDate(m_ano, 12, 30)),
                  m_sorteio.inteiro(100'000, 8'000'000), tipo::movimentoFinanceiro,
                  QStringLiteral("Transferência entre contas do Tesouro"));
    }

    Escriturador &m_e;
    int m_ano;
    Sorteio m_sorteio;
    Sorteaveis<Receita> m_receitas;
    Sorteaveis<Ficha> m_fichas;
    double m_mediaArrecadacao = 0;
    double m_mediaDespesa = 0;
};

} // namespace

void lancaEnchimento(const DestinoLancamento &destino, qint64 linhas, int ano, quint64 semente)
{
    // A zero or negative count writes nothing.
    if (linhas <= 0)
        return;
    qint64 gravadas = 0;
    // Rows beyond linhas are dropped, so the last event may be cut off part-way through.
    Escriturador e([&](const Lancamento &l) {
        if (gravadas < linhas) {
            destino(l);
            ++gravadas;
        }
    });
    Enchimento enchimento(e, linhas, ano, semente);
    while (gravadas < linhas)
        enchimento.proximoEvento();
}

} // namespace ensino::db::demo
