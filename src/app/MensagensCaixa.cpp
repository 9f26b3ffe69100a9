/*
 * Maps the message icon to a Qt box icon and shows a modal OK box over the active window,
 * returning once the user closes it.
 */
#include "app/MensagensCaixa.h"

#include <QApplication>
#include <QMessageBox>

namespace ensino {

void MensagensCaixa::aviso(const QString &titulo, const QString &texto, IconeMensagem icone)
{
    QMessageBox::Icon tipo = QMessageBox::NoIcon;
    switch (icone) {
    // Nenhum keeps the box without an icon.
    case IconeMensagem::Nenhum:
        break;
    case IconeMensagem::Informacao:
        tipo = QMessageBox::Information;
        break;
    case IconeMensagem::Aviso:
        tipo = QMessageBox::Warning;
        break;
    case IconeMensagem::Erro:
        tipo = QMessageBox::Critical;
        break;
    }
    QMessageBox caixa(tipo, titulo, texto, QMessageBox::Ok, QApplication::activeWindow());
    caixa.exec();
}

} // namespace ensino
