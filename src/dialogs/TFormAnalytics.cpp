/*
 * Reports each non-spontaneous show of a derived dialog as a page view. showEvent first runs the
 * base handling, then the subclass hook aoMostrar, then registraVisita. registraVisita takes the
 * class name without its namespace, skips excluded names and sends that name as page and title
 * when the factory returns a client.
 */
#include "dialogs/TFormAnalytics.h"

#include "analytics/TGoogleAnalyticsFactory.h"

#include <QShowEvent>

namespace ensino {

TFormAnalytics::TFormAnalytics(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

QString TFormAnalytics::nomeDaClasse() const
{
    return QString::fromLatin1(metaObject()->className()).section(QStringLiteral("::"), -1);
}

bool TFormAnalytics::excluida(const QString &classe)
{
    static const QStringList lista{QStringLiteral("TfrmAguardeVista")};
    return lista.contains(classe, Qt::CaseSensitive);
}

void TFormAnalytics::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // Spontaneous shows come from the window system, such as a restore from minimised, and are not
    // counted.
    if (evento->spontaneous())
        return;
    aoMostrar();
    registraVisita();
}

void TFormAnalytics::registraVisita()
{
    const QString classe = nomeDaClasse();
    if (excluida(classe))
        return;
    if (TGoogleAnalytics *analytics = TGoogleAnalyticsFactory::GetInstance())
        analytics->PageView(classe, classe);
}

} // namespace ensino
