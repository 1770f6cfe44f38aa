#include "run/statistics_export_command.h"

#include <algorithm>
#include <memory>

#include "analysis/extract_useful_events.h"
#include "analysis/write_event_table.h"
#include "export/statistics_export.h"
#include "io/replacing_file.h"
#include "io/write_failure_cause.h"
#include "run/user_search_sessions.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"
#include "trace/history.h"
#include "trace/read_sessions.h"
#include "trace/users.h"

namespace tovik {

namespace {

constexpr std::string_view kExportTitle = "Export pour les statistiques";
constexpr std::string_view kUserLockName = "verrou_analyse.lock";

// The boxes of one user are kept for the front end, as in a class run: in the window they would
// pile up user after user.
class KeptDialogs : public Dialogs {
public:
    void message(std::string_view text, Icon icon, std::string_view title) override {
        boxes.push_back({std::string(text), icon, std::string(title)});
        errorShown = errorShown || icon == Icon::Error;
    }
    std::optional<std::string> input(std::string_view, std::string_view,
                                     std::string_view) override {
        return std::nullopt;
    }
    void beep() override {}
    std::string saveFile(const SaveFileRequest&) override { return {}; }
    std::string chooseFolder(std::string_view) override { return {}; }
    void setBusy(bool) override {}

    std::vector<ShownBox> boxes;
    bool errorShown = false;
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

// The event table of every session of the user, made in `table` as an analysis makes it, then
// read back into the sessions the measures see; the temporary table goes afterwards.
std::optional<std::vector<SearchSession>> sessionsOf(Program& program, const User& user,
                                                     const std::vector<std::string>& lines,
                                                     const std::string& table) {
    Env& env = program.env;
    History history;
    history.readFromFile(env, user.historyFilePath());
    const AnalysisContext context = analysisContext(program);
    const std::string usefulFile = extractUsefulEvents(
        context, chosenSessions(lines), user.savePath(), user.name(), user.traceFilePath());
    const EventTableOutcome outcome =
        writeEventTable(context, history, usefulFile, table, user.savePath());
    context.waitBar.close();
    std::optional<std::vector<SearchSession>> sessions;
    if (outcome.written) {
        const QueryTermReader reader;
        sessions = readSearchSessions(env.fs, user, table, reader);
    }
    if (env.fs.fileExists(outcome.readBack)) static_cast<void>(env.fs.removeFile(outcome.readBack));
    return sessions;
}

// One user, with a state of the engines of its own, as an analysis of that user alone.
std::optional<ExportUser> exportUser(const Program& base, const std::string& name,
                                     const std::string& folder, KeptDialogs& dialogs) {
    // The progress goes user by user; the steps of one user keep theirs to themselves.
    NullProgressView progress;
    Program program(Env{dialogs, base.env.fs, base.env.clock, progress});
    copyValues(base, program);
    program.lastSimpleSearch = LastSimpleSearch{};
    Env& env = program.env;
    if (isUserNameRefused(name)) {
        showUserFolderProblem(dialogs);
        return std::nullopt;
    }
    const User user = makeUser(program.config.savePathUsers, name);
    std::vector<std::string> lines;
    if (!readSessions(env, user, lines)) return std::nullopt;
    if (lines.empty()) {
        dialogs.message("La trace de l'utilisateur " + name +
                            std::string(" ne contient aucune séance : rien à exporter."_cp),
                        Icon::Warning, kExportTitle);
        return std::nullopt;
    }
    if (!user.isTraceCompatible(env)) return std::nullopt;
    LockResult lock =
        env.fs.lock(joinPath(user.savePath(), kUserLockName), base.analysis.userLockWait);
    if (lock.busy) {
        dialogs.message("Une analyse de l'utilisateur " + name +
                            std::string(" est en cours : il n'est pas exporté."_cp),
                        Icon::Warning, kExportTitle);
        return std::nullopt;
    }
    auto sessions = sessionsOf(program, user, lines, joinPath(folder, name + "_event.tmp"));
    if (!sessions)
        dialogs.message(std::string("Les séances de l'utilisateur "_cp) + name +
                            std::string(" n'ont pas pu être lues."_cp),
                        Icon::Error, kExportTitle);
    if (!sessions || dialogs.errorShown) return std::nullopt;
    return ExportUser{name, std::move(*sessions)};
}

// The export folder, made when missing; false after a box when it is a link or cannot be made.
bool prepareFolder(Env& env, const std::string& folder) {
    if (env.fs.isLink(folder)) {
        env.dialogs.message("Le dossier " + shownPaths(folder) +
                                std::string(" est un lien vers un autre emplacement : l'export "
                                            "n'y écrit aucun fichier."_cp),
                            Icon::Error, kExportTitle);
        return false;
    }
    if (env.fs.folderExists(folder)) return true;
    const FsStatus status = env.fs.createFolder(folder);
    if (status.ok()) return true;
    env.dialogs.message(std::string("Impossible de créer le dossier "_cp) + shownPaths(folder) +
                            writeFailureCause(status, shownPaths(folder)),
                        Icon::Error, kExportTitle);
    return false;
}

bool writeWhole(Env& env, const std::string& path, const std::string& bytes) {
    FsStatus status;
    ReplacingFile replacing(env.fs, path);
    std::unique_ptr<OutputFile> file = replacing.create(status);
    if (file) {
        const bool written = file->write(bytes);
        const bool closed = file->close();
        status = written && closed ? replacing.commit()
                                   : FsStatus::failure(FsError::Other, file->failure().cause);
    }
    if (status.ok()) return true;
    env.dialogs.message(std::string("Erreur détectée lors de la création du fichier "_cp) +
                            shownPaths(path) + writeFailureCause(status, shownPaths(path)),
                        Icon::Error, kExportTitle);
    return false;
}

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
    if (!prepareFolder(env, folder)) return result;
    env.progress.open();
    std::vector<ExportUser> users;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        showProgress(env.progress, chosen[i], i, chosen.size());
        KeptDialogs dialogs;
        auto user = exportUser(program, chosen[i], folder, dialogs);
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
        result.written = writeWhole(env, joinPath(folder, file.name), file.bytes) && result.written;
    return result;
}

}  // namespace tovik
