#include "timeline/timeline_geometry.h"

#include <algorithm>

namespace tovik {

namespace {

// A short session still gets a readable scale.
constexpr long long kMinimumSpan = 60;

}  // namespace

TimelineGeometry::TimelineGeometry(const SessionTimeline& timeline, double plotWidth)
    : plotWidth_(plotWidth),
      scale_(plotWidth / static_cast<double>(std::max(timeline.end, kMinimumSpan))),
      laneCount_(std::max<std::size_t>(timeline.lanes.size(), 1)),
      siteCount_(timeline.sites.size()),
      engineCount_(timeline.engines.size()) {}

double TimelineGeometry::height() const {
    return sectionTop(LegendSection::Key) + sectionHeight(kKeyEntries) + 10.0;
}

double TimelineGeometry::barWidth(const PageView& page) const {
    if (!page.displayTime) return kUnmeasuredBarWidth;
    return std::max(static_cast<double>(*page.displayTime) * scale_, kMinimumBarWidth);
}

double TimelineGeometry::bandTop(SequenceSpan::Kind kind) const {
    return kind == SequenceSpan::Kind::Navigation ? 38.0 : 38.0 + kBandHeight + 4.0;
}

double TimelineGeometry::sectionHeight(std::size_t entries) {
    // An empty section still has a row that says so.
    std::size_t rows = (std::max<std::size_t>(entries, 1) + kLegendColumns - 1) / kLegendColumns;
    return kLegendRowHeight * static_cast<double>(rows + 1) + 8.0;
}

double TimelineGeometry::sectionTop(LegendSection section) const {
    double top = axisY() + 40.0;
    if (section == LegendSection::Sites) return top;
    top += sectionHeight(siteCount_);
    if (section == LegendSection::Engines) return top;
    return top + sectionHeight(engineCount_);
}

double TimelineGeometry::legendHeadingY(LegendSection section) const {
    return sectionTop(section) + kLegendRowHeight - 5.0;
}

double TimelineGeometry::legendEntryX(std::size_t index) const {
    return kLeft - 100.0 +
           (width() - 40.0) / static_cast<double>(kLegendColumns) *
               static_cast<double>(index % kLegendColumns);
}

double TimelineGeometry::legendEntryY(LegendSection section, std::size_t index) const {
    const std::size_t row = 1 + index / kLegendColumns;  // under the heading
    return sectionTop(section) + kLegendRowHeight * static_cast<double>(row);
}

}  // namespace tovik
