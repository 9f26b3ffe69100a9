#pragma once
// The repair that runs before the statement list opens: journal entries that carry only the
// account code of the audit court's file (CONTA_XML, DVCONTA_XML) get their account CONTA from the
// chart of accounts DESCON.
//
// The journal locks of TABEMPRESA are saved and cleared for the updates and restored afterwards,
// all in one transaction with the updates: either every update is applied and the locks hold their
// old values again, or nothing changes (a failure or a crash in the middle leaves no lock cleared).
namespace ensino {

namespace fb {
class Conexao;
}

// Journal entries of units not incorporated into another that still lack their account.
int TotalSemConta(fb::Conexao &conexao);

// The repair, with the wait window shown; returns the number of entries that got their account.
// A failure undoes everything and reaches the caller.
int ACERTA_CONTAS_BANCARIA(fb::Conexao &conexao);

} // namespace ensino
