// The research sessions of one user, from the user's event table and trace as files: what the
// class overview and the export for statistics measure. Reading stays here; everything measured
// is the synthesis's, over rows and trace events held in memory.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/env.h"
#include "synthesis/query_terms.h"
#include "synthesis/search_session.h"
#include "synthesis/trace_lines.h"
#include "trace/user.h"

namespace tovik {

// The events of the user's trace, up to where its reading breaks down; nullopt when it cannot
// be opened or its two header lines cannot be read.
std::optional<TraceLines> readTraceLines(const FileSystem& fs, const std::string& traceFile);

// Every session of the event table at `eventTableFile`, made from `user`'s trace; nullopt when
// the table cannot be read whole or the trace cannot be opened.
std::optional<std::vector<SearchSession>> readSearchSessions(const FileSystem& fs, const User& user,
                                                             const std::string& eventTableFile,
                                                             const QueryTermReader& reader);

}  // namespace tovik
