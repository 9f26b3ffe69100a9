#pragma once
// One row of the accounting journal CONDIA_TCE as the demo year writes it.
// Empty texts and zero numbers of the optional columns are written as NULL.
#include <QDate>
#include <QString>
#include <functional>

namespace ensino::db::demo {

struct Lancamento {
    QDate data;
    int ie = 0;           // entry kind
    int ug = 1;           // managing unit
    QString balco;        // ledger account
    qint64 debito = 0;    // cents
    qint64 credito = 0;   // cents
    QString codre;        // revenue code
    QString conta;        // bank account (DESCON.CONTA)
    QString contaXml;     // account code without the bank account (entries awaiting repair)
    QString dvContaXml;
    QString fongrupo;
    QString vingrupo;
    QString vincodigo;
    QString catec;
    QString funcao;
    QString subfuncao;
    int ficha = 0;        // DESDIS.FICHA
    int pkemp = 0;        // DESPES.PKEMP
    QString historico;
};

using DestinoLancamento = std::function<void(const Lancamento &)>;

} // namespace ensino::db::demo
