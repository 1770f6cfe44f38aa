#include "cli/host_folders.h"

#include <cstdlib>
#include <filesystem>

namespace tovik {

namespace {

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::string utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

}  // namespace

std::string executableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return utf8(std::filesystem::current_path(ec));
    return utf8(exe.parent_path());
}

CliHost cliHost() {
    std::error_code ec;
    return CliHost{utf8(std::filesystem::current_path(ec)), '/', {}};
}

ProgramFolderChoice hostProgramFolder(FileSystem& fs, const std::string& executableFolder,
                                      const std::optional<std::string>& programDirOption) {
    return chooseProgramFolder(fs, {executableFolder, programDirOption,
                                    environmentValue("XDG_DATA_HOME"), environmentValue("HOME")});
}

}  // namespace tovik
