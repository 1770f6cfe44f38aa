#include "winapp/single_instance.h"

#include "text/cp1252.h"

namespace tovik {

SingleInstance::SingleInstance() {
    // "Local\": the session of the person who starts it, so one person's copy never stops
    // another's on a shared machine.
    mutex_ = ::CreateMutexW(nullptr, TRUE, L"Local\\tovik-at.single-instance");
    if (mutex_ && ::GetLastError() == ERROR_ALREADY_EXISTS) acquired_ = false;
}

SingleInstance::~SingleInstance() {
    if (!mutex_) return;
    if (acquired_) ::ReleaseMutex(mutex_);
    ::CloseHandle(mutex_);
}

}  // namespace tovik
