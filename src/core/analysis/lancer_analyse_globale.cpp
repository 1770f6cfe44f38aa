/*
 * Runs the global analysis in three stages that share the analysis state of Program.
 * garder_evt_utiles writes the temporary file of useful events, ecrire_table_evenements builds the
 * event table from it, and synthese_seances summarises that table. Before them the error flag is
 * cleared and the history file is loaded. The stages are called one after another with no check
 * between them here, inside a busy indicator.
 */
#include "core/analysis/lancer_analyse_globale.h"

#include "core/analysis/ecrire_table_evenements.h"
#include "core/analysis/garder_evt_utiles.h"
#include "core/synthesis/synthese_seances.h"

namespace tovik {

void lancer_analyse_globale(Program& program, ResultPanel& panel, std::string_view seancesSelected,
                            std::string_view userFolder, std::string_view userName,
                            std::string_view traceFile, std::string_view histoFile) {
    AnalysisState& state = program.analysis;
    program.env.dialogs.setBusy(true);
    state.ErreurAnalyse = false;
    // The history is emptied before reading, so nothing from an earlier analysis remains.
    state.HistoAnalyse = Histo{};
    state.HistoAnalyse.ReadFromFile(program.env, histoFile);
    garder_evt_utiles(program, seancesSelected, userFolder, userName, traceFile);
    ecrire_table_evenements(program, userFolder);
    // The synthesis receives the environment, the wait bar, the panel and the state fields it
    // uses.
    SynthesisRun run{
        program.env,        state.waitBar, panel, state.AnalyseGlobaleSeule, state.FileSyntheseName,
        state.ErreurAnalyse};
    synthese_seances(run, state.FileEventName, std::string(seancesSelected));
    program.env.dialogs.setBusy(false);
}

}  // namespace tovik
