#include "synthesis/page_visits.h"

#include <cstdint>

#include "event_table/event_row.h"
#include "synthesis/add_duration.h"
#include "synthesis/synthesis_failure.h"
#include "text/counter16.h"
#include "text/time_text.h"

namespace tovik {

PageVisits::PageVisits(const RetainedRows& rows) {
    visits_.reserve(rows.size());
    for (const auto& row : rows) {
        Visits& v = visits_[row.url];
        ++v.count;
        if (row.pageDuration == kUnmeasuredDuration) continue;
        if (auto seconds = readTimeText(row.pageDuration))
            v.seconds += *seconds;
        else
            v.unreadableDuration = true;
    }
}

const PageVisits::Visits& PageVisits::of(std::string_view url) const {
    const Visits& v = visits_.at(url);
    if (v.unreadableDuration) throw SynthesisFailure("display time that cannot be read");
    if (v.count > Counter16::kMax) throw CounterOverflow();
    return v;
}

}  // namespace tovik
