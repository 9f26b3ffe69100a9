/*
 * Checks the recorded origin of table amounts. tabela picks the cells; celula reads each stored
 * amount and evaluates its origin's rule twice, first with the run's values and then with journal
 * groups read again through leLancamentos. It then recurses into every source cell the rule used.
 * m_vistas marks a cell before recursing, so each cell is checked once and cycles end. Problems
 * are collected as messages in m_falhas.
 */
#include "support/ConfereOrigem.h"

#include "service/ExplicacaoOrigem.h"
#include "table/Arredonda.h"
#include "run/LancamentosGrupo.h"
#include "table/LinhaFonte.h"
#include "table/TabelaLinhas.h"

#include <QHash>

namespace ensino::teste {

namespace {

// The amount a cell holds: a number, or the number a formatted text shows ("1.234,56", "12,50 %").
bool quantia(const QVariant &v, TipoCampo tipo, double &x)
{
    // A missing or null value counts as an amount of 0 and is accepted.
    if (!v.isValid() || v.isNull()) {
        x = 0;
        return true;
    }
    if (tipo != TipoCampo::Texto) {
        x = v.toDouble();
        return true;
    }
    QString t = v.toString().trimmed();
    // Turns the Brazilian format into a parsable one: "1.234,56" becomes "1234.56" and "12,50 %"
    // becomes "12.50". Text that still does not parse makes quantia return false.
    t.remove(QStringLiteral(" %")).remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    x = t.toDouble(&ok);
    return ok;
}

} // namespace

void ConfereOrigem::tabela(const TabelaLinhas &t)
{
    for (int r = 0; r < t.linhas(); ++r)
        for (const DefCampo &c : t.campos())
            if (c.tipo == TipoCampo::Real || t.origem(r, c.nome))
                celula(*t.linhaFonte(r), c.nome);
}

void ConfereOrigem::celula(const LinhaFonte &linha, const QString &campo)
{
    // The key names a cell across operations and tables, so the same cell reached from two rules
    // is checked only once.
    const QString chave = linha.operacao + QLatin1Char('|') + linha.tabela + QLatin1Char('|')
        + QString::number(linha.posicao) + QLatin1Char('|') + campo;
    if (m_vistas.contains(chave))
        return;
    m_vistas.insert(chave);
    const QString onde = ExplicacaoOrigem::descreveLinha(linha) + QStringLiteral(" · ") + campo;
    const int indice = linha.indiceCampo(campo);
    double guardado = 0;
    if (!quantia(linha.valores.value(indice), linha.campos[indice].tipo, guardado)) {
        m_falhas << onde + QStringLiteral(": não é um valor");
        return;
    }
    const OrigemPtr origem = linha.origem(campo);
    if (!origem) {
        // With no origin, a zero is only counted as empty; any other amount is a failure.
        if (guardado != 0)
            m_falhas << onde + QStringLiteral(": valor %1 sem origem").arg(guardado);
        ++m_vazias;
        return;
    }
    // A formatted text shows the amount rounded to 2 decimals.
    const bool texto = linha.campos[indice].tipo == TipoCampo::Texto;
    auto confere = [&](double calculado, const QString &como) {
        // The comparison is exact. A text cell is compared with the rule's result rounded to 2
        // decimals, so a result of 1234.5612 must match a cell showing "1.234,56".
        if ((texto ? Arredonda(2, calculado) : calculado) != guardado)
            m_falhas << onde + QStringLiteral(": %1 dá %2, a célula tem %3").arg(como).arg(calculado, 0, 'f', 6).arg(guardado, 0, 'f', 6);
    };
    confere(origem->avalia(), QStringLiteral("a regra com os valores da execução"));

    QVector<const Origem *> grupos;
    // Group leaves are gathered once each for a single journal read. Every other leaf is compared
    // with its row's current value and then checked as a cell in its own right.
    for (const Origem *f : origem->folhas()) {
        if (f->tipo() == Origem::Tipo::Grupo) {
            if (!grupos.contains(f))
                grupos << f;
            continue;
        }
        double fonte = 0;
        const int i = f->linha()->indiceCampo(f->campo());
        if (!quantia(f->linha()->valores.value(i), f->linha()->campos[i].tipo, fonte) || fonte != f->valor())
            m_falhas << onde + QStringLiteral(": a linha usada %1 mudou").arg(ExplicacaoOrigem::descreve(*f));
        celula(*f->linha(), f->campo());
    }
    // The loop below pairs lancamentos[i] with grupos[i] by index.
    const QVector<LancamentosGrupo> lancamentos = leLancamentos(m_conexao, grupos);
    QHash<const Origem *, double> lidos;
    for (int i = 0; i < grupos.size(); ++i) {
        // The total is divided by 100, so 123456 becomes 1234.56.
        const double total = lancamentos[i].total / 100.0;
        if (total != grupos[i]->valor())
            m_falhas << onde + QStringLiteral(": os lançamentos de %1 somam %2, a consulta somou %3")
                                   .arg(ExplicacaoOrigem::descreve(*grupos[i]))
                                   .arg(total, 0, 'f', 2)
                                   .arg(grupos[i]->valor(), 0, 'f', 2);
        lidos.insert(grupos[i], total);
    }
    m_grupos += int(grupos.size());
    // The second evaluation uses each group's re-read sum in place of its recorded value; all
    // other leaves keep their recorded values.
    confere(origem->avalia([&](const Origem &f) { return f.tipo() == Origem::Tipo::Grupo ? lidos.value(&f) : f.valor(); }),
            QStringLiteral("a regra com os lançamentos lidos de novo"));
}

} // namespace ensino::teste
