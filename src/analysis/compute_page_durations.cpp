#include "analysis/compute_page_durations.h"

#include "analysis/elapsed_time.h"
#include "event_table/analysis_error.h"
#include "event_table/code_label.h"

namespace tovik {

namespace {

bool endsDisplay(const EventRow& row) {
    const std::string& a = row.actionLabel;
    return a == kLabelPageCall || a == kLabelNavigationStart || a == kLabelNavigationEnd ||
           a == kLabelNoteTakingStart || a == kLabelNoteTakingEnd;
}

}  // namespace

void computePageDurations(SessionRows& rows) {
    std::size_t j = 0;
    while (j < rows.size()) {
        if (rows[j].actionLabel != kLabelPageEnd) {
            ++j;
            continue;
        }
        std::size_t i = j + 1;
        while (i < rows.size() && !endsDisplay(rows[i])) ++i;
        if (i == rows.size()) {
            rows[j].pageDuration = kUnmeasuredDuration;
            return;
        }
        auto duration = absoluteDifference(rows[j].timeInSequence, rows[i].timeInSequence);
        if (!duration) throw AnalysisError{};
        rows[j].pageDuration = *duration;
        // The rows between j and i are not looked at: a second "Fin page" there gets no time.
        j = i + 1;
    }
}

}  // namespace tovik
