#include "run/analysis_command.h"

#include "run/run_global_analysis.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "trace/read_sessions.h"
#include "trace/user.h"

namespace tovik {

namespace {

constexpr std::string_view kAnalysisTitle = "Analyse des traces";

void reportIncompleteChoice(Dialogs& dialogs) {
    dialogs.message(
        "Action impossible car ...\r\naucun utilisateur n'est sélectionné et/ou\r\n"
        "aucune séance n'est sélectionnée."_cp,
        Icon::Information, kAnalysisTitle);
}

// The output folder of the user, created when missing; false (after a warning) when it cannot
// be.
bool prepareAtFolder(Env& env, const std::string& savePathAt) {
    if (env.fs.folderExists(savePathAt) || env.fs.createFolder(savePathAt).ok()) return true;
    env.dialogs.message(std::string("Impossible de créer le dossier "_cp) + savePathAt,
                        Icon::Warning);
    return false;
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
    if (!prepareAtFolder(env, savePathAt)) return std::nullopt;
    request.synthesisFile = env.dialogs.saveFile(
        SaveFileRequest{savePathAt, name + "_synt", "Fichiers csv (*.csv)", "*.csv"});
    if (request.synthesisFile.empty()) {
        env.dialogs.message("Abandon de l'analyse pour : " + name, Icon::Information,
                            kAnalysisTitle);
        return std::nullopt;
    }
    request.eventTableFile = joinPath(folderPart(request.synthesisFile), name + "_event" + ".csv");
    if (!user.isTraceCompatible(env)) return std::nullopt;
    runGlobalAnalysis(program, panel, request);
    return request;
}

}  // namespace

void makeCurrentUser(Program& program, std::string_view name) {
    program.analysis.currentUser = makeUser(program.config.savePathUsers, name);
}

std::optional<AnalysisRequest> runAnalysisCommand(Program& program, AnalysisSelection& selection,
                                                  ResultPanel& panel, bool groupedOnly) {
    const std::string name = selection.chosenUser();
    if (name.empty() || selection.chosenSessions().empty()) {
        reportIncompleteChoice(program.env.dialogs);
        return std::nullopt;
    }
    std::optional<AnalysisRequest> run;
    if (isUserNameRefused(name))
        showUserFolderProblem(program.env.dialogs);
    else
        run = analyseUser(program, selection, panel, name, groupedOnly);
    // Every file of the run is closed by now; the users folder becomes the current directory.
    // Nothing of the program depends on the current directory; it only mirrors the window's.
    static_cast<void>(program.env.fs.setCurrentFolder(program.config.savePathUsers));
    return run;
}

}  // namespace tovik
