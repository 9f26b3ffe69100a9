#pragma once
// What the demo year generator is asked to build, and what it reports back.
#include <QString>

namespace ensino::db::demo {

struct OpcoesDemo {
    QString pasta;              // base folder: receives VEXA.INI and ARQ<ano>/VEXA<ano>.FDB
    int ano = 2022;
    qint64 lancamentos = 100000; // journal rows in total (the core entries included)
    quint64 semente = 1;
    bool substituir = false;    // replace the folder's VEXA.INI and the year's database when present
};

struct ResultadoDemo {
    QString banco;      // absolute path of the database file
    QString ini;        // absolute path of VEXA.INI
    qint64 lancamentos = 0;
    double segundosDiario = 0; // time spent loading the journal
    double segundosTotal = 0;  // database creation included
};

} // namespace ensino::db::demo
