#pragma once
// What is shown of an amount's origin, in the preview's origin window and by `ensino origem`: the
// computation that gave the amount, as lines (each table cell and each journal group it used can be
// opened in turn), and, for an amount read from the journal alone, the entries behind it group by
// group, with their totals and the amount they give by the same rule (the unit's division and the
// rounding included).
#include "run/LancamentosGrupo.h"
#include "table/Origem.h"

#include <QStringList>
#include <QVector>

namespace ensino {

class AlvoSaida;

namespace fb {
class Conexao;
}

struct LinhaCalculo {
    int nivel = 0; // depth in the computation
    QString descricao;
    double valor = 0;
    OrigemPtr no;
    int numero = 0; // 1, 2, ... on the lines that open (a table cell, a journal group); 0 on the others
};

struct ParteLancamentos {
    OrigemPtr grupo;
    QString descricao;
    LancamentosGrupo lido;
};

class ExplicacaoOrigem {
public:
    // `assunto`: a cell (its recorded origin is explained) or any other origin (a printed sum).
    // The entries of an amount read from the journal are read through `conexao`, one query per group.
    ExplicacaoOrigem(fb::Conexao &conexao, OrigemPtr assunto);

    const QString &titulo() const { return m_titulo; }
    double valor() const { return m_valor; }
    const QVector<LinhaCalculo> &calculo() const { return m_calculo; }
    OrigemPtr abre(int numero) const; // the node of the line numbered so; none when there is none

    // True when the amount was read from the journal alone: partes() then hold its entries (none
    // for an amount that no entry reached, 0,00).
    bool porLancamentos() const { return m_porLancamentos; }
    const QVector<ParteLancamentos> &partes() const { return m_partes; }
    // The amount by its rule from the entries' totals: the amount itself unless the journal changed.
    double valorDosLancamentos() const { return m_valorDosLancamentos; }
    const QString &aviso() const { return m_aviso; } // what the reader must know; empty when nothing

    // The list as the window shows it: the entries (porLancamentos) or else the computation's lines.
    QStringList cabecalho() const;
    QVector<QStringList> linhas() const;
    QStringList totais() const; // the closing lines: totals, the amount, the notice
    QVector<QStringList> linhasDoCalculo() const; // the computation's lines: number, description, value
    // The same list for a spreadsheet (";", decimal comma), into a target of a batch of outputs.
    void gravaCsv(AlvoSaida &alvo) const;

    static QString descreve(const Origem &no);
    static QString descreveLinha(const LinhaFonte &linha); // "Quadro 1 (cdsQ1) · QUADRO=1;SEQ=4 · TÍTULO"
    static QString chaveDaLinha(const LinhaFonte &linha);  // "QUADRO=1;SEQ=4;RECEITA=1113031101"
    static QString textoValor(double valor);                // 1.234,56 (more decimals when it has them)
    static QString textoDaLinha(const LinhaCalculo &linha); // its value; a number of the rule as written (70)

private:
    void montaCalculo(const OrigemPtr &no, int nivel);
    QVector<QStringList> celulas(bool planilha) const;
    QVector<QStringList> celulasDoCalculo(bool planilha) const;

    QString m_titulo;
    double m_valor = 0;
    QVector<LinhaCalculo> m_calculo;
    bool m_porLancamentos = false;
    QVector<ParteLancamentos> m_partes;
    double m_valorDosLancamentos = 0;
    QString m_aviso;
};

} // namespace ensino
