#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "app/app_resources.h"
#include "app/app_startup.h"
#include "app/form_wait.h"
#include "app/qt_dialogs.h"
#include "app/qt_text.h"
#include "io/local_file_system.h"
#include "text/app_title.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tovik-at"));
    tovik::initAppResources();
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/tovik/icon.png")));

    tovik::QtDialogs dialogs;
    tovik::LocalFileSystem fs;
    tovik::SystemClock clock;
    tovik::QtProgressView progress;
    tovik::Program program(tovik::Env{dialogs, fs, clock, progress});

    tovik::SingleInstance instance(tovik::defaultInstanceLockPath());
    if (!tovik::programFolder(program.config.ProgramDir)) {
        QMessageBox::critical(nullptr, tovik::toQString(tovik::kAppTitle),
                              QStringLiteral("Le dossier du programme contient un caractère que le "
                                             "programme ne sait pas traiter :\n") +
                                  QCoreApplication::applicationDirPath());
        return 1;
    }
    auto window = tovik::StartWindowedProgram(program, instance, tovik::desktopHelpViewer());
    if (!window) return 0;
    dialogs.setOwner(window.get());
    return app.exec();
}
