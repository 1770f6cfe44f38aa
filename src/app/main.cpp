#include <QApplication>
#include <QIcon>
#include <QMessageBox>

#include "app/app_resources.h"
#include "app/french_translations.h"
#include "app/help_window.h"
#include "app/progress_window.h"
#include "app/qt_dialogs.h"
#include "app/qt_text.h"
#include "app/start_windowed_program.h"
#include "io/local_file_system.h"
#include "platform/memory_reuse.h"
#include "text/app_title.h"

int main(int argc, char** argv) {
    tovik::keepFreedMemoryForReuse();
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
    const tovik::ProgramFolderChoice folder = tovik::programFolder(fs);
    if (folder.error == tovik::ProgramFolderError::NotRepresentable) {
        QMessageBox::critical(nullptr, tovik::toQString(tovik::kAppTitle),
                              QStringLiteral("Le dossier du programme contient un caractère que le "
                                             "programme ne sait pas traiter :\n") +
                                  QString::fromStdString(folder.nativeFolder));
        return 1;
    }
    if (folder.error == tovik::ProgramFolderError::NoDataHome) {
        QMessageBox::critical(nullptr, tovik::toQString(tovik::kAppTitle),
                              QStringLiteral("Ni XDG_DATA_HOME ni HOME ne donnent le dossier du "
                                             "programme."));
        return 1;
    }
    program.config.programDir = folder.folder.programDir;
    program.helpFolder = folder.folder.helpFolder;
    tovik::prepareProgramFolder(program.env, folder.folder);
    auto window = tovik::startWindowedProgram(program, instance, tovik::helpWindowViewer());
    if (!window) return 0;
    dialogs.setOwner(window.get());
    return app.exec();
}
