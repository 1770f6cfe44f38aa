// The browser profiles found in their usual places, offered first by the import dialogs.
#pragma once

#include <string>
#include <vector>

#include "import/browser_schemas.h"
#include "platform/file_system.h"

namespace tovik {

struct BrowserProfile {
    Browser browser = Browser::Chromium;
    std::string label;  // "Chrome (Default)", "Firefox (xxxx.default-release)"
    std::string path;   // the profile folder, a logical path
};

// Where the browsers of this user keep their profiles: the home folder (Linux), the local and
// roaming application data folders (Windows). Logical paths; an empty one is not looked into.
struct ProfileRoots {
    std::string home, localAppData, appData;
};

// The roots of the host's current user (HOME; LOCALAPPDATA and APPDATA on Windows).
ProfileRoots hostProfileRoots();

// Every profile folder that holds its browser's history, Chromium-family browsers first.
std::vector<BrowserProfile> findBrowserProfiles(const FileSystem& fs, const ProfileRoots& roots);

}  // namespace tovik
