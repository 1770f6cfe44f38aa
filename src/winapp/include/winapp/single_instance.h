// One copy of the program at a time for each person: a named mutex in the session's namespace.
#pragma once

#include <windows.h>

#include <string>

namespace tovik {

class SingleInstance {
public:
    SingleInstance();
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False when another copy holds the mutex. When no mutex can be made at all, the copy runs
    // rather than being refused for ever.
    bool acquired() const { return acquired_; }

private:
    HANDLE mutex_ = nullptr;
    bool acquired_ = true;
};

}  // namespace tovik
