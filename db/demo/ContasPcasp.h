/*
 * Names, as inline constants, the nine-digit ledger account codes the demo journal books on,
 * grouped by the kind of entry that uses them. Because they are inline variables, each constant is
 * one object shared by every file that includes this header, so no definition in a source file is
 * needed. The codes are kept as text and are compared and stored as strings.
 */
#pragma once
// Ledger accounts (PCASP) the demo journal books on.
#include <QString>

namespace ensino::db::demo::pcasp {

// Revenue forecast and realisation
inline const QString previsaoInicial = QStringLiteral("521110000");
// Each FUNDEB deduction account sits next to the forecast it reduces: one for the initial forecast
// and one for the additional forecast below.
inline const QString deducaoPrevisaoInicialFundeb = QStringLiteral("521120101");
inline const QString previsaoAdicional = QStringLiteral("521210100");
inline const QString deducaoPrevisaoAdicionalFundeb = QStringLiteral("521210301");
inline const QString receitaARealizar = QStringLiteral("621100000");
inline const QString receitaRealizada = QStringLiteral("621200000");
// Three accounts reduce the realised revenue: the FUNDEB withholding, restitutions, and other
// deductions.
inline const QString deducaoFundeb = QStringLiteral("621310100");
inline const QString restituicaoReceita = QStringLiteral("621320000");
inline const QString outrasDeducoesReceita = QStringLiteral("621390000");

// Appropriations and budget execution
inline const QString dotacaoInicial = QStringLiteral("522110100");
inline const QString creditoSuplementar = QStringLiteral("522120100");
inline const QString anulacaoDotacao = QStringLiteral("522190100");
inline const QString creditoDisponivel = QStringLiteral("622110000");
inline const QString empenhadoALiquidar = QStringLiteral("622130100");
inline const QString empenhadoLiquidadoAPagar = QStringLiteral("622130300");
inline const QString empenhadoPago = QStringLiteral("622130400");

// Unpaid commitments of earlier years (restos a pagar)
inline const QString restosInscritos = QStringLiteral("853210000");
inline const QString restosLiquidados = QStringLiteral("853230000");
inline const QString restosPagos = QStringLiteral("853240000");

// Cash, banks and investments
inline const QString caixa = QStringLiteral("111110100");
inline const QString bancoMovimento = QStringLiteral("111110200");
// All cash, bank and investment codes in this group share the prefix 1111 and differ only in their
// last five digits.
inline const QString contaUnica = QStringLiteral("111110601");
inline const QString bancoOutras = QStringLiteral("111111900");
inline const QString bancoVinculada = QStringLiteral("111113000");
inline const QString fundoAplicacao = QStringLiteral("111115001");
inline const QString poupanca = QStringLiteral("111115002");
inline const QString fundoRendaFixa = QStringLiteral("111115003");
inline const QString cdb = QStringLiteral("111115004");
inline const QString outrasAplicacoes = QStringLiteral("111115099");
// fornecedores is the only code in this group without the prefix 1111. It is listed with cash
// because it is booked against cash, not because of its code.
inline const QString fornecedores = QStringLiteral("213110100");

// Resources by destination (DDR): of the year and of earlier years
inline const QString ddrDisponivel = QStringLiteral("821110100");
inline const QString ddrExerciciosAnteriores = QStringLiteral("821110200");
inline const QString ddrComprometidaEmpenho = QStringLiteral("821120100");
inline const QString ddrComprometidaLiquidacao = QStringLiteral("821130100");
inline const QString ddrUtilizada = QStringLiteral("821140100");
// controleDdr, and controleFundef below, are the only codes in this header that begin with 7.
inline const QString controleDdr = QStringLiteral("721110000");

// FUNDEF balances of earlier years and the transfers to education
inline const QString saldoFundef = QStringLiteral("892110100");
inline const QString controleFundef = QStringLiteral("792110100");
inline const QString repasseEducacao = QStringLiteral("895110201");
inline const QString repasseAControlar = QStringLiteral("895110100");

} // namespace ensino::db::demo::pcasp
