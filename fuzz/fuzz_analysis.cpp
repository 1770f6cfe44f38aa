// Any bytes after the first as a whole trace through the useful-events pass and the event table,
// with the shipped engine definitions absent: the pass, the table's rows and the numbering are
// reached. The first byte is skipped: the seeds of fuzz/corpus begin with one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/extract_useful_events.h"
#include "analysis/write_event_table.h"
#include "fuzz/memory_file_system.h"
#include "platform/env.h"
#include "platform/run_progress.h"
#include "platform/silent_dialogs.h"
#include "trace/history.h"

namespace {

using namespace tovik;

struct World {
    fuzzing::MemoryFileSystem fs;
    SilentDialogs dialogs;
    SystemClock clock;
    NullProgressView progress;
    Env env{dialogs, fs, clock, progress};
    RunProgress runProgress{progress};
    AdFilter adFilter{{"pub"}, {"regie"}};
    EngineDefinitions engines;
    LastSimpleSearch lastSimpleSearch;
    std::string usersFolder = "P";
    AnalysisContext context{env, runProgress, adFilter, engines, lastSimpleSearch, usersFolder};
};

// Every session of the trace is chosen: the opening lines that the bytes hold.
std::vector<std::string> allSessions(std::string_view bytes) {
    std::vector<std::string> sessions;
    for (std::size_t at = bytes.find("\"OSess\""); at != std::string_view::npos;
         at = bytes.find("\"OSess\"", at + 1)) {
        std::size_t start = bytes.rfind('\n', at);
        start = start == std::string_view::npos ? 0 : start + 1;
        std::string_view line = bytes.substr(start, at - start);
        // "date","time",1, → date time
        if (line.size() >= 25 && line[0] == '"')
            sessions.push_back(std::string(line.substr(1, 10)) + " " +
                               std::string(line.substr(14, 8)));
    }
    if (sessions.empty()) sessions.emplace_back("12/03/2002 10:00:00");
    return sessions;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World w;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    History history;
    w.fs.files["P\\u\\u.csv"] = bytes;
    const UsefulEvents useful = extractUsefulEvents(w.context, allSessions(bytes), "P\\u\\u.csv");
    EventTableOutcome table =
        writeEventTable(w.context, history, useful, "P\\u\\at\\u_event.csv", "P\\u");
    static_cast<void>(table);
    return 0;
}
