/*
 * Prepares what every run of a statement needs: repairing the year's entries, the session read
 * from the entity record and the INI, the run connection's parameters, and a report module
 * configured from the session.
 */
#include "service/ServicoQuadros.h"

#include "base/Erro.h"
#include "firebird/FbConexao.h"
#include "firebird/FbConsulta.h"
#include "printouts/EntidadeImpressa.h"
#include "printouts/ModuloRelatorio.h"
#include "printouts/RegistroQuadros.h"
#include "report/ItemRotulo.h"
#include "run/AcertaContasBancarias.h"
#include "suite/ConfiguracaoSuite.h"
#include "suite/OpcaoQuadro2.h"

namespace ensino::servico {

int preparaExercicio(fb::Conexao &principal)
{
    // The repair runs only when TotalSemConta finds entries without an account, and its result is
    // returned; otherwise nothing is changed and 0 is returned.
    return TotalSemConta(principal) > 0 ? ACERTA_CONTAS_BANCARIA(principal) : 0;
}

QString SufixoPlanilha(const QString &mexer)
{
    // mexer is used as read, untrimmed, while the year is parsed from its trimmed text.
    return QStringLiteral(" - Planilha - Versão ") + mexer + QStringLiteral(")");
}

Sessao leSessao(fb::Conexao &principal)
{
    const QString mexer = EntidadeImpressa::le(principal).exercicio;
    Sessao s;
    bool ok = false;
    s.exercicio = mexer.trimmed().toInt(&ok);
    // The message quotes the raw text that failed to parse.
    if (!ok)
        throw Erro(QStringLiteral("O exercício do cadastro da entidade (CADCLI.MEXER) não é um ano: \"%1\".").arg(mexer));
    s.sufixoPlanilha = SufixoPlanilha(mexer);
    auto q = principal.consulta(QStringLiteral("select empresa from cadcli"));
    // Only the first row is read; with no row, empresa stays empty.
    if (q.proxima())
        s.empresa = q.texto(QStringLiteral("Empresa")).trimmed();
    s.tipoQ2 = TIPOQ2DoIni();
    return s;
}

fb::ParametrosConexao parametrosDaExecucao(const QString &banco)
{
    fb::ParametrosConexao p = parametrosFixos();
    p.banco = banco;
    p.aparaChar = true;
    return p;
}

std::unique_ptr<ModuloRelatorio> abreModulo(int indice, const Sessao &sessao)
{
    const DescricaoQuadro &quadro = quadros().at(indice);
    // An unavailable statement gives nothing, and each caller raises its own message.
    if (!quadro.disponivel())
        return nullptr;
    std::unique_ptr<ModuloRelatorio> modulo = quadro.criaModulo();
    modulo->defineEmpresa(sessao.empresa);
    modulo->defineExercicio(sessao.exercicio);
    modulo->defineOpcaoQuadro2(sessao.tipoQ2);
    // The session's suffix is appended to the label's current text each time a module is opened.
    modulo->ppLabelVersao()->defineTexto(modulo->ppLabelVersao()->texto() + sessao.sufixoPlanilha);
    return modulo;
}

} // namespace ensino::servico
