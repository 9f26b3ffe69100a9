#pragma once
// Lays a report out on pages. First pass: the bands in the order of the pre-pass, each placed
// below the previous one; a band that does not fit above the page footer goes to a new page
// (which starts with the page header and the repeated headers of the open groups); a band
// taller than a whole page is cut between its primitives; a keep-together group that would
// break is rolled back (pages, handler state and all) and started on a new page. Second pass:
// the page footers and the "page n of m" texts, once the page count is known.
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
    // Where a keep-together group started, to come back to when it does not fit.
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
    Marca marca(int indice) const;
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
    QSet<int> m_recusadas; // keep-together groups already moved once
};

} // namespace ensino
