// The sessions of a user, as the selection panel lists them: one line per session-opening event
// of the trace (date, one space, time), in trace order; and the chosen-sessions text handed to
// the analysis.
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

// The chosen sessions, each line followed by CR LF, in the order given (the panel gives its
// selected lines in list order); the empty text when none is chosen.
std::string chosenSessions(const std::vector<std::string>& selectedLines);

}  // namespace tovik
