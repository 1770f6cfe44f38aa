// Any bytes as one of the files of a user's folder or of the program's folder that the panel and
// the folder change read: a saved page copy (its title), analyses.txt, the trace as the session
// list and as the header check, and tovik.ini as the folder change rewrites it. The first byte
// picks the file; the rest is its content.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/fill_page_titles.h"
#include "config/save_folder_in_config.h"
#include "fuzz/memory_file_system.h"
#include "platform/env.h"
#include "platform/silent_dialogs.h"
#include "trace/analyses_report.h"
#include "trace/read_sessions.h"
#include "trace/user.h"

namespace {

using namespace tovik;

struct World {
    fuzzing::MemoryFileSystem fs;
    SilentDialogs dialogs;
    SystemClock clock;
    NullProgressView progress;
    Env env{dialogs, fs, clock, progress};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World w;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 5) {
        case 0:
            w.fs.files["P\\u\\html\\page.htm"] = bytes;
            static_cast<void>(readPageTitle(w.fs, "P\\u\\html\\page.htm"));
            break;
        case 1:
            w.fs.files["P\\analyses.txt"] = bytes;
            static_cast<void>(readAnalysesReport(w.fs, "P"));
            break;
        case 2: {
            User user = makeUser("P", "u");
            w.fs.files[user.traceFilePath()] = bytes;
            std::vector<std::string> lines;
            if (readSessions(w.env, user, lines)) static_cast<void>(cutAtLineBreaks(lines));
            break;
        }
        case 3: {
            User user = makeUser("P", "u");
            w.fs.files[user.traceFilePath()] = bytes;
            static_cast<void>(user.isTraceCompatible(w.env));
            break;
        }
        case 4: {
            // The folder to save is the first line; the rest is tovik.ini.
            std::string_view text = bytes;
            std::size_t end = text.find('\n');
            std::string folder(text.substr(0, end == std::string_view::npos ? 0 : end));
            static_cast<void>(rewriteSavePathUsers(
                end == std::string_view::npos ? text : text.substr(end + 1), folder));
            break;
        }
    }
    return 0;
}
