#pragma once
// The error dialog of the desktop program: what the platform shows for an error that reaches the
// user (a database error, a refused run), with the application's title and the error icon.
#include <QString>
#include <exception>
#include <functional>

class QDialog;

namespace ensino {

class Mensagens;

// The application title: "Módulo Ensino (Plano de Contas Corvex)".
QString tituloAplicacao();

void mostraErro(Mensagens &mensagens, const std::exception &erro);

// A dialog's own processing when it is shown: an error is shown and the dialog closes.
void preparaOuFecha(QDialog &dialogo, Mensagens &mensagens, const std::function<void()> &prepara);

} // namespace ensino
