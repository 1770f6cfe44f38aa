// What the window tests share: a Program over the real file system, recording its boxes, with a
// users folder and a program folder in a temporary folder.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/qt_text.h"
#include "presenter/help_command.h"
#include "run/program.h"
#include "support/faulty_file_system.h"
#include "support/fixtures.h"
#include "support/recording_dialogs.h"

namespace tovik::testing {

// Runs `answer` on the next modal window that opens (a box or dialog the code under test shows and
// waits on).
inline void whenModalOpens(std::function<void(QWidget*)> answer) {
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            whenModalOpens(answer);
            return;
        }
        answer(modal);
    });
}

struct TestProgram {
    TestProgram() : program(Env{dialogs, fs, clock, progress}) {
        temp.makeFolder("program/aide");
        temp.makeFolder("users");
        program.config.programDir = temp.path() + "/program";
        program.config.savePathUsers = temp.path() + "/users";
    }

    // A user folder with a trace of the given session-opening times (12/03/2002).
    void addUser(const std::string& name, const std::vector<std::string>& sessionTimes) {
        std::vector<std::string> lines{"version 4.3", name};
        for (const auto& time : sessionTimes) {
            lines.push_back("\"12/03/2002\",\"" + time + "\",1,\"OSess\",0,\"\"");
            lines.push_back("\"12/03/2002\",\"" + time + "\",2,\"FSess\",0,\"\"");
        }
        temp.write("users/" + name + "/" + name + ".csv", crlf(lines));
    }

    // Help viewer that records what it was asked to open.
    HelpViewer recordingViewer() {
        return [this](const std::string& path) { viewed.push_back(path); };
    }

    TempDir temp;
    RecordingDialogs dialogs;
    FaultyFileSystem fs;
    FixedClock clock;
    RecordingProgress progress;
    Program program;
    std::vector<std::string> viewed;
};

inline QString q(std::string_view cp1252) {
    return toQString(cp1252);
}

}  // namespace tovik::testing
