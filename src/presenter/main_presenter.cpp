#include "presenter/main_presenter.h"

#include <algorithm>

#include "config/change_users_folder.h"
#include "presenter/analysis_job.h"
#include "presenter/class_job.h"
#include "presenter/export_job.h"
#include "presenter/help_command.h"
#include "presenter/import_job.h"
#include "presenter/sort_user_names.h"
#include "presenter/timeline_job.h"
#include "run/analysis_command.h"
#include "run/timeline_command.h"
#include "text/box_titles.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"
#include "trace/analyses_report.h"
#include "trace/read_sessions.h"
#include "trace/user.h"

namespace tovik {

void MainPresenter::init() {
    view_.showFolder(shownPaths(program_.config.savePathUsers));
    readUsers();
    readAnalysesReport();
}

// The lists are emptied first: a box about Users.txt shows over empty lists.
void MainPresenter::readUsers() {
    userNames_.clear();
    sessionLines_.clear();
    view_.showUsers(userNames_);
    view_.showSessions(sessionLines_);
    users_.readUsers(program_.env, program_.config.savePathUsers);
    forEachCrLfLine(users_.namesList(),
                    [this](std::string_view name) { userNames_.emplace_back(name); });
    sortUserNames(userNames_);
    view_.showUsers(userNames_);
    updateTimeline();
}

void MainPresenter::userClicked() {
    sessionLines_.clear();
    view_.showSessions(sessionLines_);
    makeCurrentUser(program_, chosenUser());
    if (view_.selectedUser()) readSessions();
    updateTimeline();
}

void MainPresenter::readSessions() {
    // A failure has shown its box; the sessions read before it are listed all the same.
    static_cast<void>(tovik::readSessions(program_.env, program_.currentUser, sessionLines_));
    view_.showSessions(sessionLines_);
}

std::string MainPresenter::chosenUser() const {
    const auto row = view_.selectedUser();
    return row && *row < userNames_.size() ? userNames_[*row] : std::string();
}

std::vector<std::string> MainPresenter::chosenSessions() const {
    std::vector<std::size_t> rows = view_.selectedSessions();
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> lines;
    for (std::size_t row : rows)
        if (row < sessionLines_.size()) lines.push_back(sessionLines_[row]);
    return lines;
}

// One picture is of one session of one user.
void MainPresenter::updateTimeline() {
    view_.setTimelineEnabled(!chosenUser().empty() && view_.selectedSessions().size() == 1);
}

void MainPresenter::readAnalysesReport() {
    view_.showReport(
        shownPaths(tovik::readAnalysesReport(program_.env.fs, program_.config.savePathUsers)));
}

void MainPresenter::command(MenuCommand command) {
    if (busy_) return;
    switch (command) {
        case MenuCommand::GlobalSynthesis:
            return globalSynthesis();
        case MenuCommand::PerSessionSynthesis:
            return perSessionSynthesis();
        case MenuCommand::ClassSynthesis:
            return classSynthesis();
        case MenuCommand::Timeline:
            return sessionTimeline();
        case MenuCommand::Quit:
            return quit();
        case MenuCommand::ChangeFolderAndSave:
            return changeFolderAndSave();
        case MenuCommand::ChangeFolderWithoutSave:
            return changeFolderWithoutSave();
        case MenuCommand::ImportHistory:
            if (auto dialog = view_.makeImportDialog()) importHistory(*dialog);
            return;
        case MenuCommand::StatisticsExport:
            return statisticsExport();
        case MenuCommand::DeleteReport:
            return deleteAnalysesReport();
        case MenuCommand::Help:
            return help();
        case MenuCommand::About:
            return about();
    }
}

void MainPresenter::importHistory(ImportDialog& dialog) {
    if (busy_) return;
    auto request = askImport(program_, dialog, hostProfileRoots());
    if (!request) return;
    startJob(std::make_unique<ImportJob>(program_.config.savePathUsers, std::move(*request)));
}

void MainPresenter::deleteAnalysesReport() {
    tovik::deleteAnalysesReport(program_.env.fs, program_.config.savePathUsers);
    view_.showReport({});
}

void MainPresenter::postReportBlock(const std::string& s) {
    const std::string entry = reportEntry(s);
    view_.appendReport(shownPaths(entry));
    // A failure has shown its box; the block stays in the report area.
    static_cast<void>(appendReportEntry(program_.env, program_.config.savePathUsers, entry));
}

void MainPresenter::folderTextChanged() {
    view_.showFolder(shownPaths(program_.config.savePathUsers));
}

void MainPresenter::changeFolder(bool save) {
    const FolderChangeResult result = changeUsersFolder(program_.env, program_.config, save);
    view_.showFolder(shownPaths(result.folder));
    if (result.mustInit()) init();
}

// The choice is checked here, on the window thread; the run goes on a worker.
void MainPresenter::analyse(bool groupedOnly) {
    if (busy_) return;
    std::string user = chosenUser();
    std::vector<std::string> sessions = chosenSessions();
    if (!checkAnalysisChoice(program_.env.dialogs, user, sessions)) return;
    startJob(
        std::make_unique<AnalysisJob>(program_, std::move(user), std::move(sessions), groupedOnly));
}

void MainPresenter::classSynthesis() {
    if (busy_) return;
    const std::string overview = program_.env.dialogs.saveFile(SaveFileRequest{
        program_.config.savePathUsers, "synthese_classe", "Fichiers csv (*.csv)", "*.csv"});
    if (overview.empty()) {
        program_.env.dialogs.message("Abandon de la synthèse de la classe."_cp, Icon::Information,
                                     kClassTitle);
        return;
    }
    startJob(std::make_unique<ClassJob>(program_, overview));
}

void MainPresenter::statisticsExport() {
    if (busy_) return;
    const std::string folder =
        program_.env.dialogs.chooseFolder("Dossier de l'export pour les statistiques");
    if (folder.empty()) {
        program_.env.dialogs.message("Abandon de l'export pour les statistiques.",
                                     Icon::Information, kExportTitle);
        return;
    }
    startJob(std::make_unique<ExportJob>(program_, folder));
}

MainPresenter::Busy::Busy(MainView& view) : view_(view) {
    view_.setMenusEnabled(false);
    view_.setListsEnabled(false);
}

MainPresenter::Busy::~Busy() {
    view_.setMenusEnabled(true);
    view_.setListsEnabled(true);
}

void MainPresenter::startJob(std::unique_ptr<WorkerJob> job) {
    busy_.emplace(view_);
    view_.startWork(std::move(job));
}

void MainPresenter::workFinished(std::unique_ptr<WorkerJob> job) {
    program_.env.progress.close();
    busy_.reset();
    if (!job) return;
    // The new users show in the list before the job's box.
    if (job->changesUsers()) readUsers();
    job->finish(program_, view_);
}

// Finding or analysing the session's rows goes on the worker, as a run does.
void MainPresenter::sessionTimeline() {
    const std::string user = chosenUser();
    const std::vector<std::size_t> rows = view_.selectedSessions();
    if (busy_ || user.empty() || rows.size() != 1 || rows[0] >= sessionLines_.size()) return;
    startJob(std::make_unique<TimelineJob>(program_, user, sessionLines_[rows[0]]));
}

void MainPresenter::quit() {
    if (mayClose()) view_.closeWindow();
}

void MainPresenter::help() {
    HelpCommand(helpFilePath(program_), [this](const std::string& path) {
        view_.openHelp(path);
    }).show(program_.env.dialogs, program_.env.fs);
}

void MainPresenter::about() {
    view_.openAbout();
}

void MainPresenter::windowActivated() {
    view_.closeAbout();
}

}  // namespace tovik
