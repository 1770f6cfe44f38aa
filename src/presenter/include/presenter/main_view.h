// What the main window of a front end shows and is asked to do; the presenter decides what and
// when. Texts are Windows-1252 with CR LF line ends, as everywhere in the logic: the view converts
// them at its edge.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "presenter/import_command.h"
#include "presenter/worker_job.h"
#include "timeline/session_timeline.h"

namespace tovik {

class MainView {
public:
    virtual ~MainView() = default;

    // The users folder box.
    virtual void showFolder(std::string_view text) = 0;
    // The users list and the sessions list hold these items in this order, none selected.
    virtual void showUsers(const std::vector<std::string>& names) = 0;
    virtual void showSessions(const std::vector<std::string>& lines) = 0;
    // The row of the selected user, nullopt when none; the rows of the selected sessions.
    virtual std::optional<std::size_t> selectedUser() const = 0;
    virtual std::vector<std::size_t> selectedSessions() const = 0;
    // The report area: replaced, or added to at its end (which then shows).
    virtual void showReport(std::string_view text) = 0;
    virtual void appendReport(std::string_view text) = 0;

    // Every menu of the menu bar.
    virtual void setMenusEnabled(bool enabled) = 0;
    // The users list and the sessions list.
    virtual void setListsEnabled(bool enabled) = 0;
    // "Chronologie de la session".
    virtual void setTimelineEnabled(bool enabled) = 0;

    // Runs job.run on a worker thread, then hands the job back through
    // MainPresenter::workFinished on the window thread.
    virtual void startWork(std::unique_ptr<WorkerJob> job) = 0;

    // The timeline window of one session; `imagePath` is what its save dialog proposes.
    virtual void openTimeline(SessionTimeline timeline, std::string imagePath) = 0;
    // The About window, without blocking the main window; brought forward when already open.
    virtual void openAbout() = 0;
    // The About window closes, when it is open.
    virtual void closeAbout() = 0;
    // The help viewer at the contents of the help file (the host's path); returns at once.
    virtual void openHelp(const std::string& nativePath) = 0;
    // The main window closes.
    virtual void closeWindow() = 0;
    // The dialog of "Importer un historique de navigateur…", drawn by the window's toolkit.
    virtual std::unique_ptr<ImportDialog> makeImportDialog() = 0;
};

}  // namespace tovik
