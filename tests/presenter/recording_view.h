// A MainView that keeps what it is asked to show, with the selection set by the test, and runs a
// worker job on the test's thread: at once, or when the test says (to look at the window while
// the job runs).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presenter/main_presenter.h"
#include "presenter/main_view.h"

namespace tovik::testing {

class RecordingView : public MainView {
public:
    void showFolder(std::string_view text) override { folder = text; }
    void showUsers(const std::vector<std::string>& names) override {
        users = names;
        userRow.reset();
    }
    void showSessions(const std::vector<std::string>& lines) override {
        sessions = lines;
        sessionRows.clear();
    }
    std::optional<std::size_t> selectedUser() const override { return userRow; }
    std::vector<std::size_t> selectedSessions() const override { return sessionRows; }
    void showReport(std::string_view text) override { report = text; }
    void appendReport(std::string_view text) override { report += text; }
    void setMenusEnabled(bool enabled) override { menusEnabled = enabled; }
    void setListsEnabled(bool enabled) override { listsEnabled = enabled; }
    void setTimelineEnabled(bool enabled) override { timelineEnabled = enabled; }
    void startWork(std::unique_ptr<WorkerJob> job) override {
        ++jobsStarted;
        pending = std::move(job);
        if (!holdWork) finishWork();
    }
    void openTimeline(SessionTimeline timeline, std::string imagePath) override {
        timelines.push_back(std::move(timeline));
        timelineImages.push_back(std::move(imagePath));
    }
    void openAbout() override { requests.emplace_back("about"); }
    void closeAbout() override { requests.emplace_back("close about"); }
    void openHelp(const std::string& nativePath) override {
        requests.push_back("help " + nativePath);
    }
    void closeWindow() override { requests.emplace_back("close window"); }
    std::unique_ptr<ImportDialog> makeImportDialog() override {
        requests.emplace_back("import dialog");
        return nullptr;
    }

    // Runs the pending job as a worker would, then hands it back.
    void finishWork() {
        std::unique_ptr<WorkerJob> job = std::move(pending);
        runWorkerJob(*job, *workerEnv, *presenter);
        presenter->workFinished(std::move(job));
    }

    // Picks the user of that row and clicks, as the operator does.
    void clickUser(std::size_t row) {
        userRow = row;
        presenter->userClicked();
    }
    void selectSessions(std::vector<std::size_t> rows) {
        sessionRows = std::move(rows);
        presenter->sessionSelectionChanged();
    }

    MainPresenter* presenter = nullptr;
    Env* workerEnv = nullptr;
    bool holdWork = false;
    std::unique_ptr<WorkerJob> pending;
    int jobsStarted = 0;

    std::string folder, report;
    std::vector<std::string> users, sessions;
    std::optional<std::size_t> userRow;
    std::vector<std::size_t> sessionRows;
    bool menusEnabled = true, listsEnabled = true, timelineEnabled = true;
    std::vector<SessionTimeline> timelines;
    std::vector<std::string> timelineImages;
    std::vector<std::string> requests;
};

}  // namespace tovik::testing
