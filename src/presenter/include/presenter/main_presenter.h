// What the main window decides, whatever draws it: the menu commands and the order of their
// steps, which menus and lists can be used when, the users list and its clicks, the chosen
// sessions, the report area, the folder change, the analysis run, closing, help and About.
//
// The view forwards each menu item and event to one method here. A new menu command is one
// method of this class and one menu entry of each view; a long one makes a WorkerJob and hands it
// to startJob.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presenter/import_command.h"
#include "presenter/main_view.h"
#include "presenter/menu_model.h"
#include "presenter/worker_job.h"
#include "run/program.h"
#include "trace/result_panel.h"
#include "trace/users.h"

namespace tovik {

class MainPresenter final : public ResultPanel {
public:
    MainPresenter(Program& program, MainView& view) : program_(program), view_(view) {}

    // Shows the users folder, the users list and the report of the analyses done.
    void init();

    // The menu commands.
    // A command of the menus (presenter/menu_model.h), or F1; none while a job runs (the menus are
    // off then, and F1 waits for the run's end like the menu).
    void command(MenuCommand command);

    void globalSynthesis() { analyse(true); }
    void perSessionSynthesis() { analyse(false); }
    // Every user of Users.txt and the class overview, saved where the operator says.
    void classSynthesis();
    // The tidy tables for statistics of every user of Users.txt, in a folder the operator
    // chooses ("Rapport > Exporter pour les statistiques…").
    void statisticsExport();
    void sessionTimeline();
    void quit();
    void changeFolderAndSave() { changeFolder(true); }
    void changeFolderWithoutSave() { changeFolder(false); }
    // "Importer un historique de navigateur…", with the view's dialog.
    void importHistory(ImportDialog& dialog);
    void deleteAnalysesReport();
    void help();
    void about();

    // What the view reports. A click on the users list, on the chosen user too (it reads the
    // sessions again), and a double-click anywhere in it, even below the last item.
    void userClicked();
    void userDoubleClicked() { userClicked(); }
    void sessionSelectionChanged() { updateTimeline(); }
    // Whatever changes the folder box puts the users folder back: it is not edited by typing.
    void folderTextChanged();
    // The main window became active again: the About window closes.
    void windowActivated();
    // False while a job or a command runs: the run still needs the window.
    bool mayClose() const { return !busy_; }
    // The job handed to MainView::startWork has run.
    void workFinished(std::unique_ptr<WorkerJob> job);

    bool running() const { return busy_.has_value(); }
    // The selected user's name, empty when none; the selected session lines, each followed by
    // CR LF, in list order.
    std::string chosenUser() const;
    std::vector<std::string> chosenSessions() const;
    // Shows analyses.txt in the report area.
    void readAnalysesReport();
    // Appends one report entry to the report area and to analyses.txt.
    void postReportBlock(const std::string& s) override;

private:
    void analyse(bool groupedOnly);
    void changeFolder(bool save);
    void readUsers();
    void readSessions();
    void updateTimeline();
    void startJob(std::unique_ptr<WorkerJob> job);

    // While a job runs the menus and the lists are off and closing is refused: a second command
    // or another user chosen mid-run would disturb it. Taken when the job starts, let go when it
    // is back, by this one object.
    class Busy {
    public:
        explicit Busy(MainView& view);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        MainView& view_;
    };

    Program& program_;
    MainView& view_;
    Users users_;
    std::vector<std::string> userNames_;  // in the order shown
    std::vector<std::string> sessionLines_;
    std::optional<Busy> busy_;
};

}  // namespace tovik
