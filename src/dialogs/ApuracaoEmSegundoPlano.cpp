#include "dialogs/ApuracaoEmSegundoPlano.h"

#include "suite/ConfiguracaoSuite.h"
#include "firebird/FbConexao.h"
#include "indices/ApuracaoInterrompida.h"
#include "indices/TendenciaIndices.h"

namespace ensino {

ApuracaoEmSegundoPlano::ApuracaoEmSegundoPlano(const QString &banco, const servico::Sessao &sessao,
                                               const QVector<QDate> &datas, QObject *parent)
    : QObject(parent)
{
    m_thread = std::thread([this, banco, sessao, datas] { executa(banco, sessao, datas); });
}

ApuracaoEmSegundoPlano::~ApuracaoEmSegundoPlano()
{
    m_interrupcao.interrompe();
    m_thread.join();
}

void ApuracaoEmSegundoPlano::avisa(std::function<void()> sinal)
{
    QMetaObject::invokeMethod(this, std::move(sinal), Qt::QueuedConnection);
}

void ApuracaoEmSegundoPlano::executa(const QString &banco, const servico::Sessao &sessao, const QVector<QDate> &datas)
{
    try {
        fb::ParametrosConexao p = parametrosFixos();
        p.banco = banco;
        p.aparaChar = true;
        fb::Conexao conexao;
        conexao.conecta(p);
        apuraTendencia(conexao, sessao, datas,
                       [this](const PontoIndices &ponto, int feitos, int total) {
                           avisa([this, ponto, feitos, total] { Q_EMIT this->ponto(ponto, feitos, total); });
                       },
                       &m_interrupcao);
        avisa([this] { Q_EMIT concluida(); });
    } catch (const ApuracaoInterrompida &) {
        avisa([this] { Q_EMIT interrompida(); });
    } catch (const Erro &e) {
        avisa([this, mensagem = e.mensagem()] { Q_EMIT falhou(mensagem); });
    } catch (const std::exception &e) {
        avisa([this, mensagem = QString::fromUtf8(e.what())] { Q_EMIT falhou(mensagem); });
    } catch (...) { // nothing may leave the thread: it would end the program
        avisa([this] { Q_EMIT falhou(QStringLiteral("Falha inesperada na apuração dos índices.")); });
    }
    avisa([this] { Q_EMIT encerrada(); });
}

} // namespace ensino
