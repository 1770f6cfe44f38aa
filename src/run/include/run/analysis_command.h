// The analysis command behind both "Analyse" menu items and `tovik-at-cli analyse`: checks the
// choice of user and sessions, prepares the user's "at" folder, asks where to save the grouped
// synthesis file, tests the trace and runs the global analysis.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "run/program.h"
#include "run/run_global_analysis.h"
#include "trace/result_panel.h"

namespace tovik {

// What the operator chose: the selection panel of the window, or the command line.
class AnalysisSelection {
public:
    virtual ~AnalysisSelection() = default;
    // The selected user's name; empty when no user is selected.
    virtual std::string chosenUser() = 0;
    // The selected session lines, each followed by CR LF, in list order; empty when none.
    virtual std::string chosenSessions() = 0;
};

// False after the "Action impossible car ..." box when no user or no session is chosen: the
// command goes no further.
[[nodiscard]] bool checkAnalysisChoice(Dialogs& dialogs, std::string_view user,
                                       std::string_view sessions);

// The panel's choice of a user: currentUser becomes the user of that name in the users
// folder.
void makeCurrentUser(Program& program, std::string_view name);

// groupedOnly: true for "Synthèse générale", false for "Synthèse générale et par
// sessions". Ends with the users folder as the current directory. Returns the run that was
// made, nullopt when the command stopped before running.
std::optional<AnalysisRequest> runAnalysisCommand(Program& program, AnalysisSelection& selection,
                                                  ResultPanel& panel, bool groupedOnly);

}  // namespace tovik
