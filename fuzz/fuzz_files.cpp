// Any bytes as one of the files the program reads by path: the history, Users.txt, tovik.ini
// (with readConfig whole), pub.txt, an engine definition file and the event table. The first byte
// picks the file; the rest is its content.
#include <cstddef>
#include <cstdint>

#include "config/load_ad_filter.h"
#include "config/read_config.h"
#include "engines/load_engines.h"
#include "event_table/event_table_reader.h"
#include "fuzz/memory_file_system.h"
#include "platform/env.h"
#include "platform/silent_dialogs.h"
#include "trace/history.h"
#include "trace/users.h"

namespace {

using namespace tovik;

// Env is declared last because members are built in declaration order, and it binds to the four
// before it. Every reader that takes an Env then opens the in-memory bytes by path.
struct World {
    fuzzing::MemoryFileSystem fs;
    SilentDialogs dialogs;
    SystemClock clock;
    NullProgressView progress;
    Env env{dialogs, fs, clock, progress};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte, so it returns before data[0] could be read.
    if (size == 0) return 0;
    World w;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Every byte value maps to one of the six cases. For example, a first byte of 7 gives 7 % 6 =
    // 1, which selects Users.txt.
    switch (data[0] % 6) {
        case 0: {
            w.fs.files["P\\u\\u_Histo.csv"] = bytes;
            History history;
            history.readFromFile(w.env, "P\\u\\u_Histo.csv");
            // Each record from 1 to count is fetched, so the 1-based access path runs over
            // everything that was read.
            for (int i = 1; i <= history.count(); ++i) history.item(i);
            break;
        }
        case 1: {
            w.fs.files["P\\Users.txt"] = bytes;
            Users users;
            users.readUsers(w.env, "P");
            break;
        }
        case 2: {
            w.fs.files["P\\tovik.ini"] = bytes;
            Config config;
            // Only the program folder is set; readConfig is left to find tovik.ini under it.
            config.programDir = "P";
            static_cast<void>(readConfig(w.env, config));  // the fuzzer looks for crashes only
            break;
        }
        case 3: {
            w.fs.files["P\\pub.txt"] = bytes;
            AdFilter adFilter;
            loadAdFilter(w.env, "P", adFilter);
            // The content itself is checked against the filter that was just loaded from it, with
            // both ad checks.
            isAdType1(adFilter, bytes);
            isAdType2(adFilter, bytes);
            break;
        }
        case 4: {
            // loadEngines receives only the program folder, not this file name.
            w.fs.files["P\\Moteurs\\Moteur_x.txt"] = bytes;
            EngineDefinitions engines;
            loadEngines(w.env, "P", engines);
            break;
        }
        case 5: {
            w.fs.files["P\\u_event.csv"] = bytes;
            EventTableReader table;
            // Rows are read only when the table loads. The first call uses a fixed session header.
            // The second call, made when there is a second field, uses that field's own text as
            // the session key, so the key can come from the content.
            if (table.load(w.fs, "P\\u_event.csv")) {
                std::vector<TableRow> rows;
                static_cast<void>(readSessionRows(rows, "session du 12/03/2002 10:15:30", table));
                if (table.fieldCount() > 1)
                    static_cast<void>(readSessionRows(rows, std::string(table.fieldAt(1)), table));
            }
            break;
        }
    }
    return 0;
}
