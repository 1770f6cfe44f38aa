// The host's file system. The logical path is encoded by the name encoding before each call and
// listed names come back decoded. On POSIX every backslash of a logical path becomes "/"; on
// Windows every "/" becomes a backslash, and the UTF-8 text goes to the wide-character calls as a
// \\?\ path (no length limit). One source file per host, chosen by the build.
#pragma once

#include <optional>

#include "platform/file_system.h"
#include "platform/unique_tokens.h"

namespace tovik {

// How logical names (the logic's texts) map to the host's file names and back. A host name that
// cannot be decoded is left out of listings, since the logic could not name it either.
struct NameEncoding {
    std::string (*toHost)(std::string_view logical);
    std::optional<std::string> (*fromHost)(std::string_view host);
};

class NativeFileSystem : public FileSystem {
public:
    explicit NativeFileSystem(NameEncoding encoding) : encoding_(encoding) {}

    std::string nativePath(std::string_view logical) const override;
    bool fileExists(std::string_view path) const override;
    bool folderExists(std::string_view path) const override;
    FsStatus createFolder(std::string_view path) override;
    FsStatus listFiles(std::string_view folder, std::vector<std::string>& names) const override;
    FsStatus removeFile(std::string_view path) override;
    FsStatus renameFile(std::string_view from, std::string_view to) override;
    Opened<InputFile> openRead(std::string_view path) const override;
    Opened<OutputFile> openWrite(std::string_view path, WriteMode mode) override;
    bool readsFromAnyThread() const override { return true; }
    bool isLink(std::string_view path) const override;
    std::optional<std::uint64_t> fileSize(std::string_view path) const override;
    bool isInside(std::string_view path, std::string_view folder) const override;
    std::string uniqueToken() override;
    LockResult lock(std::string_view path, std::chrono::milliseconds wait) override;
    std::unique_ptr<HeldFileSystem> holdFolders() override;

private:
    NameEncoding encoding_;
    UniqueTokens tokens_;
};

}  // namespace tovik
