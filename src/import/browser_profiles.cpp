#include "import/browser_profiles.h"

#include <cstdlib>

#include "import/sqlite_visit_source.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

namespace {

struct ChromiumFamily {
    const char* name;
    const char* linuxFolder;    // below the home folder
    const char* windowsFolder;  // below the local application data folder
};

constexpr ChromiumFamily kChromiumFamily[] = {
    {"Chromium", ".config/chromium", "Chromium\\User Data"},
    {"Chrome", ".config/google-chrome", "Google\\Chrome\\User Data"},
    {"Edge", ".config/microsoft-edge", "Microsoft\\Edge\\User Data"},
    {"Brave", ".config/BraveSoftware/Brave-Browser", "BraveSoftware\\Brave-Browser\\User Data"},
    {"Vivaldi", ".config/vivaldi", "Vivaldi\\User Data"},
};

// The folder below a root, joined with backslashes like every logical path.
std::string underRoot(const std::string& root, std::string_view relative) {
    std::string path;
    for (char c : relative) path += c == '/' ? '\\' : c;
    return joinPath(root, path);
}

void chromiumProfiles(const FileSystem& fs, const std::string& base, const std::string& name,
                      std::vector<BrowserProfile>& found) {
    std::vector<std::string> folders{"Default"};
    for (int n = 1; n <= 9; ++n) folders.push_back("Profile " + std::to_string(n));
    for (const std::string& folder : folders) {
        const std::string path = joinPath(base, folder);
        if (!fs.fileExists(joinPath(path, historyFileName(Browser::Chromium)))) continue;
        std::string label = name;
        label += " (";
        label += folder;
        label += ")";
        found.push_back({Browser::Chromium, label, path});
    }
}

// The profiles that profiles.ini names, relative to its folder or absolute.
void firefoxProfiles(const FileSystem& fs, const std::string& base,
                     std::vector<BrowserProfile>& found) {
    std::string ini;
    if (!fs.readAll(joinPath(base, "profiles.ini"), ini).ok()) return;
    bool relative = true;
    std::string path;
    const auto flush = [&] {
        if (path.empty()) return;
        const std::string folder = relative ? joinPath(base, path) : path;
        if (fs.fileExists(joinPath(folder, historyFileName(Browser::Firefox))))
            found.push_back({Browser::Firefox, "Firefox (" + namePart(path) + ")", folder});
        path.clear();
        relative = true;
    };
    std::size_t start = 0;
    while (start < ini.size()) {
        std::size_t end = ini.find('\n', start);
        if (end == std::string::npos) end = ini.size();
        std::string line = ini.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with("["))
            flush();
        else if (line.starts_with("Path="))
            path = line.substr(5);
        else if (line.starts_with("IsRelative="))
            relative = line != "IsRelative=0";
    }
    flush();
}

std::string logicalEnv(const char* name) {
    const char* value = std::getenv(name);
    std::string logical;
    if (value == nullptr || !fromUtf8(value, logical)) return {};
    return logical;
}

}  // namespace

ProfileRoots hostProfileRoots() {
    return {logicalEnv("HOME"), logicalEnv("LOCALAPPDATA"), logicalEnv("APPDATA")};
}

std::vector<BrowserProfile> findBrowserProfiles(const FileSystem& fs, const ProfileRoots& roots) {
    std::vector<BrowserProfile> found;
    for (const ChromiumFamily& browser : kChromiumFamily) {
        if (!roots.home.empty())
            chromiumProfiles(fs, underRoot(roots.home, browser.linuxFolder), browser.name, found);
        if (!roots.localAppData.empty())
            chromiumProfiles(fs, underRoot(roots.localAppData, browser.windowsFolder), browser.name,
                             found);
    }
    if (!roots.appData.empty()) {
        const std::string opera = underRoot(roots.appData, "Opera Software\\Opera Stable");
        if (fs.fileExists(joinPath(opera, historyFileName(Browser::Chromium))))
            found.push_back({Browser::Chromium, "Opera", opera});
        firefoxProfiles(fs, underRoot(roots.appData, "Mozilla\\Firefox"), found);
    }
    if (!roots.home.empty()) firefoxProfiles(fs, underRoot(roots.home, ".mozilla/firefox"), found);
    return found;
}

}  // namespace tovik
