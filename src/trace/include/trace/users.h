// The users list Users.txt of the users folder: one name per item (items cut at line ends and
// commas, a quoted item may hold commas).
#pragma once

#include <optional>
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
    // The name as the list spells it: the name itself when listed as written, else the first
    // name of the list equal to it without regard to case; nullopt when none is.
    std::optional<std::string> listedName(std::string_view name) const;

private:
    UsersReadOutcome fail(Env& env, FsStatus status);

    std::string namesList_;
    bool alreadyReported_ = false;
};

// A user name typed by the operator (the command line) spelt as Users.txt of the users folder
// spells it, so that the files named after the user and the owner line of the trace agree on every
// host: a file system that ignores case would otherwise open the user's folder and then find the
// trace owned by another name. The name as typed when Users.txt does not list it or cannot be
// read; reading shows nothing.
std::string userNameAsListed(Env& env, std::string_view savePathUsers, std::string_view typed);

}  // namespace tovik
