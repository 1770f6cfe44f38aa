#include "timeline/timeline_geometry.h"

#include <algorithm>

#include "timeline/text_width.h"
#include "timeline/timeline_texts.h"

namespace tovik {

namespace {

// A short session still gets a readable scale.
constexpr long long kMinimumSpan = 60;

// A lane, from its top: a margin, the rows of equations, the markers, the bars, a margin.
constexpr double kLaneMargin = 3.0;
constexpr double kMarkerRow = 13.0;  // from the last row of equations to the bar's top
constexpr double kMarkerFromBar = 7.0;
constexpr double kLaneBottomMargin = 6.0;

double rowsHeight(std::size_t rows) {
    return kEquationRowHeight * static_cast<double>(rows);
}

}  // namespace

TimelineGeometry::TimelineGeometry(const SessionTimeline& timeline, double plotWidth)
    : plotWidth_(plotWidth),
      scale_(plotWidth / static_cast<double>(std::max(timeline.end, kMinimumSpan))),
      siteCount_(timeline.sites.size()),
      engineCount_(timeline.engines.size()) {
    const std::size_t lanes = std::max<std::size_t>(timeline.lanes.size(), 1);
    labels_ = layoutEquationLabels(timeline, lanes, {kLeft, scale_, width() - 4.0});
    laneTops_.push_back(lanesTop());
    for (std::size_t lane = 0; lane < lanes; ++lane)
        laneTops_.push_back(laneTops_.back() + kLaneMargin + rowsHeight(labels_.laneRows[lane]) +
                            kMarkerRow + kBarHeight + kLaneBottomMargin);
    labelOfPage_.assign(timeline.pages.size(), std::nullopt);
    for (std::size_t i = 0; i < labels_.labels.size(); ++i)
        labelOfPage_[labels_.labels[i].page] = i;
    placeMarkLabels(timeline);
}

// "notes" to the right of its line, "fin" to the left of its own; one that would run into a
// word already placed is left out (the line and the legend's key say it).
void TimelineGeometry::placeMarkLabels(const SessionTimeline& timeline) {
    std::vector<std::pair<double, double>> taken;
    for (std::size_t i = 0; i < timeline.marks.size(); ++i) {
        const TimelineMark& mark = timeline.marks[i];
        const bool notes = mark.kind == TimelineMark::Kind::NoteTaking;
        const double w =
            textWidth(notes ? kNoteTakingMarkLabel : kSessionEndMarkLabel, kMarkTextSize);
        const double left = notes ? x(mark.at) + 2.0 : x(mark.at) - 2.0 - w;
        const double right = left + w;
        if (left < kLeft || right > width()) continue;
        const bool free = std::none_of(taken.begin(), taken.end(), [&](const auto& span) {
            return left < span.second + 4.0 && span.first < right + 4.0;
        });
        if (!free) continue;
        taken.emplace_back(left, right);
        markLabels_.push_back({i, left});
    }
}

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

double TimelineGeometry::barTop(std::size_t lane) const {
    return laneTop(lane) + kLaneMargin + rowsHeight(labels_.laneRows[lane]) + kMarkerRow;
}

double TimelineGeometry::markerY(std::size_t lane) const {
    return barTop(lane) - kMarkerFromBar;
}

const EquationLabel* TimelineGeometry::equationLabel(std::size_t page) const {
    if (page >= labelOfPage_.size() || !labelOfPage_[page]) return nullptr;
    return &labels_.labels[*labelOfPage_[page]];
}

double TimelineGeometry::equationBaseline(std::size_t lane, std::size_t row) const {
    return laneTop(lane) + kLaneMargin + rowsHeight(labels_.laneRows[lane] - row) - 3.0;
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
    return kLeft - 100.0 + legendColumnWidth() * static_cast<double>(index % kLegendColumns);
}

double TimelineGeometry::legendColumnWidth() const {
    return (width() - 40.0) / static_cast<double>(kLegendColumns);
}

double TimelineGeometry::legendTextWidth() const {
    return legendColumnWidth() - kLegendTextOffset - 12.0;
}

double TimelineGeometry::legendEntryY(LegendSection section, std::size_t index) const {
    const std::size_t row = 1 + index / kLegendColumns;  // under the heading
    return sectionTop(section) + kLegendRowHeight * static_cast<double>(row);
}

}  // namespace tovik
