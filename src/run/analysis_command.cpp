#include "run/analysis_command.h"

#include "text/box_titles.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "trace/read_sessions.h"
#include "trace/user.h"

namespace tovik {

namespace {}  // namespace

std::string defaultSynthesisPath(std::string_view savePathUsers, std::string_view user) {
    const std::string at = joinPath(joinPath(savePathUsers, user), "at");
    return joinPath(at, std::string(user) + "_synt.csv");
}

bool checkAnalysisChoice(Dialogs& dialogs, std::string_view user,
                         const std::vector<std::string>& sessions) {
    if (!user.empty() && !sessions.empty()) return true;
    dialogs.message(
        "Action impossible car ...\r\naucun utilisateur n'est sélectionné et/ou\r\n"
        "aucune séance n'est sélectionnée."_cp,
        Icon::Information, kAnalysisTitle);
    return false;
}

void makeCurrentUser(Program& program, std::string_view name) {
    program.currentUser = makeUser(program.config.savePathUsers, name);
}

std::optional<AnalysisRequest> runAnalysisCommand(Program& program, AnalysisSelection& selection,
                                                  ResultPanel& panel, bool groupedOnly) {
    PipelineRequest request;
    request.user = selection.chosenUser();
    request.chosenSessions = selection.chosenSessions();
    if (!checkAnalysisChoice(program.env.dialogs, request.user, request.chosenSessions))
        return std::nullopt;
    request.groupedOnly = groupedOnly;
    // The process's current folder stays as it was: made the users folder, it would hold that
    // folder open on Windows, and runs of a class in one process would share it.
    return runPipeline(program, request, panel).analysis;
}

}  // namespace tovik
