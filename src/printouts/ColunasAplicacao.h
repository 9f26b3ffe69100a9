#pragma once
// The amount columns of the statements of applications (FUNDEB, FUNDEF): the updated
// appropriation for the year and the committed, liquidated and paid amounts up to the period,
// each with its percentage, as headings and as detail fields.
#include "report/Alinhamento.h"

#include <QList>

namespace ensino {

class Banda;
class Item;
struct Fonte;

namespace colunasAplicacao {

// Headings from `topo`: caption, "(para o Exercício)" or "(até o Período)", a short rule, then
// "Valor" and "%" over the columns, closed by a rule. Without the appropriation its column is left
// out. Returns the height taken.
double cabecalho(Banda &banda, double topo, bool comDotacao, const Fonte &fonte);

// The detail fields of a line: the amounts and percentages (a NULL prints as an empty cell), and the
// title. Returns the appropriation's two fields (none without it).
QList<Item *> detalhe(Banda &banda, double topo, bool comDotacao, const Fonte &fonte, Alinhamento valores,
             double inicioTitulo, double larguraTitulo);

} // namespace colunasAplicacao
} // namespace ensino
