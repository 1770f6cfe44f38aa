// Writing the synthesis files: a header naming the trace and the session(s), then the body of
// eight blocks (quantitative part, qualitative part) computed from the retained rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "event_table/evt_analyse_globale.h"
#include "synthesis/evt_synthese_globale.h"
#include "synthesis/synthese_seances.h"

namespace tovik {

// What every writer of a run uses.
struct SyntheseFichiers {
    SynthesisRun& run;
    std::string entete1;  // header line 1 of the event table: the trace format
    std::string entete2;  // header line 2: the user's name
};

// The header lines: `ligne1`, `ligne2`, then each piece of `texte` that a CR LF ends, every one
// as a single text field.
void ecrire_entete_synthese(std::string& out, std::string_view ligne1, std::string_view ligne2,
                            std::string_view texte);

// The body of a synthesis file over its retained rows. A display time that cannot be read or a
// counter past 32 767 throws SynthesisFailure.
std::string ecrire_corps_synthese(const RetainedRows& rows);

// Selects the session's rows into `retenus`; in per-session mode then writes the session's file,
// `nomFichier`, beside the grouped file. The rows are selected before the file is created, so a
// file that fails never costs the grouped file its rows. Failures are reported here.
void ecrire_synthese_seance(SyntheseFichiers& f, std::vector<evtAnalyseGlobale>& rows,
                            RetainedRows& retenus, const std::string& nomFichier,
                            const std::string& nomSeance);

// Writes the grouped file at FileSyntheseName, in both modes. Failures are reported here.
void ecrire_seances_regroupees(SyntheseFichiers& f, const RetainedRows& regroupes,
                               const std::string& seancesSelected);

}  // namespace tovik
