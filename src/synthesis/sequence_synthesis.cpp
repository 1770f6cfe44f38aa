#include "synthesis/sequence_synthesis.h"

#include <optional>
#include <string_view>

#include "event_table/code_label.h"
#include "event_table/event_row.h"
#include "synthesis/add_duration.h"
#include "synthesis/synthesis_failure.h"
#include "text/cp1252.h"
#include "text/csv_line.h"
#include "text/time_text.h"

namespace tovik {

namespace {

bool isMarker(EventCode event) {
    return event == EventCode::NavigationStart || event == EventCode::NavigationEnd ||
           event == EventCode::NoteTakingStart || event == EventCode::NoteTakingEnd;
}

// A sequence ends: it has a duration only when its own start is the marker just before.
void closeSequence(const RetainedRow& row, std::string_view type, bool startedHere,
                   long long& total, SequenceSynthesis& result) {
    ChronologyRow chrono{std::string(type), std::string(row.date), std::string(row.time),
                         std::string(kUnmeasuredDuration)};
    if (startedHere) {
        chrono.duration = row.timeInSequence;
        addDuration(total, row.timeInSequence);
    }
    result.chronology.push_back(std::move(chrono));
}

}  // namespace

void computeSequences(const RetainedRows& rows, SequenceSynthesis& result) {
    result = SequenceSynthesis{};
    std::optional<EventCode> lastMarker;
    for (const auto& row : rows) {
        const std::optional<EventCode> event = labelCode(row.actionLabel);
        if (!event) continue;
        if (*event == EventCode::NoteTakingStart) {
            result.noteCount += 1;
        } else if (*event == EventCode::NavigationStart) {
            result.navigationCount += 1;
        } else if (*event == EventCode::NoteTakingEnd) {
            closeSequence(row, "notes", lastMarker == EventCode::NoteTakingStart,
                          result.noteDuration, result);
        } else if (*event == EventCode::NavigationEnd) {
            closeSequence(row, "navigations", lastMarker == EventCode::NavigationStart,
                          result.navigationDuration, result);
        }
        if (isMarker(*event)) lastMarker = event;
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
