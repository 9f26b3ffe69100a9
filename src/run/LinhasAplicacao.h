#pragma once
// The lines of the statements of applications (FUNDEB, FUNDEF): sums of another statement's
// appropriation and execution amounts over filter expressions, stored rounded, each with its
// percentage of a base; and net lines computed from the rounded amounts already stored.
#include "table/TabelaLinhas.h"
#include "table/Valor.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

namespace ensino {

// The tables of these statements: the lines of applications (QUADRO, ORDEM, GRUPO, SUBGRUPO,
// TITULO and the appropriation, committed, liquidated and paid amounts, each with its _PER), the
// same without groups and appropriation, the revenue lines (ORDEM, GRUPO, SUBGRUPO, TITULO,
// VALOR1, VALOR2) and the lines of two captioned amounts (ORDEM, GRUPO, COLUNA1, COLUNA2, VALOR1,
// VALOR2).
const QVector<DefCampo> &camposAplicacao();
const QVector<DefCampo> &camposAplicacaoSemDotacao();
const QVector<DefCampo> &camposReceitas();
const QVector<DefCampo> &camposColunas();

struct SomasAplicacao {
    std::optional<Valor> dotacao; // none: the line has no appropriation (its cells stay NULL)
    Valor empenhado, liquidado, pago;
};

// Percentage bases; a base of 0 leaves its percentages NULL.
struct BasesAplicacao {
    Valor dotacao;  // of DOTACAO_PER
    Valor execucao; // of EMPENHADO_PER, LIQUIDADO_PER and PAGO_PER
};

// Sums of ATUALIZADO over the rows `filtroDotacao` admits (no filter: no appropriation) and of
// EMPENHADO, LIQUIDADO and PAGO over the rows `filtroExecucao` admits.
SomasAplicacao somaAplicacao(const TabelaLinhas &despesas, const QString &filtroDotacao, const QString &filtroExecucao);

// The sums of the rows `mais` admits minus those of the rows `menos` admits, read from the amounts
// stored in `linhas` (no appropriation).
SomasAplicacao diferencaAplicacao(const TabelaLinhas &linhas, const QString &mais, const QString &menos);

// Appends a line: the identifying fields with their values, each amount rounded to 2 decimals and
// each percentage, from the unrounded sum, when its base is not 0; all with their origins.
int acrescentaAplicacao(TabelaLinhas &tabela, const QList<std::pair<QString, QVariant>> &identificacao,
                        const SomasAplicacao &somas, const BasesAplicacao &bases);

// A line of a table grouped by GRUPO and SUBGRUPO.
struct LinhaAgrupada {
    int quadro, ordem;
    QString grupo, subgrupo, titulo;
};
int acrescentaAplicacao(TabelaLinhas &tabela, const LinhaAgrupada &linha, const SomasAplicacao &somas,
                        const BasesAplicacao &bases);

} // namespace ensino
