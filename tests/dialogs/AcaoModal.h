#pragma once
// Acting on a modal window that the code under test opens with exec(): the action runs from a
// timer once a visible modal window of class T is active, so the test never hangs on exec(). After
// `limiteMs` without one, the active modal window (if any) is closed and `encontrou` stays false.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace ensino::teste {

template <class T>
void quandoModal(std::function<void(T *)> acao, bool *encontrou = nullptr, int limiteMs = 30000)
{
    auto *timer = new QTimer;
    auto relogio = std::make_shared<QElapsedTimer>();
    relogio->start();
    if (encontrou)
        *encontrou = false;
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (auto *janela = qobject_cast<T *>(QApplication::activeModalWidget()); janela && janela->isVisible()) {
            timer->stop();
            timer->deleteLater();
            if (encontrou)
                *encontrou = true;
            acao(janela);
        } else if (relogio->elapsed() > limiteMs) {
            timer->stop();
            timer->deleteLater();
            if (QWidget *outra = QApplication::activeModalWidget())
                outra->close();
        }
    });
    timer->start(20);
}

} // namespace ensino::teste
