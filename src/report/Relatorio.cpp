/*
 * Prepares the report: it saves the handler state, lets the report's pre-generation handler run,
 * lays out the pages, and then reads the sheets from the same starting state.
 */
#include "report/Relatorio.h"

#include "report/MontadorPlanilhas.h"
#include "report/Paginador.h"

namespace ensino {

Relatorio::Relatorio() = default;

void Relatorio::definePagina(Orientacao orientacao, const QMarginsF &margens)
{
    m_orientacao = orientacao;
    m_margens = margens;
}

QSizeF Relatorio::tamanhoPagina() const
{
    // A4 in millimetres, turned on its side for landscape.
    return m_orientacao == Orientacao::Paisagem ? QSizeF(297, 210) : QSizeF(210, 297);
}

RelatorioPreparado Relatorio::prepara()
{
    QVector<EstadoItem> salvo;
    guardaEstado(salvo);
    struct Restaura {
        Relatorio &r;
        const QVector<EstadoItem> &estados;
        // Restores the saved state on every exit, including an Erro thrown while laying out.
        ~Restaura()
        {
            qsizetype i = 0;
            r.restauraEstado(estados, i);
        }
    } restaura{*this, salvo};
    if (m_antesDeGerar)
        m_antesDeGerar();
    // Taken after the pre-generation handler, so pages and sheets both start from what it set up.
    QVector<EstadoItem> inicio;
    guardaEstado(inicio);
    RelatorioPreparado preparado = Paginador(*this).pagina();
    qsizetype i = 0;
    restauraEstado(inicio, i); // the sheets read the bands from the same start as the pages
    preparado.defineFolhas(MontadorPlanilhas(*this).monta());
    return preparado;
}

void Relatorio::guardaEstado(QVector<EstadoItem> &estados) const
{
    m_cabecalhoPagina.guardaEstado(estados);
    m_rodapePagina.guardaEstado(estados);
    CorpoRelatorio::guardaEstado(estados);
}

void Relatorio::restauraEstado(const QVector<EstadoItem> &estados, qsizetype &i)
{
    m_cabecalhoPagina.restauraEstado(estados, i);
    m_rodapePagina.restauraEstado(estados, i);
    CorpoRelatorio::restauraEstado(estados, i);
}

} // namespace ensino
