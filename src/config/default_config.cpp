/*
 * Builds the default tovik.ini text from the current configuration values, and writes it to the
 * program's folder.
 */
#include "config/default_config.h"

#include "config/config_file.h"
#include "text/text.h"

namespace tovik {

std::string defaultConfigText(const Config& config) {
    // The reader drops lines that start with an apostrophe, because their keys, such as "' CODE=",
    // are not among its value keys. So the default [PASSWORD] has no code, and access is allowed.
    const std::string lines[] = {
        std::string("'TOVIK - fichier de configuration par défaut"_cp),
        "",
        "[SAVE_PATH_USERS]",
        std::string(kModeAbsolute),
        std::string(kFolderKey) + config.savePathUsers,
        "",
        "[STARTING_URL]",
        "URL=" + config.startingUrl,
        "",
        "[MODELE]",
        std::string(kDefaultModelLine),
        "",
        "[PASSWORD]",
        "' CODE=",
        "",
        "[ACCES_GESTION]",
        "CODE=",
        "",
        "[PUB_PATH]",
        std::string(kFolderKey) + config.adFilterFolder,
        "",
        "[TRACE_MODE]",
        "MODE=" + config.traceMode,
        "' MODE=Complet",
        std::string("' MODE=Intermédiaire"_cp),
        "' MODE=Minimum",
    };
    std::string text;
    // Every line gets its CR LF, the last one included, so the text ends with a line end.
    for (const auto& line : lines) {
        text += line;
        text += kCrLf;
    }
    return text;
}

bool writeDefaultConfig(FileSystem& fs, const Config& config) {
    return fs.writeAll(configFilePath(config), defaultConfigText(config)).ok();
}

}  // namespace tovik
