#pragma once
// The bands that print a table: a title, nested groups, the detail (one per row, in the
// table's print order) and a summary. A report is a body with pages; a sub-report is a body
// placed inside a band of another report.
#include "report/ArvoreGrupos.h"
#include "report/Banda.h"
#include "report/Grupo.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace ensino {

class TabelaLinhas;

class CorpoRelatorio {
public:
    CorpoRelatorio();
    virtual ~CorpoRelatorio();
    CorpoRelatorio(const CorpoRelatorio &) = delete;
    CorpoRelatorio &operator=(const CorpoRelatorio &) = delete;

    // The table is not owned; it must outlive the preparation. No table prints as no data.
    void defineTabela(const TabelaLinhas *tabela) { m_tabela = tabela; }
    const TabelaLinhas *tabela() const { return m_tabela; }
    // Only rows admitted by the filter expression print (empty: all rows).
    void defineFiltro(const QString &expressao) { m_filtro = expressao; }
    const QString &filtro() const { return m_filtro; }

    Banda &titulo() { return m_titulo; }
    // Groups are added outermost first.
    Grupo &adicionaGrupo(const QString &campo);
    Grupo &grupo(int nivel) { return *m_grupos[nivel]; }
    int grupos() const { return int(m_grupos.size()); }
    QStringList camposGrupos() const;
    Banda &detalhe() { return m_detalhe; }
    Banda &sumario() { return m_sumario; }

    // The band that prints an occurrence of the pre-pass.
    Banda &banda(const ArvoreGrupos::Ocorrencia &ocorrencia);

    virtual void guardaEstado(QVector<EstadoItem> &estados) const;
    virtual void restauraEstado(const QVector<EstadoItem> &estados, qsizetype &i);

private:
    const TabelaLinhas *m_tabela = nullptr;
    QString m_filtro;
    Banda m_titulo;
    std::vector<std::unique_ptr<Grupo>> m_grupos;
    Banda m_detalhe;
    Banda m_sumario;
};

} // namespace ensino
