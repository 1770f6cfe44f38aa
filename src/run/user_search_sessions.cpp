#include "run/user_search_sessions.h"

#include "event_table/event_table_reader.h"
#include "io/text_file.h"
#include "synthesis/build_search_sessions.h"
#include "text/text_reader.h"
#include "trace/trace_file.h"

namespace tovik {

std::optional<TraceLines> readTraceLines(const FileSystem& fs, const std::string& traceFile) {
    FsStatus status;
    auto reader = openTextReader(fs, traceFile, status);
    if (!reader) return std::nullopt;
    std::string line;
    for (int i = 0; i < 2; ++i)
        if (!reader->readLine(line)) return std::nullopt;
    TraceLines trace;
    TraceEvent event;
    // A trace that breaks down is analysed up to there: the events read before are all the
    // event table can name.
    while (!reader->atEnd() && readEvent(*reader, event) && !reader->failed())
        trace.add(std::move(event));
    return trace;
}

std::optional<std::vector<SearchSession>> readSearchSessions(const FileSystem& fs, const User& user,
                                                             const std::string& eventTableFile,
                                                             const QueryTermReader& reader) {
    EventTableReader table;
    std::vector<TableRow> rows;
    if (!table.load(fs, eventTableFile) || !readAllRows(rows, table)) return std::nullopt;
    const auto trace = readTraceLines(fs, user.traceFilePath());
    if (!trace) return std::nullopt;
    return buildSearchSessions(rows, *trace, reader);
}

}  // namespace tovik
