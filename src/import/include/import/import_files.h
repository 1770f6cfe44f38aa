// The bytes of the files one imported user gets, from the mapped sessions: pure functions, the
// writing is write_import's.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "import/import_history.h"

namespace tovik {

struct UserFiles {
    std::string trace;    // <user>.csv: "version 4.3", the name, one line per event
    std::string history;  // <user>_Histo.csv: one "O" record per session, one "S" per page
    std::string detail;   // <user>_import.csv: every page with its display time and its source
    // The page copies of the html folder (name, bytes): one per distinct title, holding only
    // it, so that the analysis finds each page's title where it looks for it.
    std::vector<std::pair<std::string, std::string>> pageCopies;
};

UserFiles importFiles(const PreparedImport& prepared, const ImportPart& part);

// The French words of the report for a display source.
std::string_view displaySourceText(DisplaySource source);

}  // namespace tovik
