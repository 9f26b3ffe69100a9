#include "firebird/TransacaoEscrita.h"

#include "firebird/FbConexao.h"

namespace ensino::fb {

TransacaoEscrita::TransacaoEscrita(Conexao &conexao) : m_conexao(conexao)
{
    m_conexao.iniciaTransacao(Isolamento::LeituraConfirmada);
}

TransacaoEscrita::~TransacaoEscrita()
{
    if (!m_aberta)
        return;
    try {
        m_conexao.desfaz();
    } catch (...) {
        // the transaction is gone with the connection; the error that left the scope is the one to report
    }
}

void TransacaoEscrita::confirma()
{
    m_conexao.confirma();
    m_aberta = false;
}

} // namespace ensino::fb
