#include "platform/file_system.h"

#include "platform/forwarding_file_system.h"

namespace tovik {

namespace {

// Holds nothing: every operation goes to the file system underneath.
class UnheldFileSystem final : public ForwardingHeldFileSystem {
public:
    using ForwardingHeldFileSystem::ForwardingHeldFileSystem;

    FsStatus hold(std::string_view folder, OwnLink ownLink) override {
        if (ownLink == OwnLink::Refused && target().isLink(folder))
            return FsStatus::failure(FsError::Other, FsCause::NotRegularFile);
        if (!target().folderExists(folder)) return FsStatus::failure(FsError::PathNotFound);
        return {};
    }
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
    Opened<InputFile> in = openRead(path);
    if (!in.file) return in.status;
    char buffer[65536];
    while (std::size_t n = in.file->read(buffer, sizeof buffer)) bytes.append(buffer, n);
    if (in.file->failed()) return FsStatus::failure(FsError::Other);
    return {};
}

FsStatus FileSystem::writeAll(std::string_view path, std::string_view bytes, WriteMode mode) {
    Opened<OutputFile> out = openWrite(path, mode);
    if (!out.file) return out.status;
    bool written = out.file->write(bytes);
    bool closed = out.file->close();
    if (closed && written) return {};
    // A failed write counts as a full disk, as it always did; its cause is told when known.
    return FsStatus::failure(FsError::DiskFull, out.file->failure().cause);
}

}  // namespace tovik
