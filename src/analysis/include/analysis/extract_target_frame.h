// The target frame of a page event, from its "vers cadre : ..." field.
#pragma once

#include <string>
#include <string_view>

namespace tovik {

// What follows "vers cadre : " (prefix compared without regard to case), "- " giving the empty
// text; a text without that prefix is returned whole.
std::string extractTargetFrame(std::string_view frame);

}  // namespace tovik
