#pragma once
// Lays a report out on pages. First pass: the bands in the order of the pre-pass, each placed
// below the previous one; a band that does not fit above the page footer first gives up its
// collapsible blank (Banda::defineRecolhivel), else goes to a new page (which starts with the page
// header and, for every open group, its continuation band or repeated header); a band taller than a
// whole page is cut between its primitives. A run of title and group headers is kept with the
// first detail line after it, and a keep-together group with its footer: when a page break would
// come before that, the run is rolled back (pages, handler state and all) and started on a new
// page, below the page header. A group footer or the summary (totals, signatures) never starts a
// page alone: when it does not fit, the last line before it (with the headers that came with that
// line, or the whole keep-together group it closes) is rolled back and moves to the new page with
// it. Second pass: the page footers and the "page n of m" texts, once the page count is known.
#include "report/ArvoreGrupos.h"
#include "report/Bloco.h"
#include "report/EstadoItem.h"
#include "report/MedidorTexto.h"
#include "report/PaginaPreparada.h"
#include "report/RelatorioPreparado.h"

#include <QSet>
#include <optional>

namespace ensino {

class Relatorio;

class Paginador {
public:
    explicit Paginador(Relatorio &relatorio);

    RelatorioPreparado pagina();

private:
    // Where a run of headers started, to come back to when what it keeps together does not fit.
    struct Marca {
        int indice;
        int fimIndice;
        qsizetype paginas;
        qsizetype primitivas;
        int ultimaPosicao;
        double y;
        bool temCorpo;
        QVector<bool> abertos;
        QVector<EstadoItem> estados;
    };

    double limite() const;
    void abrePagina(int posicao);
    void poe(const Bloco &bloco, double y);
    // False when the band cannot go here and the layout must go back to m_volta.
    bool coloca(Bloco bloco, int posicao, bool fecho);
    double pontoDeCorte(const Bloco &bloco, double livre) const;
    Marca marca(int indice, int fimIndice) const;
    int inicioDosCabecalhos(int indice) const;
    int proximoDetalhe(int indice) const;
    int rodapeDoGrupo(int indice) const;
    void mantemJunto(int indice);
    void marcaUnidade(int indice);
    bool mantidoAberto(int ateNivel) const;
    const Marca *unidadeParaVoltar() const;
    int voltaAMarca(const Marca &m);
    void semDados();
    void fechaPaginas();

    Relatorio &m_relatorio;
    MedidorTexto m_medidor;
    ArvoreGrupos m_arvore;
    QVector<ArvoreGrupos::Ocorrencia> m_sequencia;
    QVector<PaginaPreparada> m_paginas;
    QVector<int> m_ultimaPosicao; // per page: the last row placed on it (for its footer)
    double m_y = 0;
    bool m_temCorpo = false; // the page holds more than its header and repeated headers
    QVector<bool> m_abertos; // per group level: header placed, footer not yet
    QVector<Marca> m_marcas;
    QSet<int> m_recusadas; // runs of headers already moved once
    // Where the last line of the body started (with the headers that came with it), and where the
    // keep-together group that holds it started: what moves with a footer that does not fit.
    std::optional<Marca> m_unidade;
    std::optional<Marca> m_unidadeMantida;
    Marca m_volta; // where coloca() asks to go back to
};

} // namespace ensino
