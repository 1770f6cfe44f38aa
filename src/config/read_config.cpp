/*
 * Builds the configuration: defaults first, then the configuration text walked line by line. Each
 * trimmed line that is a known header hands the rest of the text to its section reader, which
 * consumes its own value lines from the front; any other line is dropped. Section readers run in
 * file order, so the users folder may be created before or after the access code is asked, as the
 * file orders them.
 */
#include "config/read_config.h"

#include <string>
#include <string_view>

#include "config/check_access_code.h"
#include "config/config_text.h"
#include "config/create_users_folder.h"
#include "config/default_config.h"
#include "config/read_folder_section.h"
#include "text/paths.h"
#include "text/text.h"

namespace tovik {

namespace {

// When the first line begins with `key`, consumes it and gives the rest of it.
bool takeValue(std::string_view& text, std::string_view key, std::string& value) {
    // Nothing is consumed when the line is missing or has another key, so readConfig's loop sees
    // that line next.
    if (!holdsLineEnd(text) || !startsWith(firstLine(text), key)) return false;
    value.assign(firstLine(text).substr(key.size()));
    consumeLine(text);
    return true;
}

void readManagementCode(Config& config, std::string_view& text) {
    std::string code;
    if (takeValue(text, "CODE=", code)) config.managementCode = toUpper(trimSpaces(code));
}

// [SAVEPAGE] and [RELOADPAGE] consume their next line whatever it is, even a header.
bool readFlag(std::string_view& text) {
    // At the end of the text, the flag is set to true.
    if (!holdsLineEnd(text)) return true;
    // Any line that does not begin with VALUE=FALSE gives true.
    bool value = !startsWith(firstLine(text), "VALUE=FALSE");
    consumeLine(text);
    return value;
}

void readSavePathUsers(Env& env, Config& config, std::string_view& text) {
    std::string folder = readFolderSection(config, text);
    if (!folder.empty()) config.savePathUsers = folder;
    // The folder in force is created even when the section's folder was not valid.
    const std::string usersFolder = config.savePathUsers;
    createUsersFolder(env, config, usersFolder);
}

void readAdFilterFolder(Config& config, std::string_view& text) {
    std::string folder = readFolderSection(config, text);
    if (!folder.empty()) config.adFilterFolder = folder;
}

}  // namespace

void setConfigDefaults(Config& config) {
    config.savePathUsers = joinPath(config.programDir, "Users");
    config.adFilterFolder = config.programDir;
    // The program's folder is the base of the first RELATIVE folder. Each folder section that
    // reaches resolution then replaces it.
    config.relativeBasePath = config.programDir;
    config.startingUrl.clear();
    config.traceMode = kDefaultTraceMode;
    config.savePage = true;
    config.reloadPage = true;
    config.managementCode.clear();
    config.hasPasswordSection = false;
}

bool readConfig(Env& env, Config& config) {
    setConfigDefaults(config);
    const std::string configText = readConfigText(env, config);
    std::string_view text = configText;
    bool accessAllowed = false;
    // The text ends with CR LF and each turn consumes a line, so the loop ends.
    while (!text.empty()) {
        const std::string line(trimSpaces(firstLine(text)));
        consumeLine(text);
        if (line == "[PASSWORD]") {
            config.hasPasswordSection = true;
            // Each [PASSWORD] decides anew. Without any, accessAllowed stays false.
            accessAllowed = checkAccessCode(env.dialogs, text);
        } else if (line == "[ACCES_GESTION]")
            readManagementCode(config, text);
        else if (line == "[SAVEPAGE]")
            config.savePage = readFlag(text);
        else if (line == "[RELOADPAGE]")
            config.reloadPage = readFlag(text);
        else if (line == "[SAVE_PATH_USERS]")
            readSavePathUsers(env, config, text);
        else if (line == "[PUB_PATH]")
            readAdFilterFolder(config, text);
        else if (line == "[STARTING_URL]")
            takeValue(text, "URL=", config.startingUrl);
        else if (line == "[TRACE_MODE]")
            takeValue(text, "MODE=", config.traceMode);
    }
    return accessAllowed;
}

}  // namespace tovik
