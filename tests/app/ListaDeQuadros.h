#pragma once
// The main window shown and its statement list opened with "&Demonstrativos", as a user starts a run.
#include "app/TFrmPrincipalEnsino.h"
#include "dialogs/TFrmImprime.h"

#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

namespace ensino::teste {

// The list's tree, visible; nothing when the window or the list did not open.
inline QTreeWidget *abreListaDeQuadros(TFrmPrincipalEnsino &principal)
{
    if (!principal.FormCreate())
        return nullptr;
    principal.show();
    if (!QTest::qWaitForWindowExposed(&principal))
        return nullptr;
    principal.btnDemonstrativos->click();
    TFrmImprime *lista = principal.listaQuadros();
    if (!lista)
        return nullptr;
    QTreeWidget *arvore = lista->ListView1;
    return QTest::qWaitFor([&] { return arvore->isVisible(); }) ? arvore : nullptr;
}

} // namespace ensino::teste
