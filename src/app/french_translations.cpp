#include "app/french_translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tovik {

bool installFrenchTranslations(QCoreApplication& app) {
    // The program speaks French whatever the desktop's language: its own texts are French.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace tovik
