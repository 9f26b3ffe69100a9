#pragma once
// What a band and its items see while they print: the current row of the table, the group the
// band belongs to, the sums computed ahead, and the text measurer of the preparation.
// Before-print handlers receive it.
#include "table/Origem.h"

#include <QString>
#include <QVariant>

namespace ensino {

class ArvoreGrupos;
class MedidorTexto;
class TabelaLinhas;

class Contexto {
public:
    // `continuacao`: the band prints again at the top of a following page of its group.
    Contexto(const ArvoreGrupos &arvore, int posicao, int nivelBanda, MedidorTexto &medidor, bool continuacao = false);

    const TabelaLinhas *tabela() const;
    int linha() const; // the current row of the table; -1 when there is none (no data)

    // Fields of the current row; NULL (an invalid QVariant) when there is no current row.
    // An unknown field raises Erro.
    QVariant valor(const QString &campo) const;
    QString texto(const QString &campo) const; // NULL reads ""
    double real(const QString &campo) const;   // NULL reads 0

    // Sum of `campo` over the group that breaks on `campoGrupo` and holds the current row,
    // computed ahead. An empty `campoGrupo` means the band's own group, or the whole table for
    // a band outside the groups. An unknown group raises Erro.
    double soma(const QString &campo, const QString &campoGrupo = {}) const;

    // Where a field of the current row and a sum came from: the cell (for amounts and for cells
    // with a recorded origin; none otherwise) and the rows of the sum.
    OrigemPtr celula(const QString &campo) const;
    OrigemPtr somaOrigem(const QString &campo, const QString &campoGrupo = {}) const;

    MedidorTexto &medidor() const { return m_medidor; }
    // True when a group's header (or its continuation band) prints at the top of a following page
    // of the group: its captions may say "(continuação)".
    bool continuacao() const { return m_continuacao; }

private:
    int nivelDaSoma(const QString &campo, const QString &campoGrupo) const;

    const ArvoreGrupos &m_arvore;
    int m_posicao;
    int m_nivelBanda;
    MedidorTexto &m_medidor;
    bool m_continuacao;
};

} // namespace ensino
