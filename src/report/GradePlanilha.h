#pragma once
// The columns of a sheet, found in the pieces' positions on the page. The pieces that line up the
// columns (the detail's texts, the fields and sums of the other bands) make a column of each run of
// texts held at the same place: left edges, right edges or centres within 2 mm, never two of one row.
// The other pieces (captions, the page header) go, keeping their row's order, into a free column
// held where they are held, else one under that point, else the nearest one that leaves room for the
// pieces still to come in the row; else a column of their own. A centred caption over several free
// columns is centred across them. Widths fit the numbers and the texts that cannot run on into the
// empty cells beside them; the page header's rows widen only the columns that hold nothing else.
#include "report/PecaPlanilha.h"

#include <QSet>
#include <QVector>

namespace ensino {

class GradePlanilha {
public:
    // The first `linhasCabecalho` rows are the page header's.
    GradePlanilha(const QVector<QVector<PecaPlanilha>> &linhas, int linhasCabecalho);

    // The rows as cells in column order, and the width of every column in characters.
    const QVector<QVector<CelulaPlanilha>> &linhas() const { return m_saida; }
    const QVector<double> &larguras() const { return m_larguras; }

private:
    struct Coluna {
        Alinhamento tipo;
        double ancora;
        double esquerda;
        double direita;
        QSet<int> linhas; // rows that have a cell in it
    };

    bool antes(int a, int b) const; // column a stands left of column b
    void alinhaColunas();
    void posicionaTodas();
    void posiciona(int linha);
    int escolhe(int linha, int indice, int esquerda, int direita, int restantes, bool soAncora) const;
    int novaColuna(int linha, int indice, int esquerda);
    void descartaVazias();
    void ordenaColunas();
    void centraSobreColunas(int linha, int indice);
    void calculaLarguras();

    QVector<QVector<PecaPlanilha>> m_linhas;
    int m_linhasCabecalho;
    QVector<QVector<int>> m_colunaDaPeca; // -1 until placed
    QVector<Coluna> m_colunas;
    QVector<QVector<CelulaPlanilha>> m_saida;
    QVector<double> m_larguras;
};

} // namespace ensino
