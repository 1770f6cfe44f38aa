// The import of a browser's history as one user (or, for a history longer than a trace holds,
// several users) of the users folder: the trace, the session history with a page copy holding
// each title, a report of the import, and the names in Users.txt. In two steps, so that a window
// can ask before an existing user is replaced: prepare (read and map, nothing written), then
// write.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/browser_schemas.h"
#include "import/local_time_zone.h"
#include "import/map_to_trace.h"
#include "import/select_page_views.h"
#include "import/visit_source.h"
#include "platform/env.h"
#include "text/box_titles.h"

namespace tovik {

struct ImportDate {
    int year = 0, month = 0, day = 0;
};

// The pause between two sessions an operator may ask for, in minutes: at most a day, as a session
// never crosses midnight anyway.
inline constexpr int kShortestSessionGap = 1;
inline constexpr int kLongestSessionGap = 24 * 60;

struct ImportRequest {
    Browser browser = Browser::Chromium;
    std::string profile;  // logical path
    std::string user;
    std::optional<ImportDate> since, until;  // both days included
    std::int64_t gapMinutes = 30;
    std::optional<std::string> excludeFile;  // logical path
    bool replace = false;
    // How long a running analysis of the user, or another import, is waited for.
    std::chrono::milliseconds lockWait{5000};
};

// "AAAA-MM-JJ" or "JJ/MM/AAAA", a date of the calendar; nullopt otherwise.
std::optional<ImportDate> parseImportDate(std::string_view text);

// Why a name cannot be the name of an imported user (French), or nullopt when it can: the rules
// of every user name, and no double quote or control character (Users.txt could not hold it).
std::optional<std::string> refusedImportName(std::string_view name);

// One user written by the import: its sessions are a run of the mapping's sessions.
struct ImportPart {
    std::string name;
    std::size_t firstSession = 0, sessionCount = 0;
};

// The name of the import's user at `index`: `name`, then `name_2`, `name_3`…
std::string partName(const std::string& name, std::size_t index);

struct PreparedImport {
    ImportRequest request;
    std::string database;  // what was read, as the source describes it
    std::size_t excludedDomainCount = 0;
    SelectionCounts counts;
    Mapping mapping;
    std::vector<ImportPart> parts;
};

// Reads the visits and maps them; nullopt after a message box that says why (unreadable
// history, exclusion file or name; a session longer than a trace can hold).
std::optional<PreparedImport> prepareImport(Env& env, VisitSource& source,
                                            const ImportRequest& request,
                                            const LocalTimeZone& zone);

// The users an import under `name` would replace: `name` and its later parts (`name_2`…) that
// are listed in Users.txt or have a trace in their folder, `name` first.
std::vector<std::string> importUsersOfName(Env& env, std::string_view usersFolder,
                                           const std::string& name);

// The users the import would replace: listed in Users.txt, or with a trace in their folder.
std::vector<std::string> existingImportUsers(Env& env, std::string_view usersFolder,
                                             const PreparedImport& prepared);

// Writes every file of every part, each whole (written aside, then renamed over its target),
// and adds the names to Users.txt. The paths written, in order; nullopt after a message box.
std::optional<std::vector<std::string>> writeImport(Env& env, std::string_view usersFolder,
                                                    const PreparedImport& prepared);

// The whole import for the command line: prepare, refuse to replace an existing user without
// `request.replace` (a message names it), write. The paths written, or nullopt.
std::optional<std::vector<std::string>> importHistory(Env& env, std::string_view usersFolder,
                                                      VisitSource& source,
                                                      const ImportRequest& request,
                                                      const LocalTimeZone& zone,
                                                      PreparedImport* preparedOut = nullptr);

// The report of an import for the operator (Windows-1252, lines ended by CR LF): what was read,
// kept and left out and why, the sessions and display times, the users written.
std::string importReportText(const PreparedImport& prepared);

// The largest number of lines of a trace, and of an event table, the analysis reads (16-bit
// counters).
inline constexpr std::size_t kMaxTraceLines = 32'767;

}  // namespace tovik
