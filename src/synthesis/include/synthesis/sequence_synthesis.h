// Navigation and note-taking sequences: how many of each kind were started, how long the
// completed ones lasted, and the chronology of the completed ones.
#pragma once

#include <string>
#include <vector>

#include "synthesis/retained_row.h"
#include "text/counter16.h"

namespace tovik {

// One completed sequence, as a row of the chronology.
struct ChronologyRow {
    std::string sequenceType;  // "navigations" or "notes"
    std::string date, time;    // of the sequence's end
    std::string duration;      // hh:mm:ss, or "xxxxxxxx" when its start was not the marker before
};

struct SequenceSynthesis {
    std::vector<ChronologyRow> chronology;
    Counter16 navigationCount;
    Counter16 noteCount;
    long long navigationDuration = 0;  // seconds
    long long noteDuration = 0;
};

// Over the retained rows of one file, in one pass: the last marker seen carries from one session
// to the next in a grouped file.
void computeSequences(const RetainedRows& rows, SequenceSynthesis& result);

// The section NAVIGATIONS / NOTES, appended to `out`.
void writeSequences(const SequenceSynthesis& result, std::string& out);
// The chronology section, appended to `out`.
void writeChronology(const SequenceSynthesis& result, std::string& out);

}  // namespace tovik
