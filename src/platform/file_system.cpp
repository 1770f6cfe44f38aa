#include "platform/file_system.h"

namespace tovik {

FsStatus FsStatus::failure(FsError e) {
    switch (e) {
        case FsError::None:
            return {};
        case FsError::FileNotFound:
            return {e, 53};
        case FsError::PathNotFound:
            return {e, 76};
        case FsError::AccessDenied:
            return {e, 75};
        case FsError::DriveNotReady:
            return {e, 71};
        case FsError::DiskFull:
            return {e, 61};
        case FsError::Other:
            return {e, 57};
    }
    return {FsError::Other, 57};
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
    if (!out->close() || !written) return FsStatus::failure(FsError::DiskFull);
    return {};
}

}  // namespace tovik
