/*
 * Lays the report out in one forward walk over the pre-pass sequence in pagina(), with the option
 * to rewind to a saved point. For each band it first records marks (mantemJunto, marcaUnidade),
 * then builds the band, then lets coloca() place, collapse or cut it. When coloca() refuses,
 * voltaAMarca() truncates the pages, restores the layout fields and handler state saved in the
 * Marca, opens a fresh page and makes the loop resume at the marked index. m_paginas and
 * m_ultimaPosicao grow and shrink together, one entry per page. An index is rolled back to at most
 * once, because both mark sources skip indices in m_recusadas.
 */
#include "report/Paginador.h"

#include "report/Contexto.h"
#include "report/Relatorio.h"

namespace ensino {

namespace {
// Tolerance in mm for every fit and overlap test, so a band that fits exactly is not pushed to the
// next page by rounding.
constexpr double kFolga = 0.001;
using Tipo = ArvoreGrupos::Ocorrencia::Tipo;

// Titles and group headers are the bands that form a run of headers.
bool cabecalho(const ArvoreGrupos::Ocorrencia &o)
{
    return o.tipo == Tipo::Titulo || o.tipo == Tipo::CabecalhoGrupo;
}
} // namespace

// m_arvore is declared before m_sequencia, so the tree is built before its sequence is copied.
// m_abertos holds one closed flag per group level.
Paginador::Paginador(Relatorio &relatorio)
    : m_relatorio(relatorio),
      m_arvore(relatorio.tabela(), relatorio.filtro(), relatorio.camposGrupos()),
      m_sequencia(m_arvore.sequencia()),
      m_abertos(relatorio.grupos(), false)
{
}

// Bottom of the body area; the footer's room is kept free on every page, e.g. portrait 297 −
// margin 6.35 − footer 10 = 280.65.
double Paginador::limite() const
{
    return m_relatorio.tamanhoPagina().height() - m_relatorio.margens().bottom()
        - m_relatorio.rodapePagina().altura();
}

// Shifts the block by the left margin and y and adds it to the last page; a page must already be
// open.
void Paginador::poe(const Bloco &bloco, double y)
{
    Bloco pagina;
    pagina.acrescenta(bloco, m_relatorio.margens().left(), y);
    m_paginas.last().primitivas.append(pagina.primitivas);
}

// The page header is built for the new row with group −1, then each open group's continuation band
// in level order. m_temCorpo stays false, so these repeated bands do not count as body.
void Paginador::abrePagina(int posicao)
{
    m_paginas.append(PaginaPreparada{m_relatorio.tamanhoPagina(), {}});
    m_ultimaPosicao.append(posicao);
    m_y = m_relatorio.margens().top();
    m_temCorpo = false;
    const Bloco cabecalho = m_relatorio.cabecalhoPagina().monta(Contexto(m_arvore, posicao, -1, m_medidor));
    if (cabecalho.visivel) {
        poe(cabecalho, m_y);
        m_y += cabecalho.altura;
    }
    for (int g = 0; g < m_relatorio.grupos(); ++g) {
        Banda *continuacao = m_abertos[g] ? m_relatorio.grupo(g).bandaDeContinuacao() : nullptr;
        if (!continuacao)
            continue;
        const Bloco repetido = continuacao->monta(Contexto(m_arvore, posicao, g, m_medidor, true));
        if (repetido.visivel) {
            poe(repetido, m_y);
            m_y += repetido.altura;
        }
    }
}

// Raises the cut to the top of any primitive it crosses, and repeats because a raised cut can
// cross another one. Example: free 50; a primitive from 45 to 55 gives 45; one from 40 to 47 then
// gives 40.
double Paginador::pontoDeCorte(const Bloco &bloco, double livre) const
{
    double corte = livre;
    for (bool mudou = true; mudou;) {
        mudou = false;
        for (const Primitiva &p : bloco.primitivas) {
            if (p.retangulo.top() < corte - kFolga && p.retangulo.bottom() > corte + kFolga) {
                corte = p.retangulo.top();
                mudou = true;
            }
        }
    }
    // A result at the very top means no clean cut exists, so the cut goes through at the free
    // height.
    return corte > kFolga ? corte : livre; // a primitive taller than the page is cut through
}

bool Paginador::coloca(Bloco bloco, int posicao, bool fecho)
{
    // Only a page that already holds body tries to give the band more room; on a header-only page
    // it goes straight to cutting.
    if (bloco.altura > limite() - m_y + kFolga && m_temCorpo) {
        // Collapses by exactly the shortfall: limit 280, y 270, band 15 asks for 5 mm back.
        const Bloco recolhido = bloco.recolhido(bloco.altura - (limite() - m_y));
        if (recolhido.altura <= limite() - m_y + kFolga) {
            bloco = recolhido;
        } else {
            // The first mark is the earliest open run of headers, so the widest span moves.
            if (!m_marcas.isEmpty()) {
                m_volta = m_marcas.first();
                return false;
            }
            // Only footers and the summary pull back their unit.
            if (const Marca *unidade = fecho ? unidadeParaVoltar() : nullptr) {
                m_volta = *unidade;
                return false;
            }
            abrePagina(posicao);
        }
    }
    while (bloco.altura > limite() - m_y + kFolga) {
        const double corte = pontoDeCorte(bloco, limite() - m_y);
        Bloco aqui;
        Bloco resto;
        for (const Primitiva &p : bloco.primitivas) {
            if (p.retangulo.top() < corte - kFolga)
                aqui.primitivas.append(p);
            else
                resto.primitivas.append(p);
        }
        poe(aqui, m_y);
        // Recorded before the next page opens, so this page's footer sees the row that was split.
        m_ultimaPosicao.last() = posicao;
        Bloco seguinte;
        // The rest is moved up by the cut so it starts at 0 on the new page.
        seguinte.acrescenta(resto, 0, -corte);
        seguinte.altura = bloco.altura - corte;
        bloco = seguinte;
        abrePagina(posicao);
    }
    poe(bloco, m_y);
    m_y += bloco.altura;
    m_temCorpo = true;
    m_ultimaPosicao.last() = posicao;
    return true;
}

Paginador::Marca Paginador::marca(int indice, int fimIndice) const
{
    // Snapshots every field that coloca() and pagina() change, plus the handlers' state, so
    // voltaAMarca() can restore them.
    Marca m{indice, fimIndice, m_paginas.size(), m_paginas.last().primitivas.size(),
            m_ultimaPosicao.last(), m_y, m_temCorpo, m_abertos, {}};
    m_relatorio.guardaEstado(m.estados);
    return m;
}

int Paginador::inicioDosCabecalhos(int indice) const
{
    while (indice > 0 && cabecalho(m_sequencia[indice - 1]))
        --indice;
    return indice;
}

int Paginador::proximoDetalhe(int indice) const
{
    // Returns the last index when no detail line follows.
    while (indice < m_sequencia.size() - 1 && m_sequencia[indice].tipo != Tipo::Detalhe)
        ++indice;
    return indice;
}

int Paginador::rodapeDoGrupo(int indice) const
{
    const ArvoreGrupos::Ocorrencia &o = m_sequencia[indice];
    // The matching footer is the one at the same level whose row is the group's last row.
    const int fimPosicao = m_arvore.fim(o.nivel, o.posicao);
    while (!(m_sequencia[indice].tipo == Tipo::RodapeGrupo && m_sequencia[indice].nivel == o.nivel
             && m_sequencia[indice].posicao == fimPosicao))
        ++indice;
    return indice;
}

// Before a title or group header band: the first band of a run of headers marks the place to come
// back to, to be kept with the first detail line after the run; a keep-together group in the run
// extends that to its footer. A run that starts at the top of a page is not marked: a new page
// would not give it more room.
void Paginador::mantemJunto(int indice)
{
    const ArvoreGrupos::Ocorrencia &o = m_sequencia[indice];
    const int inicio = inicioDosCabecalhos(indice);
    // Only the first header of a run creates a mark; later headers in the run can only widen it.
    if (inicio == indice) {
        if (!m_temCorpo || m_recusadas.contains(indice))
            return;
        // The mark expires after the next detail line (see removeIf in pagina()).
        m_marcas.append(marca(indice, proximoDetalhe(indice)));
    }
    if (o.tipo == Tipo::CabecalhoGrupo && m_relatorio.grupo(o.nivel).manterJunto() && !m_marcas.isEmpty()
        && m_marcas.last().indice == inicio)
        m_marcas.last().fimIndice = std::max(m_marcas.last().fimIndice, rodapeDoGrupo(indice));
}

// Before a detail line, or before the first of a run of headers: where the unit that ends with the
// next line starts. Within an open keep-together group the unit is the group, from its start.
void Paginador::marcaUnidade(int indice)
{
    const ArvoreGrupos::Ocorrencia &o = m_sequencia[indice];
    // A unit starts at the first header of a run, or at a detail line that has no headers before
    // it.
    const bool inicio = cabecalho(o) ? inicioDosCabecalhos(indice) == indice
                                     : o.tipo == Tipo::Detalhe && (indice == 0 || !cabecalho(m_sequencia[indice - 1]));
    if (!inicio)
        return;
    // For a detail line every group level counts, so any open keep-together group is considered.
    const int nivel = o.tipo == Tipo::Detalhe ? m_relatorio.grupos() : o.nivel;
    if (!mantidoAberto(nivel))
        m_unidadeMantida.reset();
    // While a keep-together group is open, its start stays the unit instead of each new line.
    if (m_unidadeMantida)
        return;
    m_unidade = marca(indice, indice);
    const bool abreMantido = o.tipo == Tipo::CabecalhoGrupo && [&] {
        for (int i = indice; i < m_sequencia.size() && cabecalho(m_sequencia[i]); ++i)
            if (m_sequencia[i].tipo == Tipo::CabecalhoGrupo && m_relatorio.grupo(m_sequencia[i].nivel).manterJunto())
                return true;
        return false;
    }();
    if (abreMantido)
        m_unidadeMantida = m_unidade;
}

// Whether a keep-together group is open at a level above `ateNivel`.
bool Paginador::mantidoAberto(int ateNivel) const
{
    for (int g = 0; g < ateNivel && g < m_relatorio.grupos(); ++g)
        if (m_abertos[g] && m_relatorio.grupo(g).manterJunto())
            return true;
    return false;
}

// The unit to move to a new page with a footer that does not fit: on this page, below something
// else (a unit at the top of the page would not fit better on the next one), and not moved before.
const Paginador::Marca *Paginador::unidadeParaVoltar() const
{
    // The kept group wins over the last line. A mark is usable only if it is on the current page,
    // below other body and not yet rolled back.
    for (const std::optional<Marca> *m : {&m_unidadeMantida, &m_unidade})
        if (*m && (*m)->paginas == m_paginas.size() && (*m)->temCorpo && !m_recusadas.contains((*m)->indice))
            return &**m;
    return nullptr;
}

int Paginador::voltaAMarca(const Marca &volta)
{
    const Marca m = volta;
    m_marcas.clear();
    m_unidade.reset();
    m_unidadeMantida.reset();
    // Recorded so neither mantemJunto() nor unidadeParaVoltar() offers this index again.
    m_recusadas.insert(m.indice);
    // Drops the later pages and the primitives added after the mark on the marked page.
    m_paginas.resize(m.paginas);
    m_ultimaPosicao.resize(m.paginas);
    m_paginas.last().primitivas.resize(m.primitivas);
    m_ultimaPosicao.last() = m.ultimaPosicao;
    m_y = m.y;
    m_temCorpo = m.temCorpo;
    m_abertos = m.abertos;
    qsizetype i = 0;
    m_relatorio.restauraEstado(m.estados, i);
    // Returns the marked index; the caller subtracts 1 because its loop increments.
    abrePagina(m_sequencia[m.indice].posicao);
    return m.indice;
}

void Paginador::semDados()
{
    // Row −1: the header is built with no current row.
    abrePagina(-1);
    const QMarginsF &margens = m_relatorio.margens();
    Primitiva p;
    p.tipo = Primitiva::Tipo::Texto;
    p.fonte = Fonte{QStringLiteral("Arial"), 10, false, false};
    p.alinhamento = Alinhamento::Centro;
    p.texto = m_relatorio.mensagemSemDados();
    // The message is one line high and centred between the margins, 5 mm below the header.
    p.retangulo = QRectF(margens.left(), m_y + 5,
                         m_relatorio.tamanhoPagina().width() - margens.left() - margens.right(),
                         m_medidor.alturaLinha(p.fonte));
    m_paginas.last().primitivas.append(p);
}

void Paginador::fechaPaginas()
{
    const int total = int(m_paginas.size());
    Banda &rodape = m_relatorio.rodapePagina();
    for (int p = 0; p < total; ++p) {
        const Bloco bloco = rodape.monta(Contexto(m_arvore, m_ultimaPosicao[p], -1, m_medidor));
        if (bloco.visivel) {
            Bloco pagina;
            // The footer is drawn from the top of its reserved room, which is limite().
            pagina.acrescenta(bloco, m_relatorio.margens().left(), limite());
            m_paginas[p].primitivas.append(pagina.primitivas);
        }
        for (Primitiva &primitiva : m_paginas[p].primitivas) {
            if (primitiva.numeracao) {
                // Page 3 of 5 turns "%1" and "%2" into 3 and 5; the flag is cleared once the text
                // is filled in.
                primitiva.texto = primitiva.texto.arg(p + 1).arg(total);
                primitiva.numeracao = false;
            }
        }
    }
}

RelatorioPreparado Paginador::pagina()
{
    if (m_arvore.posicoes() == 0) {
        semDados();
        fechaPaginas();
        return RelatorioPreparado(m_paginas);
    }
    abrePagina(0);
    for (int i = 0; i < m_sequencia.size(); ++i) {
        const ArvoreGrupos::Ocorrencia &o = m_sequencia[i];
        // Marks whose span has passed stop holding bands together.
        m_marcas.removeIf([i](const Marca &m) { return m.fimIndice < i; });
        // A forced break is skipped before the first group and on a page that holds only headers.
        if (o.tipo == Tipo::CabecalhoGrupo && m_relatorio.grupo(o.nivel).novaPagina() && o.posicao > 0 && m_temCorpo)
            abrePagina(o.posicao);
        if (cabecalho(o))
            mantemJunto(i);
        if (cabecalho(o) || o.tipo == Tipo::Detalhe)
            marcaUnidade(i);
        const Bloco bloco = m_relatorio.banda(o).monta(Contexto(m_arvore, o.posicao, o.nivel, m_medidor));
        const bool fecho = o.tipo == Tipo::RodapeGrupo || o.tipo == Tipo::Sumario;
        // An invisible band takes no room but still opens or closes its group.
        if (bloco.visivel && !coloca(bloco, o.posicao, fecho)) {
            i = voltaAMarca(m_volta) - 1;
            continue;
        }
        // Flags change only after placement, so a rollback restores them through the Marca.
        if (o.tipo == Tipo::CabecalhoGrupo)
            m_abertos[o.nivel] = true;
        else if (o.tipo == Tipo::RodapeGrupo)
            m_abertos[o.nivel] = false;
    }
    fechaPaginas();
    return RelatorioPreparado(m_paginas);
}

} // namespace ensino
