// The export for statistics: the five tables as RFC 4180 CSV files and datapackage.json beside
// them, as whole texts; the caller writes each one.
#pragma once

#include <string>
#include <vector>

#include "export/tidy_tables.h"

namespace tovik {

struct ExportFile {
    std::string name;   // file name in the export folder
    std::string bytes;  // UTF-8
};

// sessions.csv, page_views.csv, queries.csv, clicks.csv, measures.csv, datapackage.json.
std::vector<ExportFile> statisticsExport(const std::vector<ExportUser>& users);

}  // namespace tovik
