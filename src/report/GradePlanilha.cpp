#include "report/GradePlanilha.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace ensino {

namespace {

constexpr double kTolerancia = 2.0;   // mm between texts held at the same place
constexpr double kLarguraMinima = 4;  // characters
constexpr double kLarguraMaxima = 90;

// Characters of the spreadsheet's width unit that a cell's text takes.
double largura(const CelulaPlanilha &c)
{
    const double pontos = c.fonte.pontos + 2; // the sheet's font size for the page's
    return c.texto.size() * 1.1 * pontos / 10.0 * (c.fonte.negrito ? 1.08 : 1.0) + 1.5;
}

} // namespace

GradePlanilha::GradePlanilha(const QVector<QVector<PecaPlanilha>> &linhas, int linhasCabecalho)
    : m_linhas(linhas), m_linhasCabecalho(linhasCabecalho)
{
    for (const auto &l : m_linhas)
        m_colunaDaPeca.append(QVector<int>(l.size(), -1));
    alinhaColunas();
    posicionaTodas(); // may add columns of their own for pieces that found no room
    posicionaTodas(); // again, now that those columns are there for every row
    descartaVazias();
    ordenaColunas();
    for (int l = 0; l < m_linhas.size(); ++l) {
        QVector<CelulaPlanilha> linha;
        for (int i = 0; i < m_linhas[l].size(); ++i) {
            linha.append(m_linhas[l][i].celula);
            linha.last().coluna = m_colunaDaPeca[l][i];
        }
        m_saida.append(linha);
        for (int i = 0; i < m_linhas[l].size(); ++i)
            centraSobreColunas(l, i);
        std::sort(m_saida[l].begin(), m_saida[l].end(),
                  [](const CelulaPlanilha &a, const CelulaPlanilha &b) { return a.coluna < b.coluna; });
    }
    calculaLarguras();
}

bool GradePlanilha::antes(int a, int b) const
{
    const Coluna &ca = m_colunas[a];
    const Coluna &cb = m_colunas[b];
    return ca.esquerda != cb.esquerda ? ca.esquerda < cb.esquerda : ca.ancora < cb.ancora;
}

void GradePlanilha::alinhaColunas()
{
    struct Ref {
        int linha, indice;
    };
    QVector<Ref> refs;
    for (int l = 0; l < m_linhas.size(); ++l)
        for (int i = 0; i < m_linhas[l].size(); ++i)
            if (m_linhas[l][i].alinhaColunas)
                refs.append({l, i});
    const auto peca = [this](const Ref &r) -> const PecaPlanilha & { return m_linhas[r.linha][r.indice]; };
    std::stable_sort(refs.begin(), refs.end(), [&](const Ref &a, const Ref &b) {
        if (peca(a).celula.alinhamento != peca(b).celula.alinhamento)
            return peca(a).celula.alinhamento < peca(b).celula.alinhamento;
        return peca(a).ancora() < peca(b).ancora();
    });
    for (const Ref &r : refs) {
        const PecaPlanilha &p = peca(r);
        int melhor = -1;
        for (int c = 0; c < m_colunas.size(); ++c) {
            const Coluna &col = m_colunas[c];
            if (col.tipo == p.celula.alinhamento && std::abs(col.ancora - p.ancora()) <= kTolerancia
                && !col.linhas.contains(r.linha)
                && (melhor < 0 || std::abs(col.ancora - p.ancora()) < std::abs(m_colunas[melhor].ancora - p.ancora())))
                melhor = c;
        }
        if (melhor < 0) {
            m_colunas.append({p.celula.alinhamento, p.ancora(), p.esquerda, p.direita, {}});
            melhor = int(m_colunas.size()) - 1;
        }
        Coluna &col = m_colunas[melhor];
        col.esquerda = std::min(col.esquerda, p.esquerda);
        col.direita = std::max(col.direita, p.direita);
        col.linhas.insert(r.linha);
        m_colunaDaPeca[r.linha][r.indice] = melhor;
    }
}

void GradePlanilha::posicionaTodas()
{
    for (Coluna &c : m_colunas)
        c.linhas.clear();
    for (int l = 0; l < m_linhas.size(); ++l)
        for (int i = 0; i < m_linhas[l].size(); ++i) {
            int &coluna = m_colunaDaPeca[l][i];
            if (m_linhas[l][i].alinhaColunas)
                m_colunas[coluna].linhas.insert(l);
            else
                coluna = -1;
        }
    for (int l = 0; l < m_linhas.size(); ++l)
        posiciona(l);
}

