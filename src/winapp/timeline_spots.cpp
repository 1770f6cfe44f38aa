#include "winapp/timeline_spots.h"

#include "timeline/timeline_texts.h"

namespace tovik {

namespace {

constexpr double kMarkerHalf = 4.5;

}  // namespace

std::vector<TimelineSpot> timelineSpots(const SessionTimeline& timeline,
                                        const TimelineGeometry& geometry) {
    std::vector<TimelineSpot> spots;
    for (std::size_t i = 0; i < timeline.spans.size(); ++i) {
        const SequenceSpan& span = timeline.spans[i];
        const double top = geometry.bandTop(span.kind);
        spots.push_back({TimelineSpot::Kind::Span, i, geometry.x(span.start), top,
                         geometry.x(span.end), top + TimelineGeometry::kBandHeight});
    }
    for (std::size_t i = 0; i < timeline.pages.size(); ++i) {
        const PageView& page = timeline.pages[i];
        const double x = geometry.x(page.start);
        const double barTop = geometry.barTop(page.lane);
        spots.push_back({TimelineSpot::Kind::Page, i, x, barTop, x + geometry.barWidth(page),
                         barTop + TimelineGeometry::kBarHeight});
        if (page.level != PageLevel::Other) {
            const double y = geometry.markerY(page.lane);
            spots.push_back({TimelineSpot::Kind::Page, i, x - kMarkerHalf, y - kMarkerHalf,
                             x + kMarkerHalf, y + kMarkerHalf});
        }
        if (const EquationLabel* label = geometry.equationLabel(i)) {
            const double baseline = geometry.equationBaseline(page.lane, label->row);
            spots.push_back({TimelineSpot::Kind::Label, i, label->x, baseline - kEquationFontSize,
                             label->x + label->width, baseline + kEquationFontSize * 0.25});
        }
    }
    return spots;
}

const TimelineSpot* spotAt(const std::vector<TimelineSpot>& spots, double x, double y,
                           double slack) {
    // A spot the pointer is right on wins over a neighbour it is only near.
    for (double margin : {0.0, slack})
        for (std::size_t i = spots.size(); i-- > 0;) {
            const TimelineSpot& spot = spots[i];
            if (x >= spot.left - margin && x <= spot.right + margin && y >= spot.top - margin &&
                y <= spot.bottom + margin)
                return &spot;
        }
    return nullptr;
}

std::vector<std::string> spotTooltip(const SessionTimeline& timeline, const TimelineSpot& spot) {
    if (spot.kind == TimelineSpot::Kind::Span) {
        if (spot.index >= timeline.spans.size()) return {};
        return {spanTooltip(timeline, timeline.spans[spot.index])};
    }
    if (spot.index >= timeline.pages.size()) return {};
    return pageTooltipLines(timeline, timeline.pages[spot.index]);
}

}  // namespace tovik
