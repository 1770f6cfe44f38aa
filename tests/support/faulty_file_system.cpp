/*
 * Wraps a real file system, by default the LocalFileSystem this object owns, and fails chosen
 * operations. Reading operations consult pathFails. Changing ones, including each write to an
 * opened file and taking a lock, go through nextChangeFails, which records the path in the owner's
 * list and fails by count or by path. holdFolders builds a second FaultyFileSystem over the real
 * held file system whose owner_ points back to this one, so the faults, counts and hook a test set
 * here also apply there.
 */
#include "support/faulty_file_system.h"

#include "platform/forwarding_file_system.h"

namespace tovik::testing {

namespace {

class FaultyOutput : public OutputFile {
public:
    FaultyOutput(std::unique_ptr<OutputFile> real, FaultyFileSystem& owner, std::string path)
        : real_(std::move(real)), owner_(owner), path_(std::move(path)) {}
    bool write(std::string_view bytes) override {
        // Each write call counts as one change, so a file written in three pieces adds three
        // entries. Once a write fails, failed_ stays set, and later writes and close report
        // failure even when the real file accepts them.
        if (owner_.nextChangeFails(path_)) {
            failed_ = true;
            return false;
        }
        return real_->write(bytes) && !failed_;
    }
    bool close() override { return real_->close() && !failed_; }
    FsStatus failure() const override {
        return failed_ ? FsStatus::failure(owner_.errorOfFaults()) : real_->failure();
    }

private:
    std::unique_ptr<OutputFile> real_;
    FaultyFileSystem& owner_;
    std::string path_;
    bool failed_ = false;
};

}  // namespace

bool FaultyFileSystem::pathFails(std::string_view path, bool changing) const {
    // The hook runs before the fault test, so a test's change to the disk still happens on an
    // operation that then fails.
    touch(path);
    const FaultyFileSystem& o = *owner_;
    if (o.failPathContaining.empty()) return false;
    if (o.failOnlyChanges && !changing) return false;
    return path.find(o.failPathContaining) != std::string_view::npos;
}

void FaultyFileSystem::touch(std::string_view path) const {
    if (owner_->beforeEach) owner_->beforeEach(path);
}

bool FaultyFileSystem::nextChangeFails(std::string_view path) {
    FaultyFileSystem& o = *owner_;
    bool fails = false;
    {
        const std::lock_guard<std::mutex> counting(o.changesMutex);
        o.changedPaths.emplace_back(path);
        // With failAt 3 only the third change fails; with killAt 3 the third and every later one
        // fail. Recording and comparing happen under the same lock because workers of a run may
        // change the disk at the same time.
        fails = o.changes() == o.failAt || (o.killAt > 0 && o.changes() >= o.killAt);
    }
    return pathFails(path, true) || fails;
}

// The held file system of the real one, each operation going through the faults first.
class FaultyFileSystem::Held final : public ForwardingHeldFileSystem {
public:
    // real_ is declared before faults_, so real_ already holds the held file system when faults_
    // is built over *real_.
    Held(FaultyFileSystem& owner, std::unique_ptr<HeldFileSystem> real)
        : ForwardingHeldFileSystem(faults_), real_(std::move(real)), faults_(*real_, owner) {}
    FsStatus hold(std::string_view f, OwnLink l) override { return real_->hold(f, l); }
    bool readsFromAnyThread() const override { return faults_.readsFromAnyThread(); }

private:
    std::unique_ptr<HeldFileSystem> real_;
    FaultyFileSystem faults_;
};

std::unique_ptr<HeldFileSystem> FaultyFileSystem::holdFolders() {
    return std::make_unique<Held>(*owner_, real_->holdFolders());
}

std::string FaultyFileSystem::nativePath(std::string_view logical) const {
    return real_->nativePath(logical);
}

bool FaultyFileSystem::readsFromAnyThread() const {
    return !owner_->beforeEach && real_->readsFromAnyThread();
}

bool FaultyFileSystem::fileExists(std::string_view path) const {
    return !pathFails(path, false) && real_->fileExists(path);
}

bool FaultyFileSystem::folderExists(std::string_view path) const {
    return !pathFails(path, false) && real_->folderExists(path);
}

FsStatus FaultyFileSystem::createFolder(std::string_view path) {
    if (nextChangeFails(path)) return FsStatus::failure(owner_->error);
    return real_->createFolder(path);
}

FsStatus FaultyFileSystem::listFiles(std::string_view folder,
                                     std::vector<std::string>& names) const {
    if (pathFails(folder, false)) return FsStatus::failure(owner_->error);
    return real_->listFiles(folder, names);
}

FsStatus FaultyFileSystem::removeFile(std::string_view path) {
    if (nextChangeFails(path)) return FsStatus::failure(owner_->error);
    return real_->removeFile(path);
}

FsStatus FaultyFileSystem::renameFile(std::string_view from, std::string_view to) {
    // Only the target is recorded as a change; the source is only tested by path.
    if (nextChangeFails(to) || pathFails(from, true)) return FsStatus::failure(owner_->error);
    return real_->renameFile(from, to);
}

Opened<InputFile> FaultyFileSystem::openRead(std::string_view path) const {
    if (pathFails(path, false)) return {nullptr, FsStatus::failure(owner_->error)};
    return real_->openRead(path);
}

Opened<OutputFile> FaultyFileSystem::openWrite(std::string_view path, WriteMode mode) {
    if (nextChangeFails(path)) return {nullptr, FsStatus::failure(owner_->error)};
    Opened<OutputFile> real = real_->openWrite(path, mode);
    if (real.file)
        real.file = std::make_unique<FaultyOutput>(std::move(real.file), *this, std::string(path));
    return real;
}

bool FaultyFileSystem::isLink(std::string_view path) const {
    touch(path);
    return real_->isLink(path);
}

bool FaultyFileSystem::isInside(std::string_view path, std::string_view folder) const {
    return real_->isInside(path, folder);
}

std::string FaultyFileSystem::uniqueToken() {
    return real_->uniqueToken();
}

LockResult FaultyFileSystem::lock(std::string_view path, std::chrono::milliseconds wait) {
    if (nextChangeFails(path)) return {nullptr, false, FsStatus::failure(owner_->error)};
    return real_->lock(path, wait);
}

}  // namespace tovik::testing
