#include "app/single_instance.h"

#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

namespace tovik {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath) {
    // Only a dead holder makes a lock stale, never its age: a copy may run for days.
    lock_.setStaleLockTime(0);
}

// Only a lock held by another living copy refuses the start: when no lock can be made at all
// (a folder that cannot be written), the copy runs rather than being refused for ever.
bool SingleInstance::acquire() {
    if (lock_.isLocked() || lock_.tryLock(0)) return true;
    return lock_.error() != QLockFile::LockFailedError;
}

QString defaultInstanceLockPath() {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return QDir(runtime).filePath(QStringLiteral("tovik-at.lock"));
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("tovik-at-%1.lock").arg(static_cast<qulonglong>(::getuid())));
}

}  // namespace tovik
