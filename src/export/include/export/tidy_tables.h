// The five tables of the export for statistics, one row per item, joined by their keys: sessions
// (user, session), page views (… view), queries (… query), clicks (… click), and the overview's
// measures of each session.
#pragma once

#include <string>
#include <vector>

#include "export/csv_table.h"
#include "synthesis/search_session.h"

namespace tovik {

struct ExportUser {
    std::string name;  // as in Users.txt (Windows-1252)
    std::vector<SearchSession> sessions;
};

// sessions, page_views, queries, clicks, measures: in that order, users in the order given.
std::vector<CsvTable> tidyTables(const std::vector<ExportUser>& users);

}  // namespace tovik
