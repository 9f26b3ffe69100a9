#pragma once
// A read-write transaction on a connection for as long as the object lives: what is written
// through the connection meanwhile is kept only when `confirma` is called; leaving the scope in
// any other way (an error, an early return) undoes it. The connection must have no transaction
// open when it starts.
namespace ensino::fb {

class Conexao;

class TransacaoEscrita {
public:
    explicit TransacaoEscrita(Conexao &conexao);
    ~TransacaoEscrita();
    TransacaoEscrita(const TransacaoEscrita &) = delete;
    TransacaoEscrita &operator=(const TransacaoEscrita &) = delete;

    void confirma();

private:
    Conexao &m_conexao;
    bool m_aberta = true;
};

} // namespace ensino::fb
