#include "app/start_windowed_program.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdlib>

#include "app/qt_text.h"
#include "presenter/window_texts.h"
#include "run/start_program.h"
#include "text/app_title.h"
#include "text/cp1252.h"

namespace tovik {

ProgramFolderChoice programFolder(const FileSystem& fs) {
    const auto environmentValue = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return std::string(value);
    };
    return chooseProgramFolder(
        fs, {QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString(),
             {},
             environmentValue("XDG_DATA_HOME"),
             environmentValue("HOME")});
}

std::unique_ptr<MainWindow> startWindowedProgram(Program& program, SingleInstance& instance,
                                                 HelpViewer helpViewer) {
    if (!instance.acquire()) {
        program.env.dialogs.message(alreadyRunningText(), Icon::Information, kAppTitle);
        return nullptr;
    }
    // Every box without a title of its own carries kAppTitle (see QtDialogs).
    if (!startProgram(program)) return nullptr;
    auto window = std::make_unique<MainWindow>(program, std::move(helpViewer));
    window->show();
    return window;
}

}  // namespace tovik
