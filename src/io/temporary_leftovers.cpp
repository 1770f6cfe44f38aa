#include "io/temporary_leftovers.h"

#include <optional>

#include "io/replacing_file.h"
#include "text/paths.h"

namespace tovik {

namespace {

// The target name that `name` would be a temporary file of: a temporary name is the target's,
// a dot, a token without dots and ".tmp".
std::optional<std::string_view> targetOfTemporary(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    if (!name.ends_with(kEnd)) return std::nullopt;
    const std::size_t dot = name.substr(0, name.size() - kEnd.size()).rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view target = name.substr(0, dot);
    if (!isTemporaryNameOf(name, target)) return std::nullopt;
    return target;
}

}  // namespace

TemporaryLeftovers::ByTarget& TemporaryLeftovers::listed(const std::string& folder) {
    auto [found, added] = folders_.try_emplace(folder);
    if (!added) return found->second;
    std::vector<std::string> names;
    if (fs_.listFiles(folder, names).ok())
        for (std::string& name : names)
            if (auto target = targetOfTemporary(name))
                found->second[std::string(*target)].push_back(std::move(name));
    return found->second;
}

void TemporaryLeftovers::removeFor(std::string_view target) {
    const std::string folder = folderPart(target);
    ByTarget& byTarget = listed(folder);
    auto found = byTarget.find(namePart(target));
    if (found == byTarget.end()) return;
    std::erase_if(found->second, [&](const std::string& name) {
        return fs_.removeFile(joinPath(folder, name)).ok();
    });
}

void TemporaryLeftovers::note(std::string_view temporary) {
    const std::string name = namePart(temporary);
    auto target = targetOfTemporary(name);
    if (!target) return;
    listed(folderPart(temporary))[std::string(*target)].push_back(name);
}

}  // namespace tovik
