// The access code of the [PASSWORD] section, asked at start-up.
#pragma once

#include <string_view>

#include "platform/dialogs.h"

namespace tovik {

// `text` is positioned just after a [PASSWORD] header. Consumes its CODE= line, if any, and asks
// for the code until it is typed right (the beep and "Code d'accès NON VALIDE !!!" after each
// wrong answer). True when the access is allowed: no CODE= line, an empty code, or the code typed
// (blanks around and case do not count). False on cancel or on an empty answer.
[[nodiscard]] bool checkAccessCode(Dialogs& dialogs, std::string_view& text);

}  // namespace tovik
