#include "config/default_config.h"

#include "config/config_file.h"
#include "text/text.h"

namespace tovik {

std::string DefaultConfigText(const Config& config) {
    const std::string lines[] = {
        std::string("'TOVIK - fichier de configuration par défaut"_cp),
        "",
        "[SAVE_PATH_USERS]",
        std::string(kModeAbsolute),
        std::string(kRepertoireKey) + config.SavePathUsers,
        "",
        "[STARTING_URL]",
        "URL=" + config.StartingUrl,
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
        std::string(kRepertoireKey) + config.PubPath,
        "",
        "[TRACE_MODE]",
        "MODE=" + config.TraceMode,
        "' MODE=Complet",
        std::string("' MODE=Intermédiaire"_cp),
        "' MODE=Minimum",
    };
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += kCrLf;
    }
    return text;
}

bool WriteDefaultConfig(FileSystem& fs, const Config& config) {
    return fs.writeAll(ConfigFilePath(config), DefaultConfigText(config)).ok();
}

}  // namespace tovik
