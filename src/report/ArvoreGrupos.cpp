/*
 * Computes at construction the print order of a table's rows and, for each group level, the first
 * and last position of the group holding every position. soma, somaOrigem and sequencia all read
 * these arrays. A group breaks when its key text changes or when an outer group breaks. Sums are
 * cached per field, level and group start.
 */
#include "report/ArvoreGrupos.h"

#include "table/TabelaLinhas.h"

#include <QSet>

namespace ensino {

namespace {

// Group keys compare as texts; NULL equals the empty text.
QString chave(const TabelaLinhas &tabela, int linha, int campo)
{
    return tabela.valor(linha, campo).toString();
}

} // namespace

ArvoreGrupos::ArvoreGrupos(const TabelaLinhas *tabela, const QString &filtro,
                           const QStringList &camposGrupos)
    : m_tabela(tabela), m_campos(camposGrupos)
{
    // Without a table nothing is read and there are no positions, so the break loops below never
    // run.
    if (m_tabela) {
        m_linhas = m_tabela->ordem();
        if (!filtro.trimmed().isEmpty()) {
            const QVector<int> admitidas = m_tabela->filtra(filtro);
            const QSet<int> conjunto(admitidas.begin(), admitidas.end());
            // Keeps the table's order and drops the rows the filter did not admit.
            m_linhas.removeIf([&](int l) { return !conjunto.contains(l); });
        }
    }
    QVector<int> indices;
    for (const QString &campo : m_campos)
        indices.append(m_tabela ? m_tabela->campoObrigatorio(campo) : -1);

    const int n = posicoes();
    m_inicio = QVector<QVector<int>>(m_campos.size(), QVector<int>(n));
    m_fim = m_inicio;
    for (int p = 0; p < n; ++p) {
        // Position 0 starts every group; the short-circuit also keeps m_linhas[p - 1] from being
        // read there.
        bool quebrou = p == 0;
        for (int g = 0; g < niveis(); ++g) {
            // Once a level breaks, quebrou stays true for every inner level. For keys (A,x),
            // (A,y), (B,y), the starts are 0,0,2 at level 0 and 0,1,2 at level 1; the last row
            // breaks level 1 even though y repeats.
            quebrou = quebrou
                || chave(*m_tabela, m_linhas[p], indices[g]) != chave(*m_tabela, m_linhas[p - 1], indices[g]);
            m_inicio[g][p] = quebrou ? p : m_inicio[g][p - 1];
        }
    }
    for (int g = 0; g < niveis(); ++g) {
        // A position ends its group when it is the last position or the next one starts a new
        // group; the example above gives ends 1,1,2 and 0,1,2.
        for (int p = n - 1; p >= 0; --p)
            m_fim[g][p] = (p == n - 1 || m_inicio[g][p + 1] == p + 1) ? p : m_fim[g][p + 1];
    }
}

int ArvoreGrupos::linha(int posicao) const
{
    return posicao >= 0 && posicao < posicoes() ? m_linhas[posicao] : -1;
}

int ArvoreGrupos::nivel(const QString &campoGrupo) const
{
    for (int g = 0; g < niveis(); ++g)
        if (m_campos[g].compare(campoGrupo, Qt::CaseInsensitive) == 0)
            return g;
    return -1;
}

double ArvoreGrupos::soma(const QString &campo, int nivel, int posicao) const
{
    // Returns before intervalo indexes the empty start and end arrays.
    if (!m_tabela || posicoes() == 0)
        return 0;
    const auto [de, ate] = intervalo(nivel, posicao);
    // A group is identified by its level and first position, so every position in the group shares
    // this key. Upper-casing the field makes spellings that differ only in case share one entry.
    // Level -1 gives FIELD|-1|0.
    const QString chaveSoma = QStringLiteral("%1|%2|%3").arg(campo.toUpper()).arg(nivel).arg(de);
    auto it = m_somas.constFind(chaveSoma);
    if (it != m_somas.constEnd())
        return *it;
    const int indice = m_tabela->campoObrigatorio(campo);
    double total = 0;
    for (int p = de; p <= ate; ++p)
        total += m_tabela->valor(m_linhas[p], indice).toDouble(); // NULL reads 0
    m_somas.insert(chaveSoma, total);
    return total;
}

std::pair<int, int> ArvoreGrupos::intervalo(int nivel, int posicao) const
{
    return {nivel < 0 ? 0 : inicio(nivel, posicao), nivel < 0 ? posicoes() - 1 : fim(nivel, posicao)};
}

OrigemPtr ArvoreGrupos::somaOrigem(const QString &campo, int nivel, int posicao) const
{
    // Unlike soma, nothing is cached: each call rebuilds one cell per row of the group.
    if (!m_tabela || posicoes() == 0)
        return nullptr;
    const auto [de, ate] = intervalo(nivel, posicao);
    const int indice = m_tabela->campoObrigatorio(campo);
    const QString nome = m_tabela->campos()[indice].nome;
    QVector<OrigemPtr> celulas;
    double total = 0;
    for (int p = de; p <= ate; ++p) {
        const double x = m_tabela->valor(m_linhas[p], indice).toDouble(); // NULL reads 0
        total += x;
        celulas.append(Origem::celula(m_tabela->linhaFonte(m_linhas[p]), nome, x));
    }
    // Names the group by its fields from level 0 to nivel, with the values at posicao, e.g. GRUPO
    // = 'X' AND SUBGRUPO = 'Y'; nivel -1 names no field.
    QStringList grupo;
    for (int g = 0; g <= nivel; ++g)
        grupo << m_campos[g] + QStringLiteral(" = '") + m_tabela->texto(m_linhas[posicao], m_campos[g])
                     + QLatin1Char('\'');
    const QString filtro = grupo.isEmpty() ? QStringLiteral("todas as linhas impressas") : grupo.join(QStringLiteral(" AND "));
    return Origem::selecao(Origem::Tipo::Soma, m_tabela->descricao(), nome, filtro, celulas, total);
}

QVector<ArvoreGrupos::Ocorrencia> ArvoreGrupos::sequencia() const
{
    using Tipo = Ocorrencia::Tipo;
    QVector<Ocorrencia> s;
    // The title and summary always appear, at position 0 and at the last position, or at -1 when
    // there are no rows.
    s.append({Tipo::Titulo, -1, posicoes() > 0 ? 0 : -1});
    for (int p = 0; p < posicoes(); ++p) {
        // Headers open from outer to inner before the row and footers close from inner to outer
        // after it, so the groups nest.
        for (int g = 0; g < niveis(); ++g)
            if (m_inicio[g][p] == p)
                s.append({Tipo::CabecalhoGrupo, g, p});
        s.append({Tipo::Detalhe, -1, p});
        for (int g = niveis() - 1; g >= 0; --g)
            if (m_fim[g][p] == p)
                s.append({Tipo::RodapeGrupo, g, p});
    }
    s.append({Tipo::Sumario, -1, posicoes() - 1});
    return s;
}

} // namespace ensino
