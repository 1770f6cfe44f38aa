#include "support/fixtures.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <random>

namespace tovik::testing {

namespace fs = std::filesystem;

namespace {

std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The texts of the tests are UTF-8 whatever the host's code page (on Windows a plain string
// would be read in the ANSI code page).
fs::path pathOf(std::string_view text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

}  // namespace

TempDir::TempDir() {
    // A random name, made with create_directory, which fails when the name is taken: no other
    // test, process or planted link gets the folder.
    std::random_device random;
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];
        std::snprintf(name, sizeof name, "tovik-test-%08x", static_cast<unsigned>(random()));
        std::error_code ec;
        if (fs::create_directory(base / name, ec)) {
            path_ = utf8(base / name);
            return;
        }
    }
    throw std::runtime_error("no temporary folder could be made");
}

std::string TempDir::hostPath(std::string_view relative) const {
    std::string path = path_ + kHostSeparator + std::string(relative);
    for (char& c : path)
        if (c == '/' || c == '\\') c = kHostSeparator;
    return path;
}

TempDir::~TempDir() {
    std::error_code ec;
    // Restore write bits that a test may have taken away, so that removal succeeds.
    for (auto it = fs::recursive_directory_iterator(pathOf(path_), ec); !ec && it != fs::end(it);
         it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::permissions(pathOf(path_), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(pathOf(path_), ec);
}

void TempDir::write(std::string_view relative, std::string_view bytes) const {
    fs::path p = pathOf(path_) / pathOf(relative);
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempDir::read(std::string_view relative) const {
    std::ifstream in(pathOf(path_) / pathOf(relative), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool TempDir::exists(std::string_view relative) const {
    return fs::exists(pathOf(path_) / pathOf(relative));
}

void TempDir::makeFolder(std::string_view relative) const {
    fs::create_directories(pathOf(path_) / pathOf(relative));
}

std::vector<std::string> TempDir::names(std::string_view relative) const {
    std::vector<std::string> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(pathOf(path_) / pathOf(relative), ec))
        found.push_back(utf8(entry.path().filename()));
    std::sort(found.begin(), found.end());
    return found;
}

bool TempDir::holdsTemporaryFile(std::string_view relative) const {
    for (const auto& name : names(relative))
        if (name.ends_with(".tmp")) return true;
    return false;
}

std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

}  // namespace tovik::testing
