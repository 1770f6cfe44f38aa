/*
 * Gives each PageEnd row of one session a measured display time. That time is the absolute
 * difference between its sequence time and that of the next row whose code ends a display, and the
 * scan continues after that row. A page end with no such row is marked unmeasured and ends the
 * pass, and a missing time on either row throws AnalysisError.
 */
#include "analysis/compute_page_durations.h"

#include "analysis/elapsed_time.h"
#include "event_table/analysis_error.h"
#include "event_table/code_label.h"

namespace tovik {

namespace {

bool endsDisplay(const EventRow& row) {
    // A row that has no code never ends a display.
    if (!row.code) return false;
    switch (*row.code) {
        case EventCode::PageCall:
        case EventCode::NavigationStart:
        case EventCode::NavigationEnd:
        case EventCode::NoteTakingStart:
        case EventCode::NoteTakingEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace

void computePageDurations(SessionRows& rows) {
    std::size_t j = 0;
    while (j < rows.size()) {
        if (rows[j].code != EventCode::PageEnd) {
            ++j;
            continue;
        }
        std::size_t i = j + 1;
        while (i < rows.size() && !endsDisplay(rows[i])) ++i;
        if (i == rows.size()) {
            rows[j].pageDuration = DisplayTime::unmeasured();
            return;
        }
        const auto& end = rows[j].timeInSequence;
        const auto& next = rows[i].timeInSequence;
        if (!end || !next) throw AnalysisError{};
        rows[j].pageDuration = DisplayTime::measured(absoluteDifference(*end, *next));
        // The rows between j and i are not looked at: a second "Fin page" there gets no time.
        j = i + 1;
    }
}

}  // namespace tovik
