// The user's trace as the search measures read it: every event by its line number, what the
// event table's rows name through their trace reference.
#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"
#include "synthesis/trace_lines.h"

namespace tovik {

// The events of the user's trace, up to where its reading breaks down; nullopt when it cannot
// be opened or its two header lines cannot be read.
std::optional<TraceLines> readTraceLines(const FileSystem& fs, const std::string& traceFile);

}  // namespace tovik
