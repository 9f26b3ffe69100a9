#pragma once
// The indices computed on a thread of their own (TrabalhoEmSegundoPlano.h), with a connection of
// their own to the year's database, while the window stays responsive. Every point, the end, a
// failure or the cancel arrive as signals on the thread that created the object. `interrompe` stops
// the computation at once: the statement running is stopped by the engine.
#include "indices/PontoIndices.h"
#include "service/ServicoQuadros.h"
#include "service/TrabalhoEmSegundoPlano.h"

#include <QObject>
#include <optional>

namespace ensino {

class ApuracaoEmSegundoPlano : public QObject {
    Q_OBJECT
public:
    // Starts at once: the indices at `datas` (in order) on the database `banco`.
    ApuracaoEmSegundoPlano(const QString &banco, const servico::Sessao &sessao, const QVector<QDate> &datas,
                           QObject *parent = nullptr);
    // Stops the computation and waits for its thread.
    ~ApuracaoEmSegundoPlano() override;

    void interrompe() { m_trabalho->interrompe(); }

Q_SIGNALS:
    void ponto(const ensino::PontoIndices &ponto, int feitos, int total);
    void concluida();
    void falhou(const QString &mensagem);
    void interrompida();
    void encerrada(); // after any of the three above

private:
    std::optional<TrabalhoEmSegundoPlano> m_trabalho;
};

} // namespace ensino
