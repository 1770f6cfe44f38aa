// The sessions of a user, as the selection panel lists them: one line per session-opening event
// of the trace (date, one space, time), in trace order; and the chosen session lines as a run
// takes them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/env.h"
#include "trace/trace_event.h"
#include "trace/user.h"

namespace tovik {

// The session line of a session-opening event.
std::string sessionLine(const TraceEvent& opening);

// The "Problème rencontré" box of a user whose folder or files cannot be read, or whose name is
// refused.
void showUserFolderProblem(Dialogs& dialogs);

// Lists the sessions of `user` into `sessionLines` (emptied first). On any failure (no folder or
// trace, unreadable trace, the trace ending inside an event, a refused user name) shows the
// "Problème rencontré" warning and answers false; the lines read before the failure stay.
[[nodiscard]] bool readSessions(Env& env, const User& user, std::vector<std::string>& sessionLines);

// The session lines a run works on: the chosen lines in the order given (the panel gives its
// selected lines in list order), a line that holds CR LF cut there into lines of its own (a
// session line read from a trace or given on the command line may hold one).
std::vector<std::string> cutAtLineBreaks(const std::vector<std::string>& chosenLines);

}  // namespace tovik