// First the pieces held exactly where a free column is held, then the others from the left.
void GradePlanilha::posiciona(int linha)
{
    QVector<int> &colunas = m_colunaDaPeca[linha];
    const int n = int(colunas.size());
    const auto vizinhos = [&](int i, int &esquerda, int &direita, int &restantes) {
        esquerda = -1;
        direita = -1;
        restantes = 0;
        for (int j = i - 1; j >= 0 && esquerda < 0; --j)
            esquerda = colunas[j];
        for (int j = i + 1; j < n && direita < 0; ++j) {
            direita = colunas[j];
            restantes += direita < 0 ? 1 : 0;
        }
    };
    for (bool soAncora : {true, false}) {
        for (int i = 0; i < n; ++i) {
            if (colunas[i] >= 0)
                continue;
            int esquerda, direita, restantes;
            vizinhos(i, esquerda, direita, restantes);
            int coluna = escolhe(linha, i, esquerda, direita, soAncora ? 0 : restantes, soAncora);
            if (coluna < 0 && !soAncora)
                coluna = novaColuna(linha, i, esquerda);
            if (coluna >= 0) {
                colunas[i] = coluna;
                m_colunas[coluna].linhas.insert(linha);
            }
        }
    }
}

// A free column between the row's columns `esquerda` and `direita` (-1: no bound) that leaves
// `restantes` free columns before `direita`: held at the piece's place (soAncora), else the one under
// its point, else the nearest. -1 when there is none.
int GradePlanilha::escolhe(int linha, int indice, int esquerda, int direita, int restantes, bool soAncora) const
{
    const PecaPlanilha &p = m_linhas[linha][indice];
    const double x = p.ancora();
    const auto livre = [&](int c) {
        return !m_colunas[c].linhas.contains(linha) && (esquerda < 0 || antes(esquerda, c))
            && (direita < 0 || antes(c, direita));
    };
    int melhor = -1;
    double menor = std::numeric_limits<double>::max();
    for (int c = 0; c < m_colunas.size(); ++c) {
        if (!livre(c))
            continue;
        int depois = 0;
        for (int d = 0; d < m_colunas.size(); ++d)
            depois += d != c && livre(d) && antes(c, d) ? 1 : 0;
        if (depois < restantes)
            continue;
        const Coluna &col = m_colunas[c];
        double custo;
        if (soAncora) {
            if (col.tipo != p.celula.alinhamento || std::abs(col.ancora - x) > kTolerancia)
                continue;
            custo = std::abs(col.ancora - x);
        } else if (x >= col.esquerda - kTolerancia && x <= col.direita + kTolerancia) {
            custo = std::abs(col.ancora - x); // under the point: before any column beside it
        } else {
            custo = 10000 + (x < col.esquerda ? col.esquerda - x : x - col.direita);
        }
        if (custo < menor) {
            menor = custo;
            melhor = c;
        }
    }
    return melhor;
}

// A column of the piece's own, at its place, or just right of the row's column at its left when its
// place is not right of that one.
int GradePlanilha::novaColuna(int linha, int indice, int esquerda)
{
    const PecaPlanilha &p = m_linhas[linha][indice];
    Coluna c{p.celula.alinhamento, p.ancora(), p.ancora(), p.ancora(), {}};
    m_colunas.append(c);
    const int nova = int(m_colunas.size()) - 1;
    if (esquerda >= 0 && !antes(esquerda, nova)) {
        m_colunas[nova].esquerda = m_colunas[esquerda].esquerda;
        m_colunas[nova].ancora = m_colunas[esquerda].ancora + 0.001;
    }
    return nova;
}

void GradePlanilha::descartaVazias()
{
    QVector<int> novoIndice(m_colunas.size(), -1);
    QVector<Coluna> usadas;
    for (int c = 0; c < m_colunas.size(); ++c)
        if (!m_colunas[c].linhas.isEmpty()) {
            novoIndice[c] = int(usadas.size());
            usadas.append(m_colunas[c]);
        }
    m_colunas = usadas;
    for (auto &linha : m_colunaDaPeca)
        for (int &c : linha)
            c = novoIndice[c];
}

