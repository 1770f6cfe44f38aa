#include "io/replacing_file.h"

#include "text/paths.h"

namespace tovik {

namespace {

constexpr std::string_view kTemporaryEnd = ".tmp";

bool isTokenText(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
              c == '-'))
            return false;
    return true;
}

}  // namespace

bool isTemporaryNameOf(std::string_view name, std::string_view targetName) {
    if (name.size() <= targetName.size() + 1 + kTemporaryEnd.size()) return false;
    if (!name.starts_with(targetName) || name[targetName.size()] != '.' ||
        !name.ends_with(kTemporaryEnd))
        return false;
    return isTokenText(name.substr(targetName.size() + 1,
                                   name.size() - targetName.size() - 1 - kTemporaryEnd.size()));
}

ReplacingFile::~ReplacingFile() {
    // Nothing more can be done about a temporary file that cannot be removed: the next run of
    // the user removes it.
    if (created_ && !kept_) static_cast<void>(fs_.removeFile(temporary_));
}

Opened<OutputFile> ReplacingFile::create() {
    // Only one run of a user at a time: what its earlier, killed runs left is nobody's now.
    TemporaryLeftovers own(fs_);
    TemporaryLeftovers& leftovers = leftovers_ ? *leftovers_ : own;
    leftovers.removeFor(target_);
    temporary_ = target_ + "." + fs_.uniqueToken() + std::string(kTemporaryEnd);
    Opened<OutputFile> opened = fs_.openWrite(temporary_, WriteMode::CreateNew);
    created_ = opened.file != nullptr;
    if (created_) leftovers.note(temporary_);
    return opened;
}

FsStatus ReplacingFile::commit() {
    FsStatus status = fs_.renameFile(temporary_, target_);
    if (status.ok()) created_ = false;
    return status;
}

FsStatus writeReplacing(FileSystem& fs, std::string_view target, std::string_view bytes) {
    ReplacingFile replacing(fs, target);
    Opened<OutputFile> opened = replacing.create();
    if (!opened.file) return opened.status;
    OutputFile* file = opened.file.get();
    const bool written = file->write(bytes);
    const bool closed = file->close();
    if (!written || !closed) return FsStatus::failure(FsError::Other, file->failure().cause);
    return replacing.commit();
}

}  // namespace tovik
