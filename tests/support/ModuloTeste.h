#pragma once
// A report module run as the tests of the layouts run it: on a connection of its own to the
// database `banco`, opened as a run opens it, with the entity's company code read from there.
// `imprime` without a connection runs on that one.
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "support/ExecucaoTeste.h"

namespace ensino::teste {

template <class Modulo>
class ModuloTeste : public Modulo {
public:
    explicit ModuloTeste(const QString &banco)
    {
        m_conexao.conecta(parametrosDaExecucaoTeste(banco));
        auto q = m_conexao.consulta(QStringLiteral("select empresa from cadcli"));
        if (q.proxima())
            Modulo::defineEmpresa(q.texto(QStringLiteral("Empresa")));
    }

    using Modulo::imprime;
    bool imprime(const QString &dataIniText, const QString &dataFimText, const QDate &dataIni, const QDate &dataFim,
                 bool imprimir, const InteracaoAssinatura &interacao = {})
    {
        return Modulo::imprime(m_conexao, dataIniText, dataFimText, dataIni, dataFim, imprimir, interacao);
    }
    fb::Conexao &conexao() { return m_conexao; }

private:
    fb::Conexao m_conexao;
};

} // namespace ensino::teste
