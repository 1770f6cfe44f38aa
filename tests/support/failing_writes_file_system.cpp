/*
 * Wraps another FileSystem and forwards every call to it unchanged, except openWrite, which first
 * looks the path up among the failures registered by failWrites. A listed path gets a null file
 * and a failure status carrying the registered error, and the inner file system is not called; any
 * other path opens through the inner one.
 */
#include "support/failing_writes_file_system.h"

namespace tovik::testing {

std::string FailingWritesFileSystem::nativePath(std::string_view logical) const {
    return inner_.nativePath(logical);
}
bool FailingWritesFileSystem::fileExists(std::string_view path) const {
    return inner_.fileExists(path);
}
bool FailingWritesFileSystem::folderExists(std::string_view path) const {
    return inner_.folderExists(path);
}
FsStatus FailingWritesFileSystem::createFolder(std::string_view path) {
    return inner_.createFolder(path);
}
FsStatus FailingWritesFileSystem::listFiles(std::string_view folder,
                                            std::vector<std::string>& names) const {
    return inner_.listFiles(folder, names);
}
FsStatus FailingWritesFileSystem::removeFile(std::string_view path) {
    return inner_.removeFile(path);
}
FsStatus FailingWritesFileSystem::renameFile(std::string_view from, std::string_view to) {
    return inner_.renameFile(from, to);
}
std::unique_ptr<InputFile> FailingWritesFileSystem::openRead(std::string_view path,
                                                             FsStatus& status) const {
    return inner_.openRead(path, status);
}
std::unique_ptr<OutputFile> FailingWritesFileSystem::openWrite(std::string_view path,
                                                               WriteMode mode, FsStatus& status) {
    // The lookup matches the exact text of the path, so the same file spelled another way is not
    // caught. The map's transparent comparator lets a string_view find a std::string key without
    // building a string.
    auto failure = failures_.find(path);
    if (failure != failures_.end()) {
        status = FsStatus::failure(failure->second);
        return nullptr;
    }
    return inner_.openWrite(path, mode, status);
}
FsStatus FailingWritesFileSystem::setCurrentFolder(std::string_view path) {
    return inner_.setCurrentFolder(path);
}

}  // namespace tovik::testing
