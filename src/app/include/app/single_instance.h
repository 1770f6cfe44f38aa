// Detection of another running copy of the program: a lock file held for the whole run. The lock
// names the process that holds it, so a copy that crashed leaves a lock that the next start
// recognises as stale and takes over.
#pragma once

#include <QLockFile>
#include <QString>

namespace tovik {

class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath);
    // False when another living copy holds the lock; true when this copy holds it, or when no
    // lock can be made there.
    bool acquire();

private:
    QLockFile lock_;
};

// The lock of the current user: in the user's runtime folder, else in the temporary folder with
// the user's name in the file name.
QString defaultInstanceLockPath();

}  // namespace tovik
