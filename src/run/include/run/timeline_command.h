// The timeline of one session, behind "Chronologie de la session" and `tovik-at-cli timeline`,
// made by the pipeline: the session's rows come from the user's event table when it holds the
// session, otherwise from an analysis of that session kept in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "run/program.h"
#include "timeline/session_timeline.h"

namespace tovik {

// <user folder>\at\<user>_chrono_yymmdd_hhmmss.svg; nullopt when the session line is not in the
// expected form (as for the per-session synthesis file).
std::optional<std::string> defaultTimelineFile(const Program& program, std::string_view user,
                                               std::string_view sessionLine);

// The timeline of the session; nullopt after a message box that says why (refused user name,
// linked folder, session not in the trace, analysis that failed). The user's files and the
// report stay as they are. A `pictureFile` gets the SVG picture, written whole within the
// pipeline's held folders.
std::optional<SessionTimeline> loadSessionTimeline(Program& program, std::string_view user,
                                                   std::string_view sessionLine,
                                                   const std::string& pictureFile = {});

// Writes the SVG picture of the timeline, whole (a temporary file renamed over the target); false
// after a message box when it cannot be written.
[[nodiscard]] bool saveTimelineSvg(Env& env, const std::string& path,
                                   const SessionTimeline& timeline);

}  // namespace tovik
