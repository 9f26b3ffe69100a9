#pragma once
// Entry kinds (CONDIA_TCE.IE) the demo journal uses. Kinds 1 to 3 open the year; 4 to 32 are the
// year's movement; 33 and above close it (the statements leave them out).
namespace ensino::db::demo::tipo {

constexpr int abertura = 1;          // balances brought forward
constexpr int orcamento = 2;         // initial budget: forecasts and appropriations
constexpr int aberturaAjuste = 3;    // adjustments of the opening
constexpr int arrecadacao = 4;
constexpr int deducao = 5;
constexpr int empenho = 6;
constexpr int liquidacao = 7;
constexpr int pagamento = 8;
constexpr int repasse = 9;
constexpr int alteracaoOrcamentaria = 10;
constexpr int movimentoFinanceiro = 11;
constexpr int encerramentoPatrimonial = 33;
constexpr int encerramentoOrcamentario = 34;
constexpr int apuracao = 35;

} // namespace ensino::db::demo::tipo
