#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "app/app_resources.h"
#include "app/french_translations.h"
#include "app/progress_window.h"
#include "app/qt_dialogs.h"
#include "app/qt_text.h"
#include "app/start_windowed_program.h"
#include "io/local_file_system.h"
#include "text/app_title.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tovik-at"));
    tovik::initAppResources();
    tovik::installFrenchTranslations(app);
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/tovik/icon.png")));

    tovik::QtDialogs dialogs;
    tovik::LocalFileSystem fs;
    tovik::SystemClock clock;
    tovik::QtProgressView progress;
    tovik::Program program(tovik::Env{dialogs, fs, clock, progress});

    tovik::SingleInstance instance(tovik::defaultInstanceLockPath());
    if (!tovik::programFolder(program.config.programDir)) {
        QMessageBox::critical(nullptr, tovik::toQString(tovik::kAppTitle),
                              QStringLiteral("Le dossier du programme contient un caractère que le "
                                             "programme ne sait pas traiter :\n") +
                                  QCoreApplication::applicationDirPath());
        return 1;
    }
    auto window = tovik::startWindowedProgram(program, instance, tovik::desktopHelpViewer());
    if (!window) return 0;
    dialogs.setOwner(window.get());
    return app.exec();
}
