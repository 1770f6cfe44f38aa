// The export for statistics, behind `tovik-at-cli export` and "Rapport > Exporter pour les
// statistiques…": the sessions of each user chosen, every one of them, turned into the tidy
// tables and datapackage.json in one folder. The users' own files stay as they are: each user's
// event table is made in a temporary file of the export folder, read, then removed.
#pragma once

#include <string>
#include <vector>

#include "run/program.h"

namespace tovik {

struct StatisticsExportResult {
    int exportedCount = 0;
    std::vector<std::string> usersInError;  // in the order asked
    bool written = false;                   // every file of the export is in the folder
};

// names: the users to export, in this order; empty: every user of Users.txt. Every failure shows
// its box.
StatisticsExportResult runStatisticsExport(Program& program, const std::vector<std::string>& names,
                                           const std::string& folder);

}  // namespace tovik
