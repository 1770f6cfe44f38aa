// The tag part of the content of a click event.
#pragma once

#include <string>
#include <string_view>

namespace tovik {

// The text before the first ";" (the whole content when it holds none).
std::string getLinkType(std::string_view content);

}  // namespace tovik
