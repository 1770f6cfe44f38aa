#include "engines/load_engines.h"

#include <algorithm>
#include <vector>

#include "engines/engine_line.h"
#include "text/paths.h"
#include "text/text.h"

namespace tovik {

namespace {

constexpr std::string_view kEnginesFolder = "Moteurs";
constexpr std::string_view kFilePrefix = "Moteur_";

bool isDefinitionFile(std::string_view name) {
    return name.size() >= kFilePrefix.size() &&
           equalsNoCase(name.substr(0, kFilePrefix.size()), kFilePrefix);
}

}  // namespace

void readEngineFile(const FileSystem& fs, std::string_view path, EngineDefinitions& engines) {
    // The whole file is read first, so that a file that fails half-way adds nothing.
    std::string bytes;
    if (!fs.readAll(path, bytes).ok()) return;

    std::string_view text = bytes;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A bare tag, without any column, describes nothing: an empty server name would
        // otherwise match every address that has none.
        if (line.find('\t') == std::string_view::npos) continue;
        addEngineLine(splitEngineLine(line), engines);
    }
}

void loadEngines(Env& env, const std::string& programDir, EngineDefinitions& engines) {
    engines = EngineDefinitions{};
    engines.folderPath = joinPath(programDir, kEnginesFolder);

    std::vector<std::string> names;
    if (!env.fs.listFiles(engines.folderPath, names).ok()) return;
    // Lines that match the same address are decided by load order: a fixed order of files keeps
    // the results the same on every host.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        if (isDefinitionFile(name))
            readEngineFile(env.fs, joinPath(engines.folderPath, name), engines);
}

}  // namespace tovik
