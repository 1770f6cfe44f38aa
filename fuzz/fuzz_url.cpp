// Any address against a small set of engine definitions: splitting, decoding, classifying.
#include <cstddef>
#include <cstdint>

#include "engines/analyse_engine_url.h"
#include "engines/decode_url_text.h"
#include "engines/get_link_type.h"
#include "engines/load_engines.h"
#include "engines/split_url.h"
#include "fuzz/memory_file_system.h"
#include "platform/silent_dialogs.h"

namespace {

using namespace tovik;

// Loads the engine definitions from memory once, on the first call, and returns the same object
// for every later input. Per-input work is then only the address analysis.
const EngineDefinitions& definitions() {
    static const EngineDefinitions engines = [] {
        fuzzing::MemoryFileSystem fs;
        fs.files["P\\Moteurs\\Moteur_f.txt"] =
            "[URL VALIDE]\tM\twww.m.fr\t/perso\r\n"
            "[APPEL SIMPLE]\tM\twww.m.fr\t/\r\n"
            "[APPEL AVANCE]\tM\twww.m.fr\t/avance.html\r\n"
            "[APPEL THEMATIQUE]\tM\twww.m.fr\t/rub/\r\n"
            "[APPEL INDIRECT]\tM\twww.m.fr\t/go?\t\t=\r\n"
            "[RECHERCHE SIMPLE]\tM\twww.m.fr\t/s\t\tq=\tstart=\r\n"
            "[RECHERCHE SIMPLE]\tM\twww.m.fr\t/n\t\t//LAST//\tstart=\r\n"
            "[RECHERCHE AVANCE]\tM\twww.m.fr\tadv=1\t\tq=\tstart=\r\n"
            "[RECHERCHE THEMATIQUE]\tM\twww.m.fr\trub=\tq=\trub=\tp=\r\n"
            "[AVANCE COMPLEXE]\tM\twww.m.fr\t/c?\tET\top1=\tET\tw1=\tp=\r\n";
        SilentDialogs dialogs;
        SystemClock clock;
        NullProgressView progress;
        Env env{dialogs, fs, clock, progress};
        EngineDefinitions m;
        // The file system, Env and its parts are locals of the lambda. Only the loaded
        // definitions, returned by value, outlive it.
        loadEngines(env, "P", m);
        return m;
    }();
    return engines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view address(reinterpret_cast<const char*>(data), size);
    // Static, so the last simple search persists across inputs. State left by one address can
    // change how later addresses are analysed.
    static LastSimpleSearch last;
    splitUrl(address);
    decodeUrlText(address);
    getLinkType(address);
    // Engine analysis runs only for addresses that isIgnoredUrl does not reject. Splitting,
    // decoding and link typing run on every input.
    if (!isIgnoredUrl(address)) analyseEngineUrl(definitions(), last, address);
    return 0;
}
