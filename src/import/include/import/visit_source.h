// Where the visits come from: a browser's database read through SQLite in the programs, a list
// made by hand in the tests of the mapping.
#pragma once

#include <string>
#include <vector>

#include "import/browser_visit.h"

namespace tovik {

class VisitSource {
public:
    virtual ~VisitSource() = default;
    // The visits of the history; false, with `error` saying why (French, Windows-1252), when
    // it cannot be read.
    virtual bool readVisits(std::vector<BrowserVisit>& visits, std::string& error) = 0;
    // What was read, for the report: the database file.
    virtual std::string description() const = 0;
};

}  // namespace tovik
