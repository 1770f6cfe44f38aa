// What lies where in the timeline window's drawing, in the units of the picture (those of the SVG
// file, from TimelineGeometry): the search equations written beside the result pages, and the
// spots the pointer can rest on for a tooltip (page bars and their markers, equations, sequence
// spans). No window here: the window draws and answers from these.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "timeline/session_timeline.h"
#include "timeline/timeline_geometry.h"

namespace tovik {

// The width of a text (Windows-1252) at a font size, both in picture units.
using TextWidth = std::function<double(std::string_view text, double fontSize)>;

// The equation of a result page as the picture writes it: text, left end, baseline, size.
struct TimelineLabel {
    std::size_t page = 0;
    std::string text;
    double x = 0;
    double baseline = 0;
    double fontSize = 0;
    double width = 0;
};

// The equations of the result pages, where the picture writes them.
std::vector<TimelineLabel> equationLabels(const SessionTimeline& timeline,
                                          const TimelineGeometry& geometry,
                                          const TextWidth& textWidth);

struct TimelineSpot {
    enum class Kind { Span, Page, Label };
    Kind kind = Kind::Page;
    std::size_t index = 0;  // into spans or pages (a label: its page)
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Every spot, in the order of drawing: spans, then each page with its marker and equation.
std::vector<TimelineSpot> timelineSpots(const SessionTimeline& timeline,
                                        const TimelineGeometry& geometry,
                                        const std::vector<TimelineLabel>& labels);

// The spot under (x, y), the last drawn winning; when none is, the one within `slack` of it, so
// that a bar one pixel wide can still be pointed at. Null when none.
const TimelineSpot* spotAt(const std::vector<TimelineSpot>& spots, double x, double y,
                           double slack);

// The tooltip's lines: those of the page (an equation's are its page's, with the whole
// equation), or the span's line.
std::vector<std::string> spotTooltip(const SessionTimeline& timeline, const TimelineSpot& spot);

}  // namespace tovik
