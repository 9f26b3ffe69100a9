/*
 * Wraps apuraTendencia in a TrabalhoEmSegundoPlano opened with the database's parameters and
 * relays the work's four outcome signals as the object's own. Each point is posted through
 * trabalho.avisa, so ponto is emitted from the posted call rather than directly from the work's
 * thread.
 */
#include "dialogs/ApuracaoEmSegundoPlano.h"

#include "indices/TendenciaIndices.h"

namespace ensino {

ApuracaoEmSegundoPlano::ApuracaoEmSegundoPlano(const QString &banco, const servico::Sessao &sessao,
                                               const QVector<QDate> &datas, QObject *parent)
    : QObject(parent)
{
    // The lambda copies sessao and datas because it runs later, on the work's thread; the work's
    // interrupt object is passed so that interrompe reaches the computation.
    m_trabalho.emplace(servico::parametrosDaExecucao(banco), [this, sessao, datas](fb::Conexao &conexao,
                                                                                 TrabalhoEmSegundoPlano &trabalho) {
        apuraTendencia(conexao, sessao, datas,
                       [this, &trabalho](const PontoIndices &ponto, int feitos, int total) {
                           // The point and counters are copied into the posted call, since the
                           // callback's arguments last only for that call.
                           trabalho.avisa([this, ponto, feitos, total] { Q_EMIT this->ponto(ponto, feitos, total); });
                       },
                       &trabalho.interrupcao());
    });
    connect(&*m_trabalho, &TrabalhoEmSegundoPlano::concluido, this, &ApuracaoEmSegundoPlano::concluida);
    connect(&*m_trabalho, &TrabalhoEmSegundoPlano::falhou, this, &ApuracaoEmSegundoPlano::falhou);
    connect(&*m_trabalho, &TrabalhoEmSegundoPlano::interrompido, this, &ApuracaoEmSegundoPlano::interrompida);
    connect(&*m_trabalho, &TrabalhoEmSegundoPlano::terminou, this, &ApuracaoEmSegundoPlano::encerrada);
}

ApuracaoEmSegundoPlano::~ApuracaoEmSegundoPlano() = default;

} // namespace ensino
