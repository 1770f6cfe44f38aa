// One recorded event of a TOVIK trace file, the short names of the event codes, and the parts of
// the joined content of page events (origin;frame;address) and mouse events (tag;address).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tovik {

// The codes TOVIK writes in the third field of a trace line. A trace may hold any other number:
// such a code is kept as read and takes part in nothing.
enum class EventCode : std::int32_t {
    SessionOpening = 1,
    SessionClosing = 2,
    NavigationStart = 3,
    NavigationEnd = 4,
    NoteTakingStart = 5,
    NoteTakingEnd = 6,
    PageCall = 10,
    LoadStart = 11,
    LoadEnd = 12,
    PageEnd = 13,
    PageDisplayed = 14,
    Title = 20,
    WindowOpening = 30,
    NewLink = 31,
    WindowClosing = 32,
    MouseOver = 40,
    MouseDown = 41,
};

constexpr std::int32_t toNumber(EventCode code) {
    return static_cast<std::int32_t>(code);
}

struct TraceEvent {
    std::string date;  // as TOVIK wrote it; only shown and compared as text
    std::string time;
    EventCode code{};
    std::int16_t window = 0;
    std::string content;
};

// The event codes whose content is not a single field.
inline bool isPageEvent(EventCode code) {
    return code == EventCode::PageCall || code == EventCode::PageDisplayed;
}
inline bool isMouseEvent(EventCode code) {
    return code == EventCode::MouseOver || code == EventCode::MouseDown;
}

// The short name TOVIK writes in the fourth field; empty for a code outside the table.
std::string_view eventShortName(EventCode code);

// Page events. A content lacking the separators (never built by the reader) gives: the whole
// text as origin, an empty frame (the text after a lone ";" when there is one) and the whole text
// as address. Each is a part of `c`.
std::string_view pageOrigin(std::string_view c);
std::string_view pageFrame(std::string_view c);
std::string_view pageAddress(std::string_view c);

// Mouse events; without a ";" the tag and the address are both the whole text.
std::string_view mouseTag(std::string_view c);
std::string_view mouseAddress(std::string_view c);

}  // namespace tovik
