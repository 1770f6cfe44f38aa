// Navigation and note-taking sequences: how many of each kind were started, how long the
// completed ones lasted, and the chronology of the completed ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "synthesis/evt_synthese_globale.h"

namespace tovik {

// One completed sequence, as a row of the chronology.
struct ClassChronoNoteNav {
    std::string TypeNoteNav;  // "navigations" or "notes"
    std::string Jour, Heure;  // of the sequence's end
    std::string Duree;        // hh:mm:ss, or "xxxxxxxx" when its start was not the marker before
};

struct NotesNavigations {
    std::vector<ClassChronoNoteNav> chronologie;
    std::int16_t nbNavigations = 0;
    std::int16_t nbNotes = 0;
    long long dureeNavigations = 0;  // seconds
    long long dureeNotes = 0;
};

// Over the retained rows of one file, in one pass: the last marker seen carries from one session
// to the next in a grouped file.
void calculer_notes_navigations(const RetainedRows& rows, NotesNavigations& result);

// The section NAVIGATIONS / NOTES, appended to `out`.
void ecrire_navigations_notes(const NotesNavigations& result, std::string& out);
// The chronology section, appended to `out`.
void ecrire_chronologie(const NotesNavigations& result, std::string& out);

}  // namespace tovik
