#pragma once
// Lays a report out on pages. First pass: the bands in the order of the pre-pass, each placed
// below the previous one; a band that does not fit above the page footer goes to a new page
// (which starts with the page header and the repeated headers of the open groups); a band
// taller than a whole page is cut between its primitives. A run of title and group headers is
// kept with the first detail line after it, and a keep-together group with its footer: when a
// page break would come before that, the run is rolled back (pages, handler state and all) and
// started on a new page, below the page header. Second pass: the page footers and the
// "page n of m" texts, once the page count is known.
#include "report/ArvoreGrupos.h"
#include "report/Bloco.h"
#include "report/EstadoItem.h"
#include "report/MedidorTexto.h"
#include "report/PaginaPreparada.h"
#include "report/RelatorioPreparado.h"

#include <QSet>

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
    bool coloca(Bloco bloco, int posicao);
    double pontoDeCorte(const Bloco &bloco, double livre) const;
    Marca marca(int indice, int fimIndice) const;
    int inicioDosCabecalhos(int indice) const;
    int proximoDetalhe(int indice) const;
    int rodapeDoGrupo(int indice) const;
    void mantemJunto(int indice);
    int voltaAMarca();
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
};

} // namespace ensino
