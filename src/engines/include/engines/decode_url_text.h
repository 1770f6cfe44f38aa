// Turning a parameter value of an address back into readable text. Table-driven on purpose: a
// fixed set of codes, an encoded double quote comes out as an apostrophe and any other code as
// "...". It is not a general percent-decoder.
#pragma once

#include <string>
#include <string_view>

namespace tovik {

std::string decodeUrlText(std::string_view text);

}  // namespace tovik
