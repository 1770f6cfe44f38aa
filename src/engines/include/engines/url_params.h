// Looking for texts and query parameters in the rest of an address (what follows the server).
// Positions are counted from 1, 0 meaning "not found", as the definitions' users think of them.
//
// Matching convention of the engine definitions: a search ignores case; an empty searched text is
// found at the first position of any non-empty text, and nothing (not even the empty text) is found
// in an empty text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tovik {

// Position of the first occurrence of `text` in `rest` under the convention above; 0 when absent.
std::size_t findInRest(std::string_view rest, std::string_view text);
[[nodiscard]] bool restContains(std::string_view rest, std::string_view text);
[[nodiscard]] bool restBeginsWith(std::string_view rest, std::string_view text);

// Position of the parameter `name` in `rest`: its first occurrence, provided it is at the start
// or right after "?" or "&"; 0 otherwise (a later occurrence is not looked at).
std::size_t findParam(std::string_view rest, std::string_view name);

// The text of `rest` from position `start` up to the next "&" (or its end); empty when `rest` is
// empty or `start` is beyond its end.
std::string_view getParamValue(std::string_view rest, std::size_t start);

}  // namespace tovik
