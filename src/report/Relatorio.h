#pragma once
// A report: a body (see CorpoRelatorio) printed on A4 pages, with a page header on top of every
// page, a page footer at the bottom of every page (its room is kept free on every page) and a
// message printed when the table has no rows.
//
// A layout keeps pointers to the items its handlers change. Handlers must keep their state in
// the items and bands (visible flags, captions, fonts): the engine saves that state before a
// preparation and restores it afterwards, so preparing the report again gives the same pages.
#include "report/CorpoRelatorio.h"
#include "report/RelatorioPreparado.h"

#include <QMarginsF>
#include <QSizeF>
#include <functional>

namespace ensino {

class Relatorio : public CorpoRelatorio {
public:
    enum class Orientacao { Retrato, Paisagem };

    Relatorio();

    void definePagina(Orientacao orientacao, const QMarginsF &margens = QMarginsF(6.35, 6.35, 6.35, 6.35));
    Orientacao orientacao() const { return m_orientacao; }
    QSizeF tamanhoPagina() const; // mm
    const QMarginsF &margens() const { return m_margens; }

    Banda &cabecalhoPagina() { return m_cabecalhoPagina; }
    Banda &rodapePagina() { return m_rodapePagina; }

    void defineMensagemSemDados(const QString &mensagem) { m_mensagemSemDados = mensagem; }
    const QString &mensagemSemDados() const { return m_mensagemSemDados; }

    // Runs when a preparation starts, after the saved state was taken.
    void antesDeGerar(std::function<void()> manipulador) { m_antesDeGerar = std::move(manipulador); }

    // Lays the report out on pages (both passes) and reads its sheets. Raises Erro for a layout
    // that names a field or a group the table does not have.
    RelatorioPreparado prepara();

    void guardaEstado(QVector<EstadoItem> &estados) const override;
    void restauraEstado(const QVector<EstadoItem> &estados, qsizetype &i) override;

private:
    Orientacao m_orientacao = Orientacao::Paisagem;
    QMarginsF m_margens{6.35, 6.35, 6.35, 6.35};
    Banda m_cabecalhoPagina;
    Banda m_rodapePagina;
    QString m_mensagemSemDados = QStringLiteral("Nenhum registro encontrado.");
    std::function<void()> m_antesDeGerar;
};

} // namespace ensino
