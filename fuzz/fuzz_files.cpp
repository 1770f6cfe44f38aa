// Any bytes as one of the files the program reads by path: the history, Users.txt, tovik.ini
// (with ReadConfig whole), pub.txt, an engine definition file and the event table. The first byte
// picks the file; the rest is its content.
#include <cstddef>
#include <cstdint>

#include "config/pub_file.h"
#include "config/read_config.h"
#include "engines/load_moteurs.h"
#include "event_table/lire_evts_seance.h"
#include "fuzz/memory_file_system.h"
#include "platform/env.h"
#include "platform/silent_dialogs.h"
#include "trace/histo.h"
#include "trace/users.h"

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
    switch (data[0] % 6) {
        case 0: {
            w.fs.files["P\\u\\u_Histo.csv"] = bytes;
            Histo histo;
            histo.ReadFromFile(w.env, "P\\u\\u_Histo.csv");
            for (int i = 1; i <= histo.Count(); ++i) histo.Item(i);
            break;
        }
        case 1: {
            w.fs.files["P\\Users.txt"] = bytes;
            Users users;
            users.ReadUsers(w.env, "P");
            break;
        }
        case 2: {
            w.fs.files["P\\tovik.ini"] = bytes;
            Config config;
            config.ProgramDir = "P";
            ReadConfig(w.env, config);
            break;
        }
        case 3: {
            w.fs.files["P\\pub.txt"] = bytes;
            PubFilter pub;
            LoadPubFile(w.env, "P", pub);
            IsPubType1(pub, bytes);
            IsPubType2(pub, bytes);
            break;
        }
        case 4: {
            w.fs.files["P\\Moteurs\\Moteur_x.txt"] = bytes;
            Moteurs moteurs;
            LoadMoteurs(w.env, "P", moteurs);
            break;
        }
        case 5: {
            w.fs.files["P\\u_event.csv"] = bytes;
            TableEvenements table;
            if (table.charger(w.fs, "P\\u_event.csv")) {
                std::vector<evtAnalyseGlobale> rows;
                lire_evts_seance(rows, "session du 12/03/2002 10:15:30", table);
                if (table.nombreChamps() > 1)
                    lire_evts_seance(rows, std::string(table.champ(1)), table);
            }
            break;
        }
    }
    return 0;
}
