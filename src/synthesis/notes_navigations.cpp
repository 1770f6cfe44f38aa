#include "synthesis/notes_navigations.h"

#include <string_view>

#include "synthesis/duree.h"
#include "synthesis/synthesis_failure.h"
#include "text/cp1252.h"
#include "text/line_writer.h"
#include "text/time_text.h"

namespace tovik {

namespace {

constexpr std::string_view kDebutNavigation = "Début de navigation"_cp;
constexpr std::string_view kFinNavigation = "Fin de navigation";
constexpr std::string_view kDebutNotes = "Début de notes"_cp;
constexpr std::string_view kFinNotes = "Fin de notes";

bool isMarker(std::string_view action) {
    return action == kDebutNavigation || action == kFinNavigation || action == kDebutNotes ||
           action == kFinNotes;
}

// A sequence ends: it has a duration only when its own start is the marker just before.
void closeSequence(const evtSyntheseGlobale& row, std::string_view type, bool startedHere,
                   long long& total, NotesNavigations& result) {
    ClassChronoNoteNav chrono{std::string(type), row.Jour, row.Heure,
                              std::string(kDureeNonMesuree)};
    if (startedHere) {
        chrono.Duree = row.HeureEvtNoteOuNav;
        addDuration(total, row.HeureEvtNoteOuNav);
    }
    result.chronologie.push_back(std::move(chrono));
}

}  // namespace

void calculer_notes_navigations(const RetainedRows& rows, NotesNavigations& result) {
    result = NotesNavigations{};
    std::string_view lastMarker;
    for (const auto& row : rows) {
        const std::string& action = row.stringAction;
        if (action == kDebutNotes) {
            addToCounter(result.nbNotes, 1);
        } else if (action == kDebutNavigation) {
            addToCounter(result.nbNavigations, 1);
        } else if (action == kFinNotes) {
            closeSequence(row, "notes", lastMarker == kDebutNotes, result.dureeNotes, result);
        } else if (action == kFinNavigation) {
            closeSequence(row, "navigations", lastMarker == kDebutNavigation,
                          result.dureeNavigations, result);
        }
        if (isMarker(action)) lastMarker = action;
    }
}

void ecrire_navigations_notes(const NotesNavigations& result, std::string& out) {
    out += CsvLine().text("").line();
    out += CsvLine().text("NAVIGATIONS / NOTES").line();
    out += CsvLine().text("").line();
    out += CsvLine().text("séquences"_cp).text("nb").text("durée"_cp).line();
    out += CsvLine()
               .text("navigations")
               .number(result.nbNavigations)
               .text(writeTimeText(result.dureeNavigations))
               .line();
    out += CsvLine()
               .text("notes")
               .number(result.nbNotes)
               .text(writeTimeText(result.dureeNotes))
               .line();
}

void ecrire_chronologie(const NotesNavigations& result, std::string& out) {
    out += CsvLine().text("").line();
    out += CsvLine().text("CHRONOLOGIE NAVIGATIONS / NOTES").line();
    out += CsvLine().text("").text("").text("navigations").text("notes").line();
    out += CsvLine().text("jour").text("heure").text("durée"_cp).text("durée"_cp).line();
    for (const auto& chrono : result.chronologie) {
        bool notes = chrono.TypeNoteNav == "notes";
        out += CsvLine()
                   .text(" " + chrono.Jour)
                   .text(chrono.Heure)
                   .text(notes ? std::string_view() : std::string_view(chrono.Duree))
                   .text(notes ? std::string_view(chrono.Duree) : std::string_view())
                   .line();
    }
}

}  // namespace tovik
