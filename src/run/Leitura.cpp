#include "run/Leitura.h"

#include "host/FbConexao.h"
#include "host/FbConsulta.h"
#include "run/ParametrosExecucao.h"
#include "run/TabelaLinhas.h"

namespace ensino {

Leitura::Leitura(fb::Conexao &conexao) : m_conexao(conexao)
{
    m_conexao.iniciaTransacao(fb::Isolamento::Instantaneo);
}

Leitura::~Leitura()
{
    try {
        m_conexao.desfaz(); // a read-only transaction: nothing to keep
    } catch (...) {
        // the snapshot goes with the connection; nothing was written through it
    }
}

fb::Consulta Leitura::consulta(const QString &sql)
{
    return m_conexao.consulta(sql);
}

void Leitura::reutiliza(const QString &operacao, const ParametrosExecucao &parametros, TabelaLinhas &tabela,
                        const std::function<void()> &gera)
{
    if (tabela.linhas() > 0) {
        gera();
        return;
    }
    const QString chave = operacao + QLatin1Char('|') + parametros.chave();
    if (const auto guardado = m_resultados.find(chave); guardado != m_resultados.end()) {
        tabela.recebe(guardado->second);
        return;
    }
    gera();
    m_resultados.insert_or_assign(chave, tabela.copia());
}

} // namespace ensino
