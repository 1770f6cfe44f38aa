#include "run/user_search_sessions.h"

#include "io/text_file.h"
#include "text/text_reader.h"
#include "trace/trace_file.h"

namespace tovik {

std::optional<TraceLines> readTraceLines(const FileSystem& fs, const std::string& traceFile) {
    auto reader = openTextReader(fs, traceFile).file;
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

}  // namespace tovik
