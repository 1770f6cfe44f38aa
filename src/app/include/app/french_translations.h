// Qt's own texts (standard buttons, file dialogs, their questions) in French.
#pragma once

#include <QCoreApplication>

namespace tovik {

// Installs Qt's French translation (qtbase_fr from Qt's translations folder, Debian package
// qt6-translations-l10n) into the application; false when it cannot be found, in which case the
// dialogs keep the French labels the program sets itself.
bool installFrenchTranslations(QCoreApplication& app);

}  // namespace tovik
