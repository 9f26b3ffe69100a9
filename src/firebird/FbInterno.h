#pragma once
// Internal state of the Firebird access layer (not for use outside src/host/Fb*.cpp).
#include "firebird/FbConexao.h"

#include <firebird/Interface.h>

#include <QElapsedTimer>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <atomic>
#include <memory>
#include <vector>

namespace ensino::fb {

Firebird::IMaster *mestre();

// A status wrapper that throws Firebird::FbException on error; disposes its status.
class Status {
public:
    Status() : m_status(mestre()->getStatus()), m_wrapper(m_status) {}
    ~Status() { m_status->dispose(); }
    Firebird::ThrowStatusWrapper *operator&() { return &m_wrapper; }

private:
    Firebird::IStatus *m_status;
    Firebird::ThrowStatusWrapper m_wrapper;
};

// The engine's own text of a failure (in English).
QString textoMotor(const Firebird::FbException &e);
// Raises ErroBanco: our sentence for the failure, then the engine's text.
[[noreturn]] void lancaErro(const Firebird::FbException &e, const QString &sql = {});

struct EstadoConexao {
    ParametrosConexao parametros;
    Firebird::IAttachment *anexo = nullptr;
    Firebird::ITransaction *transacao = nullptr; // explicit transaction, when started
    ObservadorSql observador;
    std::atomic_bool interrompida{false}; // set by Conexao::interrompe, from any thread
    ~EstadoConexao();
    Firebird::ITransaction *novaTransacao(Isolamento isolamento = Isolamento::LeituraConfirmada);
    // Tells the observer, if any, of a finished statement; never throws.
    void relata(const QString &sql, const QElapsedTimer &relogio, qint64 linhas) const;
    void fecha();
};

// Commits (or rolls back) a transaction and releases it whatever happens.
void confirmaTransacao(Firebird::ITransaction *&t);
void desfazTransacao(Firebird::ITransaction *&t);

// Input message built from the statement's own parameter description.
struct Entrada {
    Firebird::IMessageMetadata *meta = nullptr;
    std::vector<unsigned char> buffer;
    ~Entrada();
    void prepara(Firebird::IStatement *stmt);
    void preenche(EstadoConexao &c, Firebird::ITransaction *t, const QVariantList &valores, const QString &sql);
};

// Output message and its decoding into QVariants.
struct Saida {
    Firebird::IMessageMetadata *meta = nullptr;
    std::vector<unsigned char> buffer;
    QStringList colunas;
    ~Saida();
    void prepara(Firebird::IStatement *stmt);
    QVector<QVariant> le(EstadoConexao &c, Firebird::ITransaction *t) const;
};

Firebird::IStatement *preparaSql(EstadoConexao &c, Firebird::ITransaction *t, const QString &sql);
void liberaComando(Firebird::IStatement *&stmt);

struct EstadoCursor {
    std::shared_ptr<EstadoConexao> conexao;
    QString sql;
    Firebird::ITransaction *propria = nullptr; // own transaction, committed on close
    Firebird::IStatement *comando = nullptr;
    Firebird::IResultSet *cursor = nullptr;
    Saida saida;
    QVector<QVariant> linha;
    bool linhaUnica = false; // statements that are not SELECTs return their single output row
    bool entregue = false;
    QElapsedTimer relogio; // from the prepare to the close, for the observer
    qint64 lidas = 0;
    bool relatado = false;
    ~EstadoCursor();
    void fecha();
};

struct EstadoComando {
    std::shared_ptr<EstadoConexao> conexao;
    QString sql;
    Firebird::IStatement *comando = nullptr;
    Entrada entrada;
    ~EstadoComando();
};

} // namespace ensino::fb
