/*
 * Turns a report into spreadsheet sheets. monta walks the main body's group tree band by band,
 * collecting each printed text with its box, and each sub-report item's body is walked into a
 * sheet of its own. The collected pieces are grouped into rows by vertical overlap. fecha places
 * the page header, a blank row and a sheet's rows in a GradePlanilha, which yields the cells and
 * column widths. The page header is prepared once, for the first data row, and heads every sheet.
 */
#include "report/MontadorPlanilhas.h"

#include "report/ArvoreGrupos.h"
#include "report/Contexto.h"
#include "report/FormatoPlanilha.h"
#include "report/GradePlanilha.h"
#include "report/ItemCampo.h"
#include "report/ItemRegiao.h"
#include "report/ItemSistema.h"
#include "report/ItemSoma.h"
#include "report/ItemSubRelatorio.h"
#include "report/Relatorio.h"
#include "table/Arredonda.h"
#include "table/TabelaLinhas.h"

#include <algorithm>

namespace ensino {

namespace {

constexpr double kCentradoLargo = 60.0; // mm: a centred text this wide is a heading, not a column

// Only numeric variant types count here; a number held as text is recognised later from its
// printed form.
bool numerico(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// The cell of a text item for the current row; no cell when it prints nothing.
std::optional<CelulaPlanilha> celula(ItemTexto &item, const Contexto &contexto)
{
    CelulaPlanilha c;
    c.texto = item.textoImpresso(contexto).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (c.texto.isEmpty())
        return std::nullopt;
    c.alinhamento = item.alinhamento();
    c.fonte = item.fonte();
    const QVariant valor = item.valorAtual(contexto);
    // A numeric value is rounded to the decimals of its display format when the format gives them
    // (casas is negative otherwise), so the cell matches the page.
    if (numerico(valor)) {
        const QString formato = item.formatoDoValor();
        const int casas = formatoPlanilha::casasDecimais(formato);
        c.numero = casas >= 0 ? Arredonda(casas, valor.toDouble()) : valor.toDouble();
        c.formato = formatoPlanilha::deExibicao(formato);
    } else if (const auto n = formatoPlanilha::numeroDeTexto(c.texto)) {
        c.numero = n->valor;
        c.formato = n->formato;
    }
    return c;
}

} // namespace

MontadorPlanilhas::MontadorPlanilhas(Relatorio &relatorio) : m_relatorio(relatorio) {}

QVector<FolhaPlanilha> MontadorPlanilhas::monta()
{
    const ArvoreGrupos arvore(m_relatorio.tabela(), m_relatorio.filtro(), m_relatorio.camposGrupos());
    // The header's context gets row -1 when the report has no data.
    const int primeira = arvore.posicoes() > 0 ? 0 : -1;
    m_folhas.push_back({m_relatorio.tabela() ? m_relatorio.tabela()->nome() : QString(), {}});
    const Contexto doCabecalho(arvore, primeira, -1, m_medidor);
    if (m_relatorio.cabecalhoPagina().prepara(doCabecalho)) {
        QVector<PecaPlanilha> pecas;
        colhe(m_relatorio.cabecalhoPagina(), doCabecalho, 0, 0, false, pecas);
        m_cabecalho = emLinhas(pecas);
    }
    // Without data, the body is one centred row holding the no-data message, as wide as the
    // printable page.
    if (arvore.posicoes() == 0) {
        const QSizeF pagina = m_relatorio.tamanhoPagina();
        PecaPlanilha aviso;
        aviso.celula.texto = m_relatorio.mensagemSemDados();
        aviso.celula.alinhamento = Alinhamento::Centro;
        aviso.celula.fonte = Fonte{QStringLiteral("Arial"), 10};
        aviso.direita = pagina.width() - m_relatorio.margens().left() - m_relatorio.margens().right();
        aviso.base = 4;
        m_folhas.front().linhas.append({aviso});
    } else {
        percorre(m_relatorio, 0, 0);
    }
    QVector<FolhaPlanilha> folhas;
    for (const Rascunho &r : m_folhas)
        folhas.append(fecha(r));
    return folhas;
}

void MontadorPlanilhas::percorre(CorpoRelatorio &corpo, double esquerda, int folha)
{
    using Tipo = ArvoreGrupos::Ocorrencia::Tipo;
    // Each body builds its own group tree, so a sub-report's bands follow its own table, filter
    // and groups.
    const ArvoreGrupos arvore(corpo.tabela(), corpo.filtro(), corpo.camposGrupos());
    for (const ArvoreGrupos::Ocorrencia &o : arvore.sequencia()) {
        const Contexto contexto(arvore, o.posicao, o.nivel, m_medidor);
        Banda &banda = corpo.banda(o);
        if (banda.prepara(contexto))
            acrescentaBanda(banda, contexto, esquerda, o.tipo == Tipo::Detalhe, folha);
    }
}

void MontadorPlanilhas::acrescentaBanda(Banda &banda, const Contexto &contexto, double esquerda, bool detalhe, int folha)
{
    QVector<PecaPlanilha> pecas;
    colhe(banda, contexto, esquerda, 0, detalhe, pecas);
    m_folhas[folha].linhas.append(emLinhas(pecas));
}

// The texts of the visible items, a region's with the region's offset; a sub-report goes to its
// own sheet.
void MontadorPlanilhas::colhe(const ConjuntoItens &itens, const Contexto &contexto, double esquerda, double topo,
                             bool detalhe, QVector<PecaPlanilha> &pecas)
{
    for (const auto &item : itens.itens()) {
        if (!item->visivel())
            continue;
        const QRectF caixa = item->caixa().translated(esquerda, topo);
        // Regions recurse with their offset added, so nested items keep their page positions.
        if (auto *regiao = dynamic_cast<ItemRegiao *>(item.get())) {
            colhe(*regiao, contexto, caixa.left(), caixa.top(), detalhe, pecas);
        } else if (auto *sub = dynamic_cast<ItemSubRelatorio *>(item.get())) {
            // A sub-report's rows go to its own sheet, shifted by its left edge. Repeated prints
            // of the same item reuse that sheet.
            percorre(sub->corpo(), caixa.left(), folhaDe(sub, sub->corpo()));
        } else if (auto *texto = dynamic_cast<ItemTexto *>(item.get()); texto && !dynamic_cast<ItemSistema *>(texto)) {
            const std::optional<CelulaPlanilha> c = celula(*texto, contexto);
            if (!c)
                continue;
            PecaPlanilha p{*c, caixa.left(), caixa.right(), caixa.top(), caixa.bottom()};
            p.dado = dynamic_cast<ItemCampo *>(texto) || dynamic_cast<ItemSoma *>(texto);
            // Outside detail bands, only a field or sum aligns with the columns, and not when it
            // is centred in a box over 60 mm.
            const bool largoCentrado = c->alinhamento == Alinhamento::Centro && caixa.width() > kCentradoLargo;
            p.alinhaColunas = detalhe || (p.dado && !largoCentrado);
            pecas.append(p);
        }
    }
}

int MontadorPlanilhas::folhaDe(ItemSubRelatorio *sub, const CorpoRelatorio &corpo)
{
    if (const auto f = m_folhaDoSub.constFind(sub); f != m_folhaDoSub.constEnd())
        return *f;
    m_folhas.push_back({corpo.tabela() ? corpo.tabela()->nome() : QString(), {}});
    const int folha = int(m_folhas.size()) - 1;
    m_folhaDoSub.insert(sub, folha);
    return folha;
}

// A text shares the row of the texts above it when more than half of its height lies within the
// row's first text; rows from the top, texts from the left.
MontadorPlanilhas::Linhas MontadorPlanilhas::emLinhas(QVector<PecaPlanilha> pecas)
{
    std::stable_sort(pecas.begin(), pecas.end(), [](const PecaPlanilha &a, const PecaPlanilha &b) {
        return a.topo != b.topo ? a.topo < b.topo : a.esquerda < b.esquerda;
    });
    Linhas linhas;
    double topo = 0;
    double base = 0;
    for (const PecaPlanilha &p : pecas) {
        // dentro is the overlap with the row's first piece. Against a row from 9 to 13, a piece
        // from 10 to 14 overlaps 3 mm and joins the row. One from 12.5 to 16.5 overlaps 0.5 mm,
        // under half its height, and starts a new row.
        const double dentro = std::min(base, p.base) - std::max(topo, p.topo);
        if (linhas.isEmpty() || dentro < (p.base - p.topo) / 2) {
            linhas.append(QVector<PecaPlanilha>());
            topo = p.topo;
            base = p.base;
        }
        linhas.last().append(p);
    }
    // A piece that joins later may sit left of earlier ones, so each row is sorted again by left
    // edge.
    for (auto &linha : linhas)
        std::stable_sort(linha.begin(), linha.end(),
                         [](const PecaPlanilha &a, const PecaPlanilha &b) { return a.esquerda < b.esquerda; });
    return linhas;
}

// The page header, a blank row and the body, in columns; the header rows and the captions above the
// first row with a field or a sum are the heading rows.
FolhaPlanilha MontadorPlanilhas::fecha(const Rascunho &rascunho) const
{
    Linhas linhas = m_cabecalho;
    linhas.append(QVector<PecaPlanilha>());
    int fixas = int(linhas.size());
    // Body rows before the first row with a field or sum join the heading. With a two-row header
    // and captions in body rows 0 and 1, fixas becomes 2 + 2 + 1 = 5. A body with no such row
    // leaves its last row out.
    for (int i = 0; i < rascunho.linhas.size(); ++i) {
        const auto &l = rascunho.linhas[i];
        if (std::any_of(l.begin(), l.end(), [](const PecaPlanilha &p) { return p.dado; }))
            break;
        if (i + 1 < rascunho.linhas.size())
            fixas = int(m_cabecalho.size()) + 2 + i;
    }
    linhas.append(rascunho.linhas);
    const GradePlanilha grade(linhas, int(m_cabecalho.size()));
    FolhaPlanilha folha;
    folha.tabela = rascunho.tabela;
    // Every sheet takes the main report's orientation.
    folha.retrato = m_relatorio.orientacao() == Relatorio::Orientacao::Retrato;
    folha.linhasFixas = fixas;
    folha.linhas = grade.linhas();
    folha.larguras = grade.larguras();
    return folha;
}

} // namespace ensino
