// The class run: every user of Users.txt, every session of each, per-session mode, each user's
// files and analyses.txt entry exactly as a single analysis gives them, then the class overview.
// Users are analysed in parallel on a pool of workers; what the front ends see (report blocks,
// boxes, analyses.txt, the overview) comes in Users.txt order whatever the number of workers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "run/program.h"
#include "trace/result_panel.h"

namespace tovik {

// A box that a user's analysis showed; the front end decides how to show it.
struct ShownBox {
    std::string text;
    Icon icon = Icon::None;
    std::string title;
};

struct ClassUserOutcome {
    std::string name;
    bool analysed = false;        // a report block and no box with the error icon
    std::vector<ShownBox> boxes;  // in the order the analysis showed them
};

// Told each user's outcome on the calling thread, in Users.txt order, after the user's report
// block was posted to the panel.
class ClassRunListener {
public:
    virtual ~ClassRunListener() = default;
    virtual void userDone(const ClassUserOutcome& outcome) = 0;
};

struct ClassRunOptions {
    unsigned jobs = 0;         // workers; 0: as many as the processors
    std::string overviewFile;  // full path of the class overview
};

struct ClassRunResult {
    bool usersRead = false;  // Users.txt was read whole
    int analysedCount = 0;
    std::vector<std::string> usersInError;  // in Users.txt order
    bool overviewWritten = false;
};

// <users folder>\synthese_classe.csv
std::string defaultOverviewPath(const Program& program);

// Each user's report block goes to `panel` (the report area or standard output, and
// analyses.txt). The progress window of `program` advances user by user.
ClassRunResult runClassAnalysis(Program& program, ResultPanel& panel, ClassRunListener& listener,
                                const ClassRunOptions& options);

}  // namespace tovik
