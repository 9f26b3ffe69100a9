#pragma once
// Connection to a Firebird database through the client library's object interface.
// A path without a host opens the file with the embedded engine; "host:path" goes through a server.
// Statements run in their own read-committed transaction (committed when done) unless an explicit
// transaction was started on the connection.
#include "firebird/FbParametros.h"

#include <QVariantList>
#include <functional>
#include <memory>

namespace ensino::fb {

class Consulta;
class Comando;
struct EstadoConexao;

// Isolation of an explicit transaction: read committed (read-write), or a read-only snapshot that
// sees the database as it was when the transaction started, whatever others commit meanwhile.
enum class Isolamento { LeituraConfirmada, Instantaneo };

// A statement the connection ran, as the observer sees it once the statement is finished: its
// text, the time from the prepare to the last row (or the execution), and the rows it read or changed.
struct RegistroSql {
    QString sql;
    double segundos = 0;
    qint64 linhas = 0;
};
using ObservadorSql = std::function<void(const RegistroSql &)>;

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

    void iniciaTransacao(Isolamento isolamento = Isolamento::LeituraConfirmada);
    void confirma();
    void desfaz();
    bool emTransacao() const;

    // Every statement run on this connection from now on is reported to `observador` (none: stop).
    void defineObservador(ObservadorSql observador);

    // Stops the work on this connection: the statement running fails with ErroBanco (the engine stops
    // it), and so does every statement started afterwards, until the connection is opened again.
    // The one call that may come from another thread, while the thread that owns the connection
    // works with it (never while it connects or disconnects).
    void interrompe();

private:
    std::shared_ptr<EstadoConexao> m_estado;
};

// Stops the work of every connection of the process, from any thread: the statements running are
// cancelled (a connection to a server is closed) and every later statement is refused. For a run
// that ends on a signal.
void interrompeTodas();

} // namespace ensino::fb
