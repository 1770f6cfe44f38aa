#include "run/analysis_command.h"

#include <optional>

#include "io/write_failure_cause.h"
#include "run/run_global_analysis.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "trace/read_sessions.h"
#include "trace/user.h"

namespace tovik {

namespace {

constexpr std::string_view kAnalysisTitle = "Analyse des traces";
constexpr std::string_view kUserLockName = "verrou_analyse.lock";

// A folder that the run writes into and that is a link would take the files elsewhere, wherever
// whoever planted it wanted: the run stops; false (after the message) then.
bool refuseLinkedFolder(Env& env, const std::string& folder) {
    if (!env.fs.isLink(folder)) return false;
    env.dialogs.message("Le dossier " + folder +
                            std::string(" est un lien vers un autre emplacement : l'analyse n'y "
                                        "écrit aucun fichier."_cp),
                        Icon::Error, kAnalysisTitle);
    return true;
}

// The output folder of the user, created when missing; false (after a warning) when it cannot
// be.
bool prepareAtFolder(Env& env, const std::string& savePathAt) {
    if (refuseLinkedFolder(env, savePathAt)) return false;
    if (env.fs.folderExists(savePathAt)) return true;
    const FsStatus status = env.fs.createFolder(savePathAt);
    if (status.ok()) return true;
    env.dialogs.message(std::string("Impossible de créer le dossier "_cp) + savePathAt +
                            writeFailureCause(status, savePathAt),
                        Icon::Warning);
    return false;
}

// One run of a user at a time: the lock lies in the user's folder and goes with the run, or with
// the process however it ends. Null (after the message) when another run keeps it. When it cannot
// be taken at all (a folder that cannot be written, a planted link) the run goes on without it:
// its outputs are written whole all the same, and the run reports its own failures.
std::optional<std::unique_ptr<FileLock>> lockUser(Env& env, const User& user,
                                                  std::chrono::milliseconds wait) {
    LockResult result = env.fs.lock(joinPath(user.savePath(), kUserLockName), wait);
    if (result.busy) {
        env.dialogs.message("Une analyse de l'utilisateur " + user.name() +
                                std::string(" est déjà en cours.\r\nAttendre qu'elle se "
                                            "termine, puis relancer l'analyse."_cp),
                            Icon::Warning, kAnalysisTitle);
        return std::nullopt;
    }
    return std::move(result.lock);
}

// From making the user current to the run; nullopt where the command stops before the run.
std::optional<AnalysisRequest> analyseUser(Program& program, AnalysisSelection& selection,
                                           ResultPanel& panel, const std::string& name,
                                           bool groupedOnly) {
    Env& env = program.env;
    makeCurrentUser(program, name);
    AnalysisRequest request{
        program.analysis.currentUser, selection.chosenSessions(), {}, {}, groupedOnly};
    const User& user = request.user;
    const std::string savePathAt = joinPath(user.savePath(), "at");
    if (refuseLinkedFolder(env, user.savePath()) || !prepareAtFolder(env, savePathAt))
        return std::nullopt;
    request.synthesisFile = env.dialogs.saveFile(
        SaveFileRequest{savePathAt, name + "_synt", "Fichiers csv (*.csv)", "*.csv"});
    if (request.synthesisFile.empty()) {
        env.dialogs.message("Abandon de l'analyse pour : " + name, Icon::Information,
                            kAnalysisTitle);
        return std::nullopt;
    }
    request.eventTableFile = joinPath(folderPart(request.synthesisFile), name + "_event" + ".csv");
    if (refuseLinkedFolder(env, folderPart(request.synthesisFile))) return std::nullopt;
    const auto lock = lockUser(env, user, program.analysis.userLockWait);
    if (!lock) return std::nullopt;
    if (!user.isTraceCompatible(env)) return std::nullopt;
    runGlobalAnalysis(program, panel, request);
    return request;
}

}  // namespace

bool checkAnalysisChoice(Dialogs& dialogs, std::string_view user, std::string_view sessions) {
    if (!user.empty() && !sessions.empty()) return true;
    dialogs.message(
        "Action impossible car ...\r\naucun utilisateur n'est sélectionné et/ou\r\n"
        "aucune séance n'est sélectionnée."_cp,
        Icon::Information, kAnalysisTitle);
    return false;
}

void makeCurrentUser(Program& program, std::string_view name) {
    program.analysis.currentUser = makeUser(program.config.savePathUsers, name);
}

std::optional<AnalysisRequest> runAnalysisCommand(Program& program, AnalysisSelection& selection,
                                                  ResultPanel& panel, bool groupedOnly) {
    const std::string name = selection.chosenUser();
    if (!checkAnalysisChoice(program.env.dialogs, name, selection.chosenSessions()))
        return std::nullopt;
    std::optional<AnalysisRequest> run;
    if (isUserNameRefused(name))
        showUserFolderProblem(program.env.dialogs);
    else
        run = analyseUser(program, selection, panel, name, groupedOnly);
    // The process's current folder stays as it was: made the users folder, it would hold that
    // folder open on Windows, and runs of a class in one process would share it.
    return run;
}

}  // namespace tovik
