#pragma once
// Pre-pass of a report body: the rows of its table in print order, split into nested groups
// (a group breaks when its field changes or when an outer group breaks), with the group sums
// computed ahead, and the sequence of bands that prints them.
#include "table/Origem.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace ensino {

class TabelaLinhas;

class ArvoreGrupos {
public:
    struct Ocorrencia {
        enum class Tipo { Titulo, CabecalhoGrupo, Detalhe, RodapeGrupo, Sumario };
        Tipo tipo = Tipo::Detalhe;
        int nivel = -1;    // group level (0 = outermost) of group headers and footers
        int posicao = -1;  // position in print order of the current row; -1 without rows
    };

    // `filtro`: an optional filter expression of the table; only admitted rows print.
    ArvoreGrupos(const TabelaLinhas *tabela, const QString &filtro, const QStringList &camposGrupos);

    const TabelaLinhas *tabela() const { return m_tabela; }
    int posicoes() const { return int(m_linhas.size()); }
    int linha(int posicao) const; // -1 outside the rows
    int niveis() const { return int(m_campos.size()); }
    int nivel(const QString &campoGrupo) const; // -1 when no group breaks on that field

    // First and last position of the group of `nivel` that holds `posicao`.
    int inicio(int nivel, int posicao) const { return m_inicio[nivel][posicao]; }
    int fim(int nivel, int posicao) const { return m_fim[nivel][posicao]; }

    // Sum of `campo` over the group of `nivel` that holds `posicao` (nivel -1: all rows);
    // NULL counts 0.
    double soma(const QString &campo, int nivel, int posicao) const;
    // The same sum as an origin: the cells of the group's rows, the group named by its fields.
    OrigemPtr somaOrigem(const QString &campo, int nivel, int posicao) const;

    QVector<Ocorrencia> sequencia() const;

private:
    std::pair<int, int> intervalo(int nivel, int posicao) const; // first and last position of the group

    const TabelaLinhas *m_tabela;
    QStringList m_campos;
    QVector<int> m_linhas;
    QVector<QVector<int>> m_inicio;
    QVector<QVector<int>> m_fim;
    mutable QHash<QString, double> m_somas;
};

} // namespace ensino
