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
    SemResposta,         // the server stopped answering: the connect or a call went past the time limit
};

class ErroBanco : public Erro {
public:
    ErroBanco(QString mensagem, QString sql = {}, int sqlcode = 0, CausaErroBanco causa = CausaErroBanco::Outra,
              int erroSistema = 0)
        : Erro(std::move(mensagem)), m_sql(std::move(sql)), m_sqlcode(sqlcode), m_causa(causa),
          m_erroSistema(erroSistema) {}
    const QString &sql() const { return m_sql; }
    int sqlcode() const { return m_sqlcode; }
    CausaErroBanco causa() const { return m_causa; }
    // The system error number the engine met (ENOSPC for a full disk), 0 when none.
    int erroSistema() const { return m_erroSistema; }

private:
    QString m_sql;
    int m_sqlcode;
    CausaErroBanco m_causa;
    int m_erroSistema;
};

} // namespace ensino::fb
