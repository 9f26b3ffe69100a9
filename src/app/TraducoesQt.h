#pragma once
// Qt's own texts in Portuguese: the file dialogs ("Procurar em", "Nome do arquivo", "Salvar"), the
// buttons of the message boxes, the context menus of the text fields. The program speaks Portuguese
// whatever the locale of the session, so the Brazilian translations of Qt (Debian's
// qt6-translations-l10n) are loaded always.
class QCoreApplication;

namespace ensino {

// Installs the translations on the application; false when they are not installed on this machine
// (Qt's texts then stay in English).
bool instalaTraducoesQt(QCoreApplication &app);

} // namespace ensino
