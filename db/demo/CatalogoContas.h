#pragma once
// Bank and investment accounts of the demo entity (table DESCON), with the ledger account each
// one is kept under and its balance at the opening of the year.
#include <QString>
#include <vector>

namespace ensino::db::demo {

struct ContaBancaria {
    int ug;
    QString conta;        // DESCON.CONTA: number with its check digit after a hyphen
    QString nome;
    QString banco;
    QString agencia;
    QString recur;        // resource code shown by Quadro 4
    QString vingrupo;
    QString vincodigo;
    QString fongrupo;     // source group of the money it holds
    QString balco;        // ledger account (cash, bank or investment)
    QString contaXml;     // filled only where the suite stores the account code apart
    QString dvContaXml;
    qint64 saldoInicial;  // cents
    bool vinculoSoNaConta; // journal entries leave VINGRUPO/VINCODIGO empty: DESCON supplies them
};

const std::vector<ContaBancaria> &contasBancarias();
// The account of `conta`; raises Erro when it is not in the catalogue (a programming error).
const ContaBancaria &contaBancaria(const QString &conta);

} // namespace ensino::db::demo
