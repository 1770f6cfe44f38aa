// What the pointer can rest on in the timeline window's drawing, in the units of the picture (those
// of the SVG file, from TimelineGeometry): page bars and their markers, the search equations the
// geometry places over the result pages, and the sequence spans. No window here: the window
// answers its tooltips and clicks from these.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "timeline/session_timeline.h"
#include "timeline/timeline_geometry.h"

namespace tovik {

struct TimelineSpot {
    enum class Kind { Span, Page, Label };
    Kind kind = Kind::Page;
    std::size_t index = 0;  // into spans or pages (a label: its page)
    double left = 0, top = 0, right = 0, bottom = 0;
};

// Every spot, in the order of drawing: spans, then each page with its marker and equation.
std::vector<TimelineSpot> timelineSpots(const SessionTimeline& timeline,
                                        const TimelineGeometry& geometry);

// The spot under (x, y), the last drawn winning; when none is, the one within `slack` of it, so
// that a bar one pixel wide can still be pointed at. Null when none.
const TimelineSpot* spotAt(const std::vector<TimelineSpot>& spots, double x, double y,
                           double slack);

// The tooltip's lines: those of the page (an equation's are its page's, with the whole
// equation), or the span's line.
std::vector<std::string> spotTooltip(const SessionTimeline& timeline, const TimelineSpot& spot);

}  // namespace tovik
