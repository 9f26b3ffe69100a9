/*
 * Loads Qt's Brazilian Portuguese qtbase catalogue from Qt's own translations folder and installs
 * it, with the application as the translator's parent.
 */
#include "app/TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ensino {

bool instalaTraducoesQt(QCoreApplication &app)
{
    auto *traducao = new QTranslator(&app);
    if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A failed load frees the translator at once instead of keeping it until the application
        // ends.
        delete traducao;
        return false;
    }
    return QCoreApplication::installTranslator(traducao);
}

} // namespace ensino
