/*
 * Holds a report body's bands and gives the layout the band for each pre-pass occurrence, indexing
 * the groups by the occurrence's level in the order they were added. Saving and restoring walk the
 * title, then each group's header, footer and continuation, then the detail and summary, in one
 * fixed order. The index `i` therefore lines up only while the groups and their items are
 * unchanged between the two calls.
 */
#include "report/CorpoRelatorio.h"

namespace ensino {

CorpoRelatorio::CorpoRelatorio() = default;
CorpoRelatorio::~CorpoRelatorio() = default;

Grupo &CorpoRelatorio::adicionaGrupo(const QString &campo)
{
    // Groups are held through unique_ptr, so the references returned here stay valid as more
    // groups are added.
    m_grupos.push_back(std::make_unique<Grupo>(campo));
    return *m_grupos.back();
}

QStringList CorpoRelatorio::camposGrupos() const
{
    QStringList campos;
    for (const auto &g : m_grupos)
        campos.append(g->campo());
    return campos;
}

Banda &CorpoRelatorio::banda(const ArvoreGrupos::Ocorrencia &ocorrencia)
{
    using Tipo = ArvoreGrupos::Ocorrencia::Tipo;
    switch (ocorrencia.tipo) {
    case Tipo::Titulo:
        return m_titulo;
    case Tipo::CabecalhoGrupo:
        return m_grupos[ocorrencia.nivel]->cabecalho();
    case Tipo::RodapeGrupo:
        return m_grupos[ocorrencia.nivel]->rodape();
    case Tipo::Sumario:
        return m_sumario;
    case Tipo::Detalhe:
        break;
    }
    // Detalhe, and any type the switch does not return for, falls through to the detail band.
    return m_detalhe;
}

void CorpoRelatorio::guardaEstado(QVector<EstadoItem> &estados) const
{
    m_titulo.guardaEstado(estados);
    for (const auto &g : m_grupos) {
        g->cabecalho().guardaEstado(estados);
        g->rodape().guardaEstado(estados);
        g->continuacao().guardaEstado(estados);
    }
    m_detalhe.guardaEstado(estados);
    m_sumario.guardaEstado(estados);
}

void CorpoRelatorio::restauraEstado(const QVector<EstadoItem> &estados, qsizetype &i)
{
    m_titulo.restauraEstado(estados, i);
    for (const auto &g : m_grupos) {
        g->cabecalho().restauraEstado(estados, i);
        g->rodape().restauraEstado(estados, i);
        g->continuacao().restauraEstado(estados, i);
    }
    m_detalhe.restauraEstado(estados, i);
    m_sumario.restauraEstado(estados, i);
}

} // namespace ensino
