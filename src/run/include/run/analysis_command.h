// The analysis command behind both "Analyse" menu items and `tovik-at-cli analyse`: checks the
// choice of user and sessions, then hands them to the pipeline, which asks where to save the
// grouped synthesis file and runs the analysis.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "run/program.h"
#include "run/run_pipeline.h"
#include "trace/result_panel.h"

namespace tovik {

// What the operator chose: the selection panel of the window, or the command line.
class AnalysisSelection {
public:
    virtual ~AnalysisSelection() = default;
    // The selected user's name; empty when no user is selected.
    virtual std::string chosenUser() = 0;
    // The selected session lines, in list order; empty when none.
    virtual std::vector<std::string> chosenSessions() = 0;
};

// A choice made once and for all: the command line, a job of the window, a user of a class run.
class FixedSelection final : public AnalysisSelection {
public:
    FixedSelection(std::string user, std::vector<std::string> sessions)
        : user_(std::move(user)), sessions_(std::move(sessions)) {}
    std::string chosenUser() override { return user_; }
    std::vector<std::string> chosenSessions() override { return sessions_; }

private:
    std::string user_;
    std::vector<std::string> sessions_;
};

// <users folder>\<user>\at\<user>_synt.csv: the grouped synthesis file proposed for a user.
std::string defaultSynthesisPath(std::string_view savePathUsers, std::string_view user);

// False after the "Action impossible car ..." box when no user or no session is chosen: the
// command goes no further.
[[nodiscard]] bool checkAnalysisChoice(Dialogs& dialogs, std::string_view user,
                                       const std::vector<std::string>& sessions);

// The panel's choice of a user: currentUser becomes the user of that name in the users
// folder.
void makeCurrentUser(Program& program, std::string_view name);

// groupedOnly: true for "Synthèse générale", false for "Synthèse générale et par
// sessions". Returns the run that was made, nullopt when the command stopped before running.
std::optional<AnalysisRequest> runAnalysisCommand(Program& program, AnalysisSelection& selection,
                                                  ResultPanel& panel, bool groupedOnly);

}  // namespace tovik
