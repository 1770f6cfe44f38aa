// Start-up: one copy at a time, a crashed copy's lock taken over, the main window opened.
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <QTest>

#include "app/start_windowed_program.h"
#include "app_test_support.h"
#include "text/app_title.h"
#include "text/cp1252.h"
#include "text/paths.h"

using namespace tovik;
using namespace tovik::testing;

namespace {

bool anyWindowVisible() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) return true;
    return false;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aSecondCopyIsRefusedAndOpensNoWindow() {
        TestProgram t;
        const QString lockPath = QString::fromStdString(t.temp.path() + "/tovik-at.lock");
        SingleInstance first(lockPath);
        QVERIFY(first.acquire());

        SingleInstance second(lockPath);
        auto window = startWindowedProgram(t.program, second, t.recordingViewer());
        QVERIFY(!window);
        QVERIFY(!anyWindowVisible());
        QCOMPARE(t.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(t.dialogs.messages[0].icon, Icon::Information);
        QCOMPARE(t.dialogs.messages[0].title, std::string(kAppTitle));
        QCOMPARE(t.dialogs.messages[0].text,
                 std::string("Cette application est déjà lancée.\r\n\r\n"
                             "Pour réactiver l'application, recherchez :\r\n\r\n"
                             "la présence dans la barre des tâches en bas de l'écran\r\n"
                             "d'un bouton qui lui est associé."_cp));
        // The first copy keeps its lock.
        QVERIFY(first.acquire());
        QVERIFY(!SingleInstance(lockPath).acquire());
    }

    void theLockOfACrashedCopyIsTakenOver() {
        TestProgram t;
        const QString lockPath = QString::fromStdString(t.temp.path() + "/tovik-at.lock");
        pid_t child = fork();
        if (child == 0) {
            QLockFile lock(lockPath);
            _exit(lock.tryLock(0) ? 0 : 1);  // ends without releasing, as a crash would
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(QFile::exists(lockPath));

        SingleInstance next(lockPath);
        QVERIFY(next.acquire());
    }

    void aLockThatCannotBeMadeDoesNotStopTheProgram() {
        TestProgram t;
        SingleInstance instance(QString::fromStdString(t.temp.path() + "/absent/tovik-at.lock"));
        QVERIFY(instance.acquire());
    }

    // A refused access code ends the program before any window opens, without a further box.
    void aRefusedAccessCodeOpensNoWindow() {
        TestProgram t;
        t.temp.write("program/tovik.ini", crlf({"[SAVE_PATH_USERS]", "MODE=ABSOLUTE",
                                                "REPERTOIRE=" + t.program.config.savePathUsers,
                                                "[PASSWORD]", "CODE=secret"}));
        SingleInstance instance(QString::fromStdString(t.temp.path() + "/tovik-at.lock"));
        auto window = startWindowedProgram(t.program, instance, t.recordingViewer());
        QVERIFY(!window);
        QVERIFY(!anyWindowVisible());
        QCOMPARE(t.dialogs.inputs.size(), std::size_t(1));
        QVERIFY(t.dialogs.messages.empty());
    }

    void theFirstCopyOpensTheMainWindow() {
        TestProgram t;
        const QString lockPath = QString::fromStdString(t.temp.path() + "/tovik-at.lock");
        SingleInstance instance(lockPath);
        auto window = startWindowedProgram(t.program, instance, t.recordingViewer());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // tovik.ini was missing: the default file names the Users folder of the program folder.
        QVERIFY(t.temp.exists("program/tovik.ini"));
        QCOMPARE(t.program.config.savePathUsers, t.program.config.programDir + "\\Users");
        QCOMPARE(window->windowTitle(), q(kAppTitle));
        QCOMPARE(window->folderBox->toPlainText(), q(shownPaths(t.program.config.savePathUsers)));
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
