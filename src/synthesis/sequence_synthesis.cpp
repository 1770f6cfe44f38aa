#include "synthesis/sequence_synthesis.h"

#include <string_view>

#include "event_table/event_row.h"
#include "synthesis/add_duration.h"
#include "synthesis/synthesis_failure.h"
#include "text/cp1252.h"
#include "text/csv_line.h"
#include "text/time_text.h"

namespace tovik {

namespace {

constexpr std::string_view kNavigationStart = "Début de navigation"_cp;
constexpr std::string_view kNavigationEnd = "Fin de navigation";
constexpr std::string_view kNotesStart = "Début de notes"_cp;
constexpr std::string_view kNotesEnd = "Fin de notes";

bool isMarker(std::string_view action) {
    return action == kNavigationStart || action == kNavigationEnd || action == kNotesStart ||
           action == kNotesEnd;
}

// A sequence ends: it has a duration only when its own start is the marker just before.
void closeSequence(const RetainedRow& row, std::string_view type, bool startedHere,
                   long long& total, SequenceSynthesis& result) {
    ChronologyRow chrono{std::string(type), row.date, row.time, std::string(kUnmeasuredDuration)};
    if (startedHere) {
        chrono.duration = row.timeInSequence;
        addDuration(total, row.timeInSequence);
    }
    result.chronology.push_back(std::move(chrono));
}

}  // namespace

void computeSequences(const RetainedRows& rows, SequenceSynthesis& result) {
    result = SequenceSynthesis{};
    std::string_view lastMarker;
    for (const auto& row : rows) {
        const std::string& action = row.actionLabel;
        if (action == kNotesStart) {
            result.noteCount += 1;
        } else if (action == kNavigationStart) {
            result.navigationCount += 1;
        } else if (action == kNotesEnd) {
            closeSequence(row, "notes", lastMarker == kNotesStart, result.noteDuration, result);
        } else if (action == kNavigationEnd) {
            closeSequence(row, "navigations", lastMarker == kNavigationStart,
                          result.navigationDuration, result);
        }
        if (isMarker(action)) lastMarker = action;
    }
}

void writeSequences(const SequenceSynthesis& result, std::string& out) {
    out += CsvLine().text("").line();
    out += CsvLine().text("NAVIGATIONS / NOTES").line();
    out += CsvLine().text("").line();
    out += CsvLine().text("séquences"_cp).text("nb").text("durée"_cp).line();
    out += CsvLine()
               .text("navigations")
               .number(result.navigationCount)
               .text(writeTimeText(result.navigationDuration))
               .line();
    out += CsvLine()
               .text("notes")
               .number(result.noteCount)
               .text(writeTimeText(result.noteDuration))
               .line();
}

void writeChronology(const SequenceSynthesis& result, std::string& out) {
    out += CsvLine().text("").line();
    out += CsvLine().text("CHRONOLOGIE NAVIGATIONS / NOTES").line();
    out += CsvLine().text("").text("").text("navigations").text("notes").line();
    out += CsvLine().text("jour").text("heure").text("durée"_cp).text("durée"_cp).line();
    for (const auto& chrono : result.chronology) {
        bool notes = chrono.sequenceType == "notes";
        out += CsvLine()
                   .text(" " + chrono.date)
                   .text(chrono.time)
                   .text(notes ? std::string_view() : std::string_view(chrono.duration))
                   .text(notes ? std::string_view(chrono.duration) : std::string_view())
                   .line();
    }
}

}  // namespace tovik