void GradePlanilha::ordenaColunas()
{
    QVector<int> ordem(m_colunas.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [this](int a, int b) { return antes(a, b); });
    QVector<int> novoIndice(m_colunas.size());
    QVector<Coluna> colunas;
    for (int i = 0; i < ordem.size(); ++i) {
        novoIndice[ordem[i]] = i;
        colunas.append(m_colunas[ordem[i]]);
    }
    m_colunas = colunas;
    for (auto &linha : m_colunaDaPeca)
        for (int &c : linha)
            c = novoIndice[c];
}

// A centred caption that is not a column's own text spreads over the free columns its box covers
// around the one it was put in.
void GradePlanilha::centraSobreColunas(int linha, int indice)
{
    const PecaPlanilha &p = m_linhas[linha][indice];
    if (p.alinhaColunas || p.celula.alinhamento != Alinhamento::Centro)
        return;
    const auto cobre = [&](int c) {
        const double meio = (m_colunas[c].esquerda + m_colunas[c].direita) / 2;
        return meio >= p.esquerda && meio <= p.direita;
    };
    const int coluna = m_colunaDaPeca[linha][indice];
    if (!cobre(coluna))
        return;
    int de = coluna;
    int ate = coluna;
    while (de > 0 && cobre(de - 1) && !m_colunas[de - 1].linhas.contains(linha))
        --de;
    while (ate + 1 < m_colunas.size() && cobre(ate + 1) && !m_colunas[ate + 1].linhas.contains(linha))
        ++ate;
    if (ate == de)
        return;
    CelulaPlanilha &c = m_saida[linha][indice]; // still in the pieces' order
    c.coluna = de;
    c.colunas = ate - de + 1;
    for (int k = de; k <= ate; ++k)
        m_colunas[k].linhas.insert(linha);
}

// Numbers and texts that cannot run on (into an empty cell at the right of a left-aligned text or
// at the left of a right-aligned one) widen their own column; a text that can run on needs only the
// room of the empty cells it runs into. When it lacks room it widens its own column if nothing else
// sets that column's width, else the widest of the cells it runs into (a long caption over a column
// of short codes leaves the codes' column narrow).
void GradePlanilha::calculaLarguras()
{
    const int n = int(m_colunas.size());
    QVector<bool> temCorpo(n, false);
    for (int l = m_linhasCabecalho; l < m_saida.size(); ++l)
        for (const CelulaPlanilha &c : m_saida[l])
            temCorpo[c.coluna] = true;
    m_larguras = QVector<double>(n, kLarguraMinima);
    struct Corrido {
        int de, ate, propria;
        double largura;
    };
    QVector<Corrido> corridos;
    for (int l = 0; l < m_saida.size(); ++l) {
        const auto &linha = m_saida[l];
        for (int i = 0; i < linha.size(); ++i) {
            const CelulaPlanilha &c = linha[i];
            if (c.colunas > 1 || (l < m_linhasCabecalho && temCorpo[c.coluna]))
                continue;
            const int anterior = i > 0 ? linha[i - 1].coluna + linha[i - 1].colunas - 1 : -1;
            const int proxima = i + 1 < linha.size() ? linha[i + 1].coluna : n;
            Corrido corrido{c.coluna, c.coluna, c.coluna, largura(c)};
            if (!c.numero && c.alinhamento == Alinhamento::Esquerda)
                corrido.ate = proxima - 1;
            else if (!c.numero && c.alinhamento == Alinhamento::Direita)
                corrido.de = anterior + 1;
            if (corrido.de == corrido.ate)
                m_larguras[c.coluna] = std::max(m_larguras[c.coluna], corrido.largura);
            else
                corridos.append(corrido);
        }
    }
    for (double &l : m_larguras)
        l = std::min(l, kLarguraMaxima);
    for (const Corrido &c : corridos) {
        double livre = 0;
        int maior = c.de;
        for (int k = c.de; k <= c.ate; ++k) {
            livre += m_larguras[k];
            if (m_larguras[k] > m_larguras[maior])
                maior = k;
        }
        const int alarga = m_larguras[c.propria] <= kLarguraMinima ? c.propria : maior;
        if (livre < c.largura)
            m_larguras[alarga] = std::min(kLarguraMaxima, m_larguras[alarga] + c.largura - livre);
    }
}

} // namespace ensino
