// Saving the users folder in the [SAVE_PATH_USERS] section of tovik.ini.
#pragma once

#include <string>
#include <string_view>

#include "config/config.h"
#include "platform/env.h"

namespace tovik {

// The bytes of tovik.ini with the [SAVE_PATH_USERS] section set to `folder`. Every line is trimmed
// and ended by CR LF. Right after the header come "MODE=ABSOLUTE" and "REPERTOIRE=" & folder; the
// old lines of the section stay as comments ("' " & line), except those that repeat the new
// setting (without regard to case). Blank lines stay. Any line between square brackets ends the
// section, so another program's sections are copied untouched. A file without the section, or
// ending right after its header, is copied as it is (apart from the trimming).
std::string rewriteSavePathUsers(std::string_view configBytes, std::string_view folder);

// Rewrites tovik.ini with config.savePathUsers: the new text goes to tovik.ini_new, which then
// replaces tovik.ini in one rename, so that there is never a moment without a tovik.ini.
// False when the file could not be read, written or replaced; tovik.ini is then unchanged and no
// tovik.ini_new is left behind.
[[nodiscard]] bool saveFolderInConfig(Env& env, const Config& config);

}  // namespace tovik
