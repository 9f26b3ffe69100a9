#pragma once
// Connection parameters of the suite's database (user, role, character set, dialect).
#include <QString>

namespace ensino::fb {

struct ParametrosConexao {
    QString banco;                     // a file path (embedded engine) or "host:path" (server)
    QString usuario = QStringLiteral("KTQVEXA8");
    QString senha;                     // from the suite configuration; never logged or shown
    QString papel = QStringLiteral("RoleName");
    QString conjuntoCaracteres = QStringLiteral("WIN1252");
    int dialeto = 3;
    bool aparaChar = false;            // right-trim CHAR columns ("Trim Char")
    int tempoLimite = 120;             // seconds a server may take to answer the connect or one call
                                       // of a statement before the work is cancelled
};

} // namespace ensino::fb
