#pragma once
// The desktop program from its start to its end: the data module (connection, entity, hand-over
// with the suite), the main window, the message loop. `aoMostrar`, when given, runs once the main
// window shows and keeps what it returns alive until the program ends (the capture tool drives the
// program that way).
#include <QObject>

#include <functional>
#include <memory>

class QApplication;

namespace ensino {

class TFrmPrincipalEnsino;

using AoMostrarPrincipal = std::function<std::unique_ptr<QObject>(TFrmPrincipalEnsino &)>;

int executaPrograma(QApplication &app, const AoMostrarPrincipal &aoMostrar = {});

} // namespace ensino
