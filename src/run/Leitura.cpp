/*
 * Ties one statement run to a snapshot transaction opened in the constructor and rolled back in
 * the destructor. It keeps two caches keyed by a name plus the parameters' key: whole result
 * tables per operation, and single values per name. Generators go through reutiliza and valor, so
 * a repeated request within the run is answered from memory. The revenue names are built once, on
 * first use.
 */
#include "run/Leitura.h"

#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "run/NomesReceita.h"
#include "run/ParametrosExecucao.h"
#include "table/TabelaLinhas.h"

namespace ensino {

Leitura::Leitura(fb::Conexao &conexao) : m_conexao(conexao)
{
    m_conexao.iniciaTransacao(fb::Isolamento::Instantaneo);
}

Leitura::~Leitura()
{
    try {
        // Errors are swallowed so that a destructor run during unwinding does not end the program.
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
    tabela.defineOperacao(operacao);
    // A table that already holds rows goes straight to gera and nothing is kept, since a copy
    // would include the rows that were there before.
    if (tabela.linhas() > 0) {
        gera();
        return;
    }
    // The key is "operacao|parameters key"; another operation or other parameters compute afresh.
    const QString chave = operacao + QLatin1Char('|') + parametros.chave();
    if (const auto guardado = m_resultados.find(chave); guardado != m_resultados.end()) {
        tabela.recebe(guardado->second);
        return;
    }
    gera();
    // A copy is stored, so later filling of the caller's table does not change what later callers
    // receive.
    m_resultados.insert_or_assign(chave, tabela.copia());
}

void Leitura::guarda(const QString &nome, const ParametrosExecucao &parametros, const Valor &valor)
{
    m_valores.insert_or_assign(nome + QLatin1Char('|') + parametros.chave(), valor);
}

Valor Leitura::valor(const QString &nome, const ParametrosExecucao &parametros, const std::function<void()> &calcula)
{
    const QString chave = nome + QLatin1Char('|') + parametros.chave();
    auto v = m_valores.find(chave);
    if (v == m_valores.end()) {
        // calcula must call guarda with the same name and parameters; otherwise this raises Erro.
        calcula();
        v = m_valores.find(chave);
        if (v == m_valores.end())
            throw Erro(QStringLiteral("Valor da execução não calculado: %1.").arg(nome));
    }
    return v->second;
}

const NomesReceita &Leitura::nomesReceita()
{
    // NomesReceita is given this reading, so its names come from the same snapshot.
    if (!m_nomesReceita)
        m_nomesReceita = std::make_unique<NomesReceita>(*this);
    return *m_nomesReceita;
}

} // namespace ensino
