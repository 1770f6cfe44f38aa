#include "run/analysis_command.h"

#include "run/lancer_analyse_globale.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "trace/sessions.h"
#include "trace/user.h"

namespace tovik {

namespace {

constexpr std::string_view kTitreAnalyse = "Analyse des traces";

void signaler_choix_incomplet(Dialogs& dialogs) {
    dialogs.message(
        "Action impossible car ...\r\naucun utilisateur n'est sélectionné et/ou\r\n"
        "aucune séance n'est sélectionnée."_cp,
        Icon::Information, kTitreAnalyse);
}

// The output folder of the user, created when missing; false (after a warning) when it cannot
// be.
bool preparer_dossier_at(Env& env, const std::string& savePathAt) {
    if (env.fs.folderExists(savePathAt) || env.fs.createFolder(savePathAt).ok()) return true;
    env.dialogs.message(std::string("Impossible de créer le dossier "_cp) + savePathAt,
                        Icon::Warning);
    return false;
}

// From making the user current to the run; returns early where the command stops.
void analyser_utilisateur(Program& program, AnalysisSelection& selection, ResultPanel& panel,
                          const std::string& name) {
    AnalysisState& state = program.analysis;
    Env& env = program.env;
    MakeCurrentUser(program, name);
    const User& user = state.CurrentUser;
    const std::string savePathAt = joinPath(user.SavePath(), "at");
    if (!preparer_dossier_at(env, savePathAt)) return;
    state.FileSyntheseName = env.dialogs.saveFile(
        SaveFileRequest{savePathAt, name + "_synt", "Fichiers csv (*.csv)", "*.csv"});
    if (state.FileSyntheseName.empty()) {
        env.dialogs.message("Abandon de l'analyse pour : " + name, Icon::Information,
                            kTitreAnalyse);
        return;
    }
    state.FileEventName = joinPath(folderPart(state.FileSyntheseName), name + "_event" + ".csv");
    if (!user.TraceCompatible(env)) return;
    lancer_analyse_globale(program, panel, selection.SeancesSelected(), user.SavePath(),
                           user.Name(), user.FileTraceName(), user.FileHistoName());
}

}  // namespace

void MakeCurrentUser(Program& program, std::string_view name) {
    program.analysis.CurrentUser = makeUser(program.config.SavePathUsers, name);
}

void RunAnalysisCommand(Program& program, AnalysisSelection& selection, ResultPanel& panel,
                        bool AnalyseGlobaleSeule) {
    program.analysis.AnalyseGlobaleSeule = AnalyseGlobaleSeule;
    const std::string name = selection.UserSelectionUnique();
    if (name.empty() || selection.SeancesSelected().empty()) {
        signaler_choix_incomplet(program.env.dialogs);
        return;
    }
    if (UserNameRefused(name))
        ShowUserFolderProblem(program.env.dialogs);
    else
        analyser_utilisateur(program, selection, panel, name);
    // Every file of the run is closed by now; the users folder becomes the current directory.
    program.env.fs.setCurrentFolder(program.config.SavePathUsers);
}

}  // namespace tovik
