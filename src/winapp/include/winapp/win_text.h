// The window's texts: the logic's Windows-1252 texts become UTF-16 at this edge, and what the
// operator picks comes back as Windows-1252.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovik {

std::wstring toWide(std::string_view cp1252);
// nullopt when the text holds a character that Windows-1252 lacks.
std::optional<std::string> fromWide(std::wstring_view text);
// Every line end as CR LF, the only one an edit control breaks a line at.
std::wstring withCrLf(std::wstring_view text);

}  // namespace tovik
