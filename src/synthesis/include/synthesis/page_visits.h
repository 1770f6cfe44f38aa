// How often each address was displayed among the retained rows of a file, and for how long:
// gathered in one pass so that the engine and site lists cost one look-up per page.
#pragma once

#include <string>
#include <unordered_map>

#include "synthesis/retained_row.h"

namespace tovik {

class PageVisits {
public:
    // Every retained row counts as a display of its address; its display time adds to the
    // address's time unless it is "xxxxxxxx".
    explicit PageVisits(const RetainedRows& rows);

    struct Visits {
        long long count = 0;
        long long seconds = 0;
        bool unreadableDuration = false;  // a display time that cannot be read as a time
    };

    // The displays of an address that the rows show (it is always among them). A display time
    // that cannot be read, or a count past 32 767, is an error of the file (SynthesisFailure).
    const Visits& of(std::string_view url) const;

private:
    std::unordered_map<std::string_view, Visits> visits_;  // by address, viewing the rows
};

}  // namespace tovik
