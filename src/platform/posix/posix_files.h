// What the POSIX file systems share: the file objects over descriptors, the error mapping, the
// checks that keep a write inside a regular file with one name, and the lock's wait.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/file_system.h"

namespace tovik::posix {

// The status of a failed call (errno) on `native`, a path that tells, when the file is missing,
// whether its folder is there.
FsStatus statusFromErrno(int error, const std::string& native);

// The status of a write refused because the name is a link or no regular file.
FsStatus notRegular(bool writing);

bool isFolder(const std::string& native);

// The folder part of a native path ("." for a bare name, "/" at the root).
std::string parentOf(const std::string& native);

// Takes an opened descriptor and keeps it only when it is a regular file (an input cannot be a
// pipe or a device: it would have no end). Closes it otherwise.
Opened<InputFile> regularInput(int fd);

// Keeps an opened descriptor only when it is a regular file with no other name (a hard link would
// lead the write elsewhere too); closes it otherwise. Clears O_NONBLOCK.
FsStatus keepRegularForWrite(int fd);

std::unique_ptr<OutputFile> outputFile(int fd, std::string native);

// Takes a descriptor opened to keep or extend a file (WriteMode::Truncate or Append): kept as
// keepRegularForWrite does, then emptied for Truncate once known to be the file it should be.
Opened<OutputFile> regularOutput(int fd, WriteMode mode, std::string native);

// Waits up to `wait` for an exclusive lock on an opened lock file; takes the descriptor.
LockResult lockOpened(int fd, const std::string& native, std::chrono::milliseconds wait);

// Makes the entries of a folder (a rename, a new file) reach the disk.
void syncFolder(int folderFd);

// Makes the data of the file `name` of a folder reach the disk: a rename that follows then never
// puts an empty file under a name that held a whole one, whenever the power goes.
FsStatus syncFile(int folderFd, const char* name, const std::string& native);

}  // namespace tovik::posix
