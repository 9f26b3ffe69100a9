#pragma once
// Connection to a Firebird database through the client library's object interface.
// A path without a host opens the file with the embedded engine; "host:path" goes through a server.
// Statements run in their own read-committed transaction (committed when done) unless an explicit
// transaction was started on the connection.
#include "host/FbParametros.h"

#include <QVariantList>
#include <memory>

namespace ensino::fb {

class Consulta;
class Comando;
struct EstadoConexao;

class Conexao {
public:
    Conexao();
    ~Conexao();
    Conexao(const Conexao &) = delete;
    Conexao &operator=(const Conexao &) = delete;

    void conecta(const ParametrosConexao &parametros);
    void desconecta();
    bool conectada() const;
    const ParametrosConexao &parametros() const;

    // Creates an empty database (default character set WIN1252, dialect 3) and leaves it closed.
    static void criaBanco(const ParametrosConexao &parametros);

    qint64 executa(const QString &sql, const QVariantList &parametros = {});
    Consulta consulta(const QString &sql, const QVariantList &parametros = {});
    Comando prepara(const QString &sql);

    void iniciaTransacao();
    void confirma();
    void desfaz();
    bool emTransacao() const;

private:
    std::shared_ptr<EstadoConexao> m_estado;
};

} // namespace ensino::fb
