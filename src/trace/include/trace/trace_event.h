// One recorded event of a TOVIK trace file, the short names of the event codes, and the parts of
// the joined content of page events (origin;frame;address) and mouse events (tag;address).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tovik {

struct TraceEvent {
    std::string date;  // as TOVIK wrote it; only shown and compared as text
    std::string time;
    std::int32_t code = 0;
    std::int16_t window = 0;
    std::string content;
};

// The event codes whose content is not a single field.
inline bool isPageEvent(std::int32_t code) {
    return code == 10 || code == 14;
}
inline bool isMouseEvent(std::int32_t code) {
    return code == 40 || code == 41;
}

// The short name TOVIK writes in the fourth field; empty for a code outside the table.
std::string_view eventShortName(std::int32_t code);

// Page events. A content lacking the separators (never built by the reader) gives: the whole
// text as origin, an empty frame (the text after a lone ";" when there is one) and the whole text
// as address.
std::string pageOrigin(std::string_view c);
std::string pageFrame(std::string_view c);
std::string pageAddress(std::string_view c);

// Mouse events; without a ";" the tag and the address are both the whole text.
std::string mouseTag(std::string_view c);
std::string mouseAddress(std::string_view c);

}  // namespace tovik
