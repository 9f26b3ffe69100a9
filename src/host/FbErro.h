#pragma once
// A Firebird error: the server's own message, plus the statement that failed when there is one.
#include "host/Erro.h"

namespace ensino::fb {

class ErroBanco : public Erro {
public:
    ErroBanco(QString mensagemServidor, QString sql = {}, int sqlcode = 0)
        : Erro(std::move(mensagemServidor)), m_sql(std::move(sql)), m_sqlcode(sqlcode) {}
    const QString &sql() const { return m_sql; }
    int sqlcode() const { return m_sqlcode; }

private:
    QString m_sql;
    int m_sqlcode;
};

} // namespace ensino::fb
