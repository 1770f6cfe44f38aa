#include "platform/file_system.h"

namespace tovik {

namespace {

// Holds nothing: every operation goes to the file system underneath.
class UnheldFileSystem final : public HeldFileSystem {
public:
    explicit UnheldFileSystem(FileSystem& base) : base_(base) {}

    FsStatus hold(std::string_view folder, OwnLink ownLink) override {
        if (ownLink == OwnLink::Refused && base_.isLink(folder))
            return FsStatus::failure(FsError::Other, FsCause::NotRegularFile);
        if (!base_.folderExists(folder)) return FsStatus::failure(FsError::PathNotFound);
        return {};
    }
    std::string nativePath(std::string_view p) const override { return base_.nativePath(p); }
    bool fileExists(std::string_view p) const override { return base_.fileExists(p); }
    bool folderExists(std::string_view p) const override { return base_.folderExists(p); }
    FsStatus createFolder(std::string_view p) override { return base_.createFolder(p); }
    FsStatus listFiles(std::string_view f, std::vector<std::string>& names) const override {
        return base_.listFiles(f, names);
    }
    FsStatus removeFile(std::string_view p) override { return base_.removeFile(p); }
    FsStatus renameFile(std::string_view from, std::string_view to) override {
        return base_.renameFile(from, to);
    }
    void renameAll(std::vector<Move>& moves) override { base_.renameAll(moves); }
    std::unique_ptr<InputFile> openRead(std::string_view p, FsStatus& status) const override {
        return base_.openRead(p, status);
    }
    std::unique_ptr<OutputFile> openWrite(std::string_view p, WriteMode mode,
                                          FsStatus& status) override {
        return base_.openWrite(p, mode, status);
    }
    bool isLink(std::string_view p) const override { return base_.isLink(p); }
    bool isInside(std::string_view p, std::string_view f) const override {
        return base_.isInside(p, f);
    }
    std::string uniqueToken() override { return base_.uniqueToken(); }
    std::optional<std::uint64_t> fileSize(std::string_view p) const override {
        return base_.fileSize(p);
    }
    LockResult lock(std::string_view p, std::chrono::milliseconds wait) override {
        return base_.lock(p, wait);
    }

private:
    FileSystem& base_;
};

}  // namespace

void FileSystem::renameAll(std::vector<Move>& moves) {
    for (Move& move : moves) move.status = renameFile(move.from, move.to);
}

std::unique_ptr<HeldFileSystem> FileSystem::holdFolders() {
    return std::make_unique<UnheldFileSystem>(*this);
}

FsStatus FsStatus::failure(FsError e, FsCause c) {
    FsStatus status = failure(e);
    status.cause = c;
    return status;
}

FsStatus FsStatus::failure(FsError e) {
    switch (e) {
        case FsError::None:
            return {FsError::None, 0, FsCause::Unknown};
        case FsError::FileNotFound:
            return {e, 53, FsCause::Unknown};
        case FsError::PathNotFound:
            return {e, 76, FsCause::Unknown};
        case FsError::AccessDenied:
            return {e, 75, FsCause::AccessRefused};
        case FsError::DriveNotReady:
            return {e, 71, FsCause::Unknown};
        case FsError::DiskFull:
            return {e, 61, FsCause::DiskFull};
        case FsError::Other:
            return {e, 57, FsCause::Unknown};
    }
    return {FsError::Other, 57, FsCause::Unknown};
}

FsStatus FileSystem::readAll(std::string_view path, std::string& bytes) const {
    bytes.clear();
    FsStatus status;
    auto in = openRead(path, status);
    if (!in) return status;
    char buffer[65536];
    while (std::size_t n = in->read(buffer, sizeof buffer)) bytes.append(buffer, n);
    if (in->failed()) return FsStatus::failure(FsError::Other);
    return {};
}

FsStatus FileSystem::writeAll(std::string_view path, std::string_view bytes, WriteMode mode) {
    FsStatus status;
    auto out = openWrite(path, mode, status);
    if (!out) return status;
    bool written = out->write(bytes);
    bool closed = out->close();
    if (closed && written) return {};
    // A failed write counts as a full disk, as it always did; its cause is told when known.
    return FsStatus::failure(FsError::DiskFull, out->failure().cause);
}

}  // namespace tovik
