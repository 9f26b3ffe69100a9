#pragma once
// The header blocks of the statements of applications (Quadros 5 and 6): the revenue block at the
// left (table A: a group caption, the forecast and collection columns, the lines) and the block of
// two captioned amounts per line at the right (table B), side by side, and under them the caption
// and the columns of the expenses.
#include <QString>

namespace ensino {

class Banda;
class CorpoRelatorio;
class Grupo;
class ItemLinha;
class ItemRotulo;
class TabelaLinhas;
struct Fonte;

namespace blocosAplicacao {

extern const double kGrossa; // heavy rules, in points

// A group caption (field GRUPO) centred between two edges over a heavy rule.
void tituloDeGrupo(Banda &banda, double esquerda, double direita, const Fonte &fonte);

struct BlocoReceitas {
    CorpoRelatorio &corpo;
    Grupo &grupo;                // on GRUPO: header with the captions, the caller's footer
    ItemRotulo *previsao, *arrecadacao, *periodo;
    ItemLinha *regra;            // under the column captions
};
// Table A in a sub-report 139.7 mm wide at the left of `banda`, amounts in `formato`.
BlocoReceitas receitas(Banda &banda, const TabelaLinhas &tabela, const QString &formato);

// Table B in a sub-report 126.7 mm wide from 151.9: per line, COLUNA1 and COLUNA2 over VALOR1 and
// VALOR2. Returns the sub-report's body, grouped on GRUPO (group 0).
CorpoRelatorio &colunas(Banda &banda, const TabelaLinhas &tabela);

// Below the two blocks: a rule, the expenses' caption, a heavy rule and the amount columns.
// Returns where the block ends.
double despesas(Banda &banda, double topo, const QString &titulo);
// The same caption, "(continuação)", and the columns, as the top of the expenses' following pages.
void continuacaoDespesas(Banda &banda, const QString &titulo);

} // namespace blocosAplicacao
} // namespace ensino
