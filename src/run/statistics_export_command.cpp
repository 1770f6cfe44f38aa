#include "run/statistics_export_command.h"

#include <algorithm>
#include <memory>

#include "export/statistics_export.h"
#include "io/output_folder.h"
#include "run/kept_dialogs.h"
#include "run/run_pipeline.h"
#include "text/box_titles.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"
#include "trace/read_sessions.h"
#include "trace/users.h"

namespace tovik {

namespace {

// No report block comes of the search sessions; a panel is all the pipeline asks for.
class NoReportPanel : public ResultPanel {
public:
    void postReportBlock(const std::string&) override {}
};

std::vector<std::string> classNames(Program& program) {
    Users users;
    users.readUsers(program.env, program.config.savePathUsers);
    std::vector<std::string> names;
    forEachCrLfLine(users.namesList(), [&](std::string_view name) {
        if (!name.empty()) names.emplace_back(name);
    });
    return names;
}

// One user, with a state of the engines of its own, as an analysis of that user alone; its
// sessions measured from a table kept in memory, under the user's lock like any run.
std::optional<ExportUser> exportUser(const Program& base, const std::string& name,
                                     KeptDialogs& dialogs) {
    // The progress goes user by user; the steps of one user keep theirs to themselves.
    NullProgressView progress;
    // Nothing of the runs before: no current user, no last simple query.
    Program program(Env{dialogs, base.env.fs, base.env.clock, progress}, base.settings(),
                    RunValues{});
    if (isUserNameRefused(name)) {
        showUserFolderProblem(dialogs);
        return std::nullopt;
    }
    std::vector<std::string> lines;
    if (!readSessions(program.env, makeUser(program.config.savePathUsers, name), lines))
        return std::nullopt;
    if (lines.empty()) {
        dialogs.message("La trace de l'utilisateur " + name +
                            std::string(" ne contient aucune séance : rien à exporter."_cp),
                        Icon::Warning, kExportTitle);
        return std::nullopt;
    }
    PipelineRequest request;
    request.output = PipelineRequest::Output::SearchSessions;
    request.user = name;
    request.chosenSessions = lines;
    NoReportPanel panel;
    PipelineOutcome outcome = runPipeline(program, request, panel);
    if (!outcome.searchSessions || dialogs.errorShown) return std::nullopt;
    return ExportUser{name, std::move(*outcome.searchSessions)};
}

constexpr OutputBoxes kBoxes{"l'export", "Erreur détectée lors de la création du fichier "_cp,
                             kExportTitle};

void showProgress(ProgressView& progress, const std::string& name, std::size_t done,
                  std::size_t count) {
    progress.setComment("Export de l'utilisateur " + name + " (" + std::to_string(done + 1) + "/" +
                        std::to_string(count) + ")");
    progress.setValue(static_cast<int>(done * 100 / count));
    progress.processEvents();
}

}  // namespace

StatisticsExportResult runStatisticsExport(Program& program, const std::vector<std::string>& names,
                                           const std::string& folder) {
    StatisticsExportResult result;
    Env& env = program.env;
    std::vector<std::string> chosen;
    // A user named twice is exported once: its rows would share their keys.
    for (const std::string& name : names.empty() ? classNames(program) : names)
        if (std::find(chosen.begin(), chosen.end(), name) == chosen.end()) chosen.push_back(name);
    if (chosen.empty()) {
        env.dialogs.message(
            std::string("Aucun utilisateur à exporter : la liste Users.txt du dossier "_cp) +
                shownPaths(program.config.savePathUsers) + " est vide ou absente.",
            Icon::Warning, kExportTitle);
        return result;
    }
    const std::unique_ptr<HeldFileSystem> held = env.fs.holdFolders();
    if (!holdOutputFolder(env, *held, folder, kBoxes)) return result;
    env.progress.open();
    std::vector<ExportUser> users;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        showProgress(env.progress, chosen[i], i, chosen.size());
        KeptDialogs dialogs;
        auto user = exportUser(program, chosen[i], dialogs);
        result.users.push_back({chosen[i], user.has_value(), std::move(dialogs.boxes)});
        if (user)
            users.push_back(std::move(*user));
        else
            result.usersInError.push_back(chosen[i]);
    }
    env.progress.setValue(100);
    env.progress.close();
    result.exportedCount = static_cast<int>(users.size());
    if (users.empty()) return result;
    result.written = true;
    for (const ExportFile& file : statisticsExport(users))
        result.written =
            writeOutputFile(env, *held, joinPath(folder, file.name), file.bytes, kBoxes) &&
            result.written;
    return result;
}

}  // namespace tovik
