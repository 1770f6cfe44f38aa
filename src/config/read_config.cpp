#include "config/read_config.h"

#include <string>
#include <string_view>

#include "config/access_code.h"
#include "config/config_text.h"
#include "config/default_config.h"
#include "config/folder_section.h"
#include "config/users_folder.h"
#include "text/paths.h"
#include "text/text.h"

namespace tovik {

namespace {

// When the first line begins with `key`, consumes it and gives the rest of it.
bool takeValue(std::string_view& text, std::string_view key, std::string& value) {
    if (!holdsLineEnd(text) || !startsWith(firstLine(text), key)) return false;
    value.assign(firstLine(text).substr(key.size()));
    consumeLine(text);
    return true;
}

void readAccesGestion(Config& config, std::string_view& text) {
    std::string code;
    if (takeValue(text, "CODE=", code)) config.AccesGestionCode = toUpper(trimSpaces(code));
}

// [SAVEPAGE] and [RELOADPAGE] consume their next line whatever it is, even a header.
bool readFlag(std::string_view& text) {
    if (!holdsLineEnd(text)) return true;
    bool value = !startsWith(firstLine(text), "VALUE=FALSE");
    consumeLine(text);
    return value;
}

void readSavePathUsers(Env& env, Config& config, std::string_view& text) {
    std::string folder = ReadFolderSection(config, text);
    if (!folder.empty()) config.SavePathUsers = folder;
    // The folder in force is created even when the section's folder was not valid.
    const std::string usersFolder = config.SavePathUsers;
    CreateUsersFolder(env, config, usersFolder);
}

void readPubPath(Config& config, std::string_view& text) {
    std::string folder = ReadFolderSection(config, text);
    if (!folder.empty()) config.PubPath = folder;
}

}  // namespace

void SetConfigDefaults(Config& config) {
    config.SavePathUsers = joinPath(config.ProgramDir, "Users");
    config.PubPath = config.ProgramDir;
    config.RelativeBasePath = config.ProgramDir;
    config.StartingUrl.clear();
    config.TraceMode = kDefaultTraceMode;
    config.SavePage = true;
    config.ReloadPage = true;
    config.AccesGestionCode.clear();
}

bool ReadConfig(Env& env, Config& config) {
    SetConfigDefaults(config);
    const std::string configText = ReadConfigText(env, config);
    std::string_view text = configText;
    bool accessAllowed = false;
    while (!text.empty()) {
        const std::string line(trimSpaces(firstLine(text)));
        consumeLine(text);
        if (line == "[PASSWORD]")
            accessAllowed = CheckAccessCode(env.dialogs, text);
        else if (line == "[ACCES_GESTION]")
            readAccesGestion(config, text);
        else if (line == "[SAVEPAGE]")
            config.SavePage = readFlag(text);
        else if (line == "[RELOADPAGE]")
            config.ReloadPage = readFlag(text);
        else if (line == "[SAVE_PATH_USERS]")
            readSavePathUsers(env, config, text);
        else if (line == "[PUB_PATH]")
            readPubPath(config, text);
        else if (line == "[STARTING_URL]")
            takeValue(text, "URL=", config.StartingUrl);
        else if (line == "[TRACE_MODE]")
            takeValue(text, "MODE=", config.TraceMode);
    }
    return accessAllowed;
}

}  // namespace tovik
