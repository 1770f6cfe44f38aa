#include "app/single_instance.h"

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

// The user's own folder, so that one person's copy never stops another's: the runtime folder
// on Linux, else the per-user application data folder (on Windows, %LOCALAPPDATA%\tovik-at;
// Qt's runtime location there is the home folder itself).
QString defaultInstanceLockPath() {
#ifndef Q_OS_WIN
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return QDir(runtime).filePath(QStringLiteral("tovik-at.lock"));
#endif
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (data.isEmpty()) data = QDir::tempPath();
    QDir().mkpath(data);
    return QDir(data).filePath(QStringLiteral("tovik-at.lock"));
}

}  // namespace tovik
