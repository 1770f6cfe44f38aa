// The two "Analyse" items of the main window: the choice checked, the save dialog, the run with
// its progress window and menus, the report block posted to the panel.
#include <QTest>
#include <QThread>
#include <filesystem>

#include "app/main_window.h"
#include "app_test_support.h"
#include "text/cp1252.h"

using namespace tovik;
using namespace tovik::testing;

namespace {

bool onWindowThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// A progress window that notes whether the main window's menus could be used while it shows, and
// whether it was ever driven from elsewhere than the window thread.
class MenuWatchingProgress : public RecordingProgress {
public:
    MainWindow* window = nullptr;
    std::vector<bool> menusEnabledWhileOpen;
    bool offWindowThread = false;
    void setValue(int percent) override {
        offWindowThread |= !onWindowThread();
        RecordingProgress::setValue(percent);
    }
    void close() override {
        offWindowThread |= !onWindowThread();
        RecordingProgress::close();
    }
    void open() override {
        offWindowThread |= !onWindowThread();
        RecordingProgress::open();
        for (QMenu* menu : window->menus)
            menusEnabledWhileOpen.push_back(menu->menuAction()->isEnabled());
        menusEnabledWhileOpen.push_back(window->selectionPanel->userList->isEnabled());
    }
};

// Boxes that note whether they were asked for from elsewhere than the window thread.
class ThreadNotingDialogs : public RecordingDialogs {
public:
    bool offWindowThread = false;
    void setBusy(bool busy) override {
        offWindowThread |= !onWindowThread();
        RecordingDialogs::setBusy(busy);
    }
    std::string saveFile(const SaveFileRequest& request) override {
        offWindowThread |= !onWindowThread();
        return RecordingDialogs::saveFile(request);
    }
    void message(std::string_view text, Icon icon, std::string_view title) override {
        offWindowThread |= !onWindowThread();
        RecordingDialogs::message(text, icon, title);
    }
};

// The run reads the clock for its report: where it does so tells where the run goes on.
class ThreadNotingClock : public FixedClock {
public:
    mutable bool readOffWindowThread = false;
    DateTime now() const override {
        readOffWindowThread |= !onWindowThread();
        return FixedClock::now();
    }
};

struct ExampleRun {
    ExampleRun() : program(Env{dialogs, t.fs, clock, progress}) {
        std::filesystem::copy(std::string(TOVIK_SOURCE_DIR) + "/examples/Users/martin",
                              t.temp.path() + "/users/martin",
                              std::filesystem::copy_options::recursive);
        t.temp.write("users/Users.txt", crlf({"martin"}));
        program.config = t.program.config;
        window = std::make_unique<MainWindow>(program, t.recordingViewer());
        progress.window = window.get();
    }

    void selectUserAndSessions(std::initializer_list<int> rows) {
        auto* panel = window->selectionPanel;
        panel->userList->item(0)->setSelected(true);
        for (int row : rows) panel->sessionList->item(row)->setSelected(true);
    }

    std::string atFolder() const { return t.temp.path() + "/users/martin/at"; }

    TestProgram t;
    ThreadNotingDialogs dialogs;
    ThreadNotingClock clock;
    MenuWatchingProgress progress;
    Program program;
    std::unique_ptr<MainWindow> window;
};

}  // namespace

class AnalysisCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void withoutUserOrSessionNothingIsAnalysed() {
        ExampleRun run;
        run.window->action(MenuCommand::GlobalSynthesis)->trigger();
        run.window->selectionPanel->userList->item(0)->setSelected(true);
        run.window->action(MenuCommand::PerSessionSynthesis)->trigger();
        QCOMPARE(run.dialogs.messages.size(), std::size_t(2));
        for (const auto& box : run.dialogs.messages) {
            QCOMPARE(box.icon, Icon::Information);
            QCOMPARE(box.title, std::string("Analyse des traces"));
            QCOMPARE(box.text, std::string("Action impossible car ...\r\naucun utilisateur n'est "
                                           "sélectionné et/ou\r\naucune séance n'est "
                                           "sélectionnée."_cp));
        }
        QVERIFY(run.dialogs.saveRequests.empty());
        QCOMPARE(std::count(run.progress.events.begin(), run.progress.events.end(), "open"), 0);
    }

    void perSessionRunWritesEveryFileAndPostsTheReport() {
        ExampleRun run;
        run.selectUserAndSessions({0, 1});
        QCOMPARE(run.window->selectionPanel->sessionList->count(), 2);
        run.dialogs.saveAnswers.push_back(run.atFolder() + "/bilan.csv");
        run.window->action(MenuCommand::PerSessionSynthesis)->trigger();

        QCOMPARE(run.dialogs.saveRequests.size(), std::size_t(1));
        const SaveFileRequest& asked = run.dialogs.saveRequests[0];
        QCOMPARE(asked.initialFolder, run.t.temp.path() + "/users\\martin\\at");
        QCOMPARE(asked.proposedName, std::string("martin_synt"));
        QCOMPARE(asked.filterDescription, std::string("Fichiers csv (*.csv)"));
        QCOMPARE(asked.filterPattern, std::string("*.csv"));

        for (const char* name : {"bilan.csv", "martin_event.csv", "martin_synt_261104_090000.csv",
                                 "martin_synt_261105_143000.csv"})
            QVERIFY2(run.t.temp.exists(std::string("users/martin/at/") + name), name);

        // The menus and the lists were off while the progress window showed, and are back.
        QVERIFY(!run.progress.menusEnabledWhileOpen.empty());
        for (bool enabled : run.progress.menusEnabledWhileOpen) QVERIFY(!enabled);
        QVERIFY(run.window->menus.front()->menuAction()->isEnabled());
        QVERIFY(run.window->selectionPanel->userList->isEnabled());
        QVERIFY(!run.window->analysisRunning());
        QCOMPARE(run.progress.events.back(), std::string("close"));

        const std::string report = run.t.temp.read("users/analyses.txt");
        QVERIFY(report.find("martin - Analyse de 2 session(s) :") != std::string::npos);
        QVERIFY(report.ends_with(std::string(40, '*') + "\r\n\r\n"));
        QVERIFY(run.window->selectionPanel->reportBox->toPlainText().contains(
            "martin_synt_261105_143000.csv   session du 05/11/2026 14:30:00"));
    }

    void generalSynthesisWritesNoPerSessionFile() {
        ExampleRun run;
        run.selectUserAndSessions({1});
        run.dialogs.saveAnswers.push_back(run.atFolder() + "/martin_synt.csv");
        run.window->action(MenuCommand::GlobalSynthesis)->trigger();
        QVERIFY(run.t.temp.exists("users/martin/at/martin_synt.csv"));
        QVERIFY(run.t.temp.exists("users/martin/at/martin_event.csv"));
        QVERIFY(!run.t.temp.exists("users/martin/at/martin_synt_261105_143000.csv"));
        QVERIFY(run.window->selectionPanel->reportBox->toPlainText().contains(
            q("2 fichiers décrits ci-dessous"_cp)));
        // The run went on a worker thread; every box and the progress window on the window's.
        QVERIFY(run.clock.readOffWindowThread);
        QVERIFY(!run.dialogs.offWindowThread);
        QVERIFY(!run.progress.offWindowThread);
        QVERIFY(run.window->selectionPanel->userList->hasFocus() || !run.window->isActiveWindow());
    }

    void cancellingTheSaveDialogAbandons() {
        ExampleRun run;
        run.selectUserAndSessions({0});
        run.window->action(MenuCommand::GlobalSynthesis)->trigger();
        QCOMPARE(run.dialogs.messages.size(), std::size_t(1));
        QCOMPARE(run.dialogs.messages[0].text, std::string("Abandon de l'analyse pour : martin"));
        QVERIFY(run.t.temp.exists("users/martin/at"));
        QVERIFY(run.window->selectionPanel->reportBox->toPlainText().isEmpty());
        QVERIFY(run.window->menus.front()->menuAction()->isEnabled());
    }
};

QTEST_MAIN(AnalysisCommandTest)
#include "test_analysis_command.moc"
