#pragma once
// Accounting events of the demo year, each booked as the rows a PCASP ledger holds for it.
// The core year and the filler share them.
#include "db/demo/CatalogoContas.h"
#include "db/demo/CatalogoDespesas.h"
#include "db/demo/CatalogoReceitas.h"
#include "db/demo/Escriturador.h"

namespace ensino::db::demo {

// Earmarkings the education statements follow (groups 2xx and 312).
bool vinculoEducacao(const QString &vingrupo);

Lancamento lancamentoDeReceita(const Receita &receita, const QDate &data, int ie);
Lancamento lancamentoDeFicha(const Ficha &ficha, const QDate &data, int ie);
Lancamento lancamentoDeConta(const ContaBancaria &conta, const QDate &data, int ie);
// The entry as the bank statement import leaves it: account code and check digit, no account.
void tiraConta(Lancamento &lancamento, const ContaBancaria &conta);

// Collection of `valor` cents; `semConta` books the bank row awaiting the account repair.
void arrecada(Escriturador &e, const Receita &r, const QDate &data, qint64 valor, bool semConta = false);
// FUNDEB retention of `valor` cents out of a collection of `r`.
void retemFundeb(Escriturador &e, const Receita &r, const QDate &data, qint64 valor);
// Refund or adjustment of a collection (the revenue's other deduction, on its side).
void deduzReceita(Escriturador &e, const Receita &r, const QDate &data, qint64 valor);

void empenha(Escriturador &e, const Ficha &f, const QDate &data, qint64 valor);
void liquida(Escriturador &e, const Ficha &f, const QDate &data, qint64 valor);
void paga(Escriturador &e, const Ficha &f, const QDate &data, qint64 valor);

// Movement of money between two bank accounts.
void transfere(Escriturador &e, const ContaBancaria &de, const ContaBancaria &para, const QDate &data, qint64 valor,
               int ie, const QString &historico);

} // namespace ensino::db::demo
