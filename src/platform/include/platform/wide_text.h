// UTF-8 and UTF-16 texts at the edges of the Windows build: the system's wide-character calls on
// one side, the logic's encodings on the other. Built on Windows only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovik {

// A text that is not valid UTF-8 gives an empty text.
std::wstring widen(std::string_view utf8);
// nullopt when the text holds a lone surrogate, which no UTF-8 text can hold.
std::optional<std::string> narrow(std::wstring_view utf16);

}  // namespace tovik
