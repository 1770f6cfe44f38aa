#include "cli/host_folders.h"

#include <filesystem>

namespace tovik {

namespace {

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

}  // namespace tovik
