#pragma once
// What the hand-over learnt from the suite's main window; held by the data module for the whole run
// (`getVEXA_Login`, `getVEXA_Usuario`, `getVEXA_Codigo`).
#include <QString>

namespace ensino {

struct ResultadoHandover {
    bool liberado = false;      // the module may open
    bool autenticado = false;   // the answer echoed the request and the user is logged in to the suite
    bool respondido = false;    // the suite's answer arrived (or the suite was not found)
    bool permitido = false;     // the user may open the module
    QString login;
    QString usuario;
    QString codigo;
    QString baseEntidade;       // entity database number in decimal; blank for none
};

} // namespace ensino
