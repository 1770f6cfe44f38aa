#include "synthesis/add_duration.h"

#include "synthesis/synthesis_failure.h"
#include "text/time_text.h"

namespace tovik {

namespace {

void add(long long& total, std::string_view text, bool sum) {
    auto seconds = readTimeText(text, sum);
    if (!seconds) throw SynthesisFailure("time that cannot be read");
    total += *seconds;
}

}  // namespace

void addDuration(long long& total, std::string_view text) {
    add(total, text, false);
}

void addDurationSum(long long& total, std::string_view text) {
    add(total, text, true);
}

}  // namespace tovik
