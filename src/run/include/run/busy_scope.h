// The busy state of the windows (the wait cursor) for as long as a run's work lasts, released on
// every way out of it.
#pragma once

#include "platform/dialogs.h"

namespace tovik {

class BusyScope {
public:
    explicit BusyScope(Dialogs& dialogs) : dialogs_(dialogs) { dialogs_.setBusy(true); }
    ~BusyScope() { dialogs_.setBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Dialogs& dialogs_;
};

}  // namespace tovik
