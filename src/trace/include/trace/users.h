// The users list Users.txt of the users folder: one name per item (items cut at line ends and
// commas, a quoted item may hold commas).
#pragma once

#include <string>
#include <string_view>

#include "platform/env.h"

namespace tovik {

enum class UsersReadOutcome {
    Read,               // the whole file was read
    FailedSilently,     // no Users.txt, or a failure already reported since the last good read
    FailedWithMessage,  // a message box told the operator
};

class Users {
public:
    // Reads <savePathUsers>\Users.txt into namesList. A failure keeps the names read before it
    // and is reported once: the next failures stay silent until a read succeeds.
    UsersReadOutcome readUsers(Env& env, std::string_view savePathUsers);

    // The names in file order, each followed by CR LF.
    const std::string& namesList() const { return namesList_; }

private:
    UsersReadOutcome fail(Env& env, const FsStatus& status);

    std::string namesList_;
    bool alreadyReported_ = false;
};

}  // namespace tovik
