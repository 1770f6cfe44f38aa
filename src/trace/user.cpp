#include "trace/user.h"

#include "io/text_file.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text_reader.h"

namespace tovik {

void User::setSavePath(std::string_view savePath) {
    savePath_ = savePath;
    traceFilePath_ = joinPath(savePath_, name_ + ".csv");
    historyFilePath_ = joinPath(savePath_, name_ + "_Histo.csv");
}

bool User::isTraceCompatible(Env& env) const {
    std::string version, owner;
    if (auto file = openTextReader(env.fs, traceFilePath_).file) {
        if (file->readLine(version)) file->readLine(owner);
    }
    if ((version == "version 4.3" || version == "version 4.2") && owner == name_) return true;
    std::string text = "Le fichier des ";
    text += "TRACES";
    text += " correspond\r\n";
    text += "à une version précédente.\r\n\r\nIl doit être mis à jour."_cp;
    env.dialogs.message(text, Icon::Warning);
    return false;
}

User makeUser(std::string_view savePathUsers, std::string_view name) {
    User user;
    user.setName(name);
    user.setSavePath(joinPath(savePathUsers, name));
    return user;
}

namespace {

bool equalsAsciiNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 32) : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// CON, PRN, AUX, NUL, COM1-9, LPT1-9, with any extension and blanks before it: Windows opens the
// device, not a folder of that name.
bool isWindowsDeviceName(std::string_view name) {
    std::string_view base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    for (std::string_view device : {"CON", "PRN", "AUX", "NUL"})
        if (equalsAsciiNoCase(base, device)) return true;
    return base.size() == 4 && base[3] >= '1' && base[3] <= '9' &&
           (equalsAsciiNoCase(base.substr(0, 3), "COM") ||
            equalsAsciiNoCase(base.substr(0, 3), "LPT"));
}

}  // namespace

bool isUserNameRefused(std::string_view name) {
    if (name == "." || name == ".." || name.find_first_of("\\/:") != std::string_view::npos)
        return true;
    // Windows drops a final dot or blank ("..." is the users folder itself, "dupont." is
    // "dupont"), and cannot hold a folder named after a device.
    if (!name.empty() && (name.back() == '.' || name.back() == ' ')) return true;
    return isWindowsDeviceName(name);
}

}  // namespace tovik
