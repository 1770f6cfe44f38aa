/*
 * Sets the time of each "Fin page" row in one session's rows. That time is the gap in sequence
 * time to the next row that ends a display, and the scan then resumes after that row. A page end
 * with no such row gets the not-measured mark and stops the pass, and an unreadable time throws
 * AnalysisError.
 */
#include "analysis/calculer_durees_pages.h"

#include "analysis/elapsed_time.h"
#include "event_table/analysis_error.h"
#include "event_table/libelle_action.h"

namespace tovik {

namespace {

// A display ends at a page call, at the start or end of a navigation, or at the start or end of
// note-taking.
bool termine_affichage(const evtAnalyseGlobale& row) {
    const std::string& a = row.stringAction;
    return a == kLibelleAppelPage || a == kLibelleDebutNavigation || a == kLibelleFinNavigation ||
           a == kLibelleDebutNotes || a == kLibelleFinNotes;
}

}  // namespace

void calculer_durees_pages(LignesSession& rows) {
    std::size_t j = 0;
    while (j < rows.size()) {
        if (rows[j].stringAction != kLibelleFinPage) {
            ++j;
            continue;
        }
        std::size_t i = j + 1;
        while (i < rows.size() && !termine_affichage(rows[i])) ++i;
        if (i == rows.size()) {
            rows[j].DureePage = kDureeNonMesuree;
            return;
        }
        auto duree = ecart_absolu(rows[j].HeureEvtNoteOuNav, rows[i].HeureEvtNoteOuNav);
        if (!duree) throw AnalysisError{};
        rows[j].DureePage = *duree;
        // The rows between j and i are not looked at: a second "Fin page" there gets no time.
        j = i + 1;
    }
}

}  // namespace tovik
