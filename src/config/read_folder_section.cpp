/*
 * Checks and resolves the folder of a MODE= and REPERTOIRE= pair. readFolderSection consumes the
 * two lines, drops one final backslash and passes the folder to resolveFolder. resolveFolder
 * rejects forbidden characters and inner double backslashes, then hands the folder to the absolute
 * or the relative resolver. An empty result means the folder is not valid.
 */
#include "config/read_folder_section.h"

#include "config/config_file.h"
#include "config/config_text.h"
#include "text/paths.h"
#include "text/text.h"

namespace tovik {

namespace {

constexpr std::string_view kDoubleBackslash = "\\\\";

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool holdsAnyOf(std::string_view s, std::string_view chars) {
    return s.find_first_of(chars) != std::string_view::npos;
}

// The host's absolute form, taken as written when it is a plain path.
bool isValidHostAbsolute(std::string_view f) {
    return !contains(f, "//") && !f.ends_with('/');
}

std::string resolveAbsolute(std::string_view f) {
    // A colon from the third character on, or any "..", rejects the folder.
    if (f.find(':', 2) != std::string_view::npos || contains(f, "..")) return {};
    if (f.starts_with(kDoubleBackslash)) {
        if (contains(f, "\\.") || contains(f, ".\\")) return {};
        return std::string(f);
    }
    if (f.starts_with('/')) return isValidHostAbsolute(f) ? std::string(f) : std::string();
    // Example: D:\Users is accepted as written.
    if (f.size() >= 2 && isAsciiLetter(f[0]) && f[1] == ':') return std::string(f);
    return {};
}

std::string resolveRelative(std::string_view f, std::string_view base) {
    if (contains(f, ":") || contains(f, kDoubleBackslash)) return {};
    if (!f.starts_with("..\\") && !f.starts_with('\\')) return {};
    if (f.starts_with('\\') && !(contains(f, "..") && contains(f, ".\\") && contains(f, "\\.")))
        return std::string(base) + std::string(f);

    // Each "..\" of the folder climbs one level of the base, as long as the base has one.
    std::string rest(f);
    std::string b(base);
    for (;;) {
        std::size_t up = rest.find("..\\");
        std::size_t separator = b.find_last_of("\\/");
        if (up == std::string::npos || separator == std::string::npos) break;
        rest.erase(0, up + 3);
        b.erase(separator);
    }
    if (contains(rest, "..\\")) return {};
    return joinPath(b, rest);
}

}  // namespace

std::string resolveFolder(std::string_view folder, std::string_view modeLine,
                          std::string_view relativeBasePath) {
    const std::string_view f = folder;
    // A double backslash is allowed only at the very start, as a network prefix.
    if (f.find(kDoubleBackslash, 1) != std::string_view::npos) return {};
    // "/" is a separator of the host's absolute form and allowed there only.
    const bool hostAbsolute = modeLine == kModeAbsolute && f.starts_with('/');
    if (holdsAnyOf(f, hostAbsolute ? "|*?<>\"" : "/|*?<>\"")) return {};
    if (f.ends_with('\\')) return {};
    if (modeLine == kModeAbsolute) return resolveAbsolute(f);
    if (modeLine == kModeRelative) return resolveRelative(f, relativeBasePath);
    return {};
}

std::string readFolderSection(Config& config, std::string_view& text) {
    if (!holdsLineEnd(text)) return {};
    const std::string mode(firstLine(text));
    // A wrong mode line returns before anything is consumed, and the caller's loop then drops that
    // line.
    if (mode != kModeAbsolute && mode != kModeRelative) return {};
    consumeLine(text);
    if (!holdsLineEnd(text) || !startsWith(firstLine(text), kFolderKey)) return {};
    std::string_view folder = firstLine(text).substr(kFolderKey.size());
    consumeLine(text);
    if (folder.ends_with('\\')) folder.remove_suffix(1);
    // This is reached only when both lines are present. An invalid folder makes the base empty for
    // the next RELATIVE section.
    config.relativeBasePath = resolveFolder(folder, mode, config.relativeBasePath);
    return config.relativeBasePath;
}

}  // namespace tovik
