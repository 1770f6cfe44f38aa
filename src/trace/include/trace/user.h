// A user of the users folder: the name as listed in Users.txt, the user folder, and the trace
// and history files derived from them.
#pragma once

#include <string>
#include <string_view>

#include "platform/env.h"

namespace tovik {

class User {
public:
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    // Set the name first: the file names are derived from it here.
    const std::string& savePath() const { return savePath_; }
    void setSavePath(std::string_view savePath);

    const std::string& traceFilePath() const { return traceFilePath_; }
    const std::string& historyFilePath() const { return historyFilePath_; }

    // Whether the trace file is of a version this system reads ("version 4.3" or "version 4.2")
    // and names this user; otherwise shows the warning and answers false. A missing or unreadable
    // trace fails the check the same way.
    bool isTraceCompatible(Env& env) const;

private:
    std::string name_, savePath_, traceFilePath_, historyFilePath_;
};

// The record made whenever a user is chosen: its name, then savePath = users folder \ name.
User makeUser(std::string_view savePathUsers, std::string_view name);

// A name that would lead outside the users folder once joined to it ("\", "/" or ":" inside, or
// "." or ".."), or that Windows cannot hold as a folder (a device name such as CON or aux.csv, a
// final dot or blank), on every platform, so that a users folder gives the same results
// everywhere. Such a user is never read nor analysed.
[[nodiscard]] bool isUserNameRefused(std::string_view name);

}  // namespace tovik
