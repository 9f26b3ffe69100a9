#pragma once
// A Firebird error: a Portuguese message (our sentence, then the server's own text when it adds
// something), plus the statement that failed when there is one.
#include "base/Erro.h"

namespace ensino::fb {

// Why a database could not be opened (or an operation failed), as far as the engine tells.
enum class CausaErroBanco {
    Outra,
    EmUso,               // the file is held by another process (embedded engine)
    ArquivoAusente,      // no such file
    Danificado,          // not a Firebird database, or damaged
    AcessoRecusado,      // user or password not accepted
    SemPermissao,        // the system refused access to the file
    ServidorInacessivel, // the server did not answer
};

class ErroBanco : public Erro {
public:
    ErroBanco(QString mensagem, QString sql = {}, int sqlcode = 0, CausaErroBanco causa = CausaErroBanco::Outra)
        : Erro(std::move(mensagem)), m_sql(std::move(sql)), m_sqlcode(sqlcode), m_causa(causa) {}
    const QString &sql() const { return m_sql; }
    int sqlcode() const { return m_sqlcode; }
    CausaErroBanco causa() const { return m_causa; }

private:
    QString m_sql;
    int m_sqlcode;
    CausaErroBanco m_causa;
};

} // namespace ensino::fb
