#pragma once
// The indices computed on a thread of their own, with a connection of their own to the year's
// database (a connection serves one thread), while the window stays responsive. Every point, the
// end, a failure or the cancel arrive as signals on the thread that created the object.
// `interrompe` stops the computation at once: the statement running is stopped by the engine.
#include "indices/Interrupcao.h"
#include "indices/PontoIndices.h"
#include "service/ServicoQuadros.h"

#include <QObject>
#include <thread>

namespace ensino {

class ApuracaoEmSegundoPlano : public QObject {
    Q_OBJECT
public:
    // Starts at once: the indices at `datas` (in order) on the database `banco`.
    ApuracaoEmSegundoPlano(const QString &banco, const servico::Sessao &sessao, const QVector<QDate> &datas,
                           QObject *parent = nullptr);
    // Stops the computation and waits for its thread.
    ~ApuracaoEmSegundoPlano() override;

    void interrompe() { m_interrupcao.interrompe(); }

Q_SIGNALS:
    void ponto(const ensino::PontoIndices &ponto, int feitos, int total);
    void concluida();
    void falhou(const QString &mensagem);
    void interrompida();
    void encerrada(); // after any of the three above

private:
    void executa(const QString &banco, const servico::Sessao &sessao, const QVector<QDate> &datas);
    // Runs `sinal` on the object's own thread.
    void avisa(std::function<void()> sinal);

    Interrupcao m_interrupcao;
    std::thread m_thread;
};

} // namespace ensino
