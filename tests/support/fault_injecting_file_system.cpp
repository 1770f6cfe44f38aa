/*
 * Extends the native file system with a list of faults, each an operation kind, a path ending and
 * an error, added by failOn and searched by fault. Each overridden operation checks for a matching
 * fault before calling the native code, and returns a failure with that fault's error when one
 * matches. For ReadData and WriteData the file is first opened for real, then handed back wrapped
 * in an object whose reads or writes fail.
 */
#include "support/fault_injecting_file_system.h"

namespace tovik::testing {

namespace {

class FailingInput : public InputFile {
public:
    std::size_t read(char*, std::size_t) override { return 0; }
    bool failed() const override { return true; }
};

class FailingOutput : public OutputFile {
public:
    explicit FailingOutput(std::unique_ptr<OutputFile> real) : real_(std::move(real)) {}
    bool write(std::string_view) override { return false; }
    // The real file is still closed so its handle is released, yet close reports failure, since no
    // written bytes were passed on to it.
    bool close() override {
        real_->close();
        return false;
    }

private:
    std::unique_ptr<OutputFile> real_;
};

}  // namespace

void FaultInjectingFileSystem::failOn(Op op, std::string pathEnd, FsError error) {
    faults_.push_back({op, std::move(pathEnd), error});
}

const FaultInjectingFileSystem::Fault* FaultInjectingFileSystem::fault(
    Op op, std::string_view path) const {
    // Faults are checked in the order added and the first match wins, so of two faults on the same
    // operation that both match, the earlier one's error is reported; an empty ending matches
    // every path.
    for (const auto& f : faults_)
        if (f.op == op && path.ends_with(f.pathEnd)) return &f;
    return nullptr;
}

FsStatus FaultInjectingFileSystem::createFolder(std::string_view path) {
    if (auto f = fault(Op::CreateFolder, path)) return FsStatus::failure(f->error);
    return NativeFileSystem::createFolder(path);
}

FsStatus FaultInjectingFileSystem::removeFile(std::string_view path) {
    if (auto f = fault(Op::RemoveFile, path)) return FsStatus::failure(f->error);
    return NativeFileSystem::removeFile(path);
}

FsStatus FaultInjectingFileSystem::renameFile(std::string_view from, std::string_view to) {
    if (auto f = fault(Op::RenameFile, from)) return FsStatus::failure(f->error);
    return NativeFileSystem::renameFile(from, to);
}

std::unique_ptr<InputFile> FaultInjectingFileSystem::openRead(std::string_view path,
                                                              FsStatus& status) const {
    if (auto f = fault(Op::OpenRead, path)) {
        status = FsStatus::failure(f->error);
        return nullptr;
    }
    auto real = NativeFileSystem::openRead(path, status);
    if (real && fault(Op::ReadData, path)) return std::make_unique<FailingInput>();
    return real;
}

std::unique_ptr<OutputFile> FaultInjectingFileSystem::openWrite(std::string_view path,
                                                                WriteMode mode, FsStatus& status) {
    if (auto f = fault(Op::OpenWrite, path)) {
        status = FsStatus::failure(f->error);
        return nullptr;
    }
    auto real = NativeFileSystem::openWrite(path, mode, status);
    if (real && fault(Op::WriteData, path)) return std::make_unique<FailingOutput>(std::move(real));
    return real;
}

}  // namespace tovik::testing
