// The export for statistics, behind `tovik-at-cli export` and "Rapport > Exporter pour les
// statistiques…": the sessions of each user chosen, every one of them, turned into the tidy
// tables and datapackage.json in one folder. The users' own files stay as they are: each user's
// event table is made in a temporary file of the export folder, read, then removed.
#pragma once

#include <string>
#include <vector>

#include "run/class_run.h"
#include "run/program.h"

namespace tovik {

struct StatisticsExportResult {
    int exportedCount = 0;
    // Each user asked, in order: exported or not, and the boxes its reading showed (kept for the
    // front end, as a class run keeps them).
    std::vector<ClassUserOutcome> users;
    std::vector<std::string> usersInError;  // in the order asked
    bool written = false;                   // every file of the export is in the folder
};

// names: the users to export, in this order; empty: every user of Users.txt. What stops the
// whole export (no user, an export folder that is a link or cannot be made, a file that cannot
// be written) shows its box; a user's own boxes are in the result.
StatisticsExportResult runStatisticsExport(Program& program, const std::vector<std::string>& names,
                                           const std::string& folder);

}  // namespace tovik
