#include "run/lancer_analyse_globale.h"

#include "analysis/ecrire_table_evenements.h"
#include "analysis/garder_evt_utiles.h"
#include "synthesis/synthese_seances.h"

namespace tovik {

void lancer_analyse_globale(Program& program, ResultPanel& panel, std::string_view seancesSelected,
                            std::string_view userFolder, std::string_view userName,
                            std::string_view traceFile, std::string_view histoFile) {
    AnalysisState& state = program.analysis;
    program.env.dialogs.setBusy(true);
    Histo histo;
    histo.ReadFromFile(program.env, histoFile);
    const AnalysisContext context = analysisContext(program);
    const std::string usefulFile =
        garder_evt_utiles(context, seancesSelected, userFolder, userName, traceFile);
    bool failed =
        !ecrire_table_evenements(context, histo, usefulFile, state.FileEventName, userFolder);
    SynthesisRun run{
        program.env, state.waitBar, panel, state.AnalyseGlobaleSeule, state.FileSyntheseName,
        failed};
    synthese_seances(run, state.FileEventName, std::string(seancesSelected));
    program.env.dialogs.setBusy(false);
}

}  // namespace tovik
