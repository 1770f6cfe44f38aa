// Where each part of a timeline picture lies, in pixels: shared by the SVG file and the windows,
// so that all show the same picture.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "timeline/equation_labels.h"
#include "timeline/session_timeline.h"

namespace tovik {

// A mark's word ("notes", "fin") under the lanes; left out where it would run into another.
struct MarkLabel {
    std::size_t mark = 0;  // index into SessionTimeline::marks
    double x = 0;          // left end of the text
};

class TimelineGeometry {
public:
    static constexpr double kDefaultPlotWidth = 1000.0;
    static constexpr double kLeft = 120.0;  // lane and band labels
    static constexpr double kRight = 30.0;
    static constexpr double kTitleBaseline = 22.0;
    static constexpr double kTitleSize = 14.0;
    static constexpr double kTextSize = 11.0;
    static constexpr double kMarkTextSize = 9.0;
    static constexpr double kBandHeight = 14.0;
    static constexpr double kBarHeight = 16.0;
    static constexpr double kUnmeasuredBarWidth = 6.0;
    static constexpr double kMinimumBarWidth = 1.0;
    static constexpr double kLegendRowHeight = 18.0;
    static constexpr std::size_t kLegendColumns = 3;
    static constexpr double kLegendTextOffset = 18.0;  // from the entry's left to its text

    explicit TimelineGeometry(const SessionTimeline& timeline,
                              double plotWidth = kDefaultPlotWidth);

    double width() const { return kLeft + plotWidth_ + kRight; }
    double height() const;

    // Horizontal position of a moment, in seconds from the opening.
    double x(long long seconds) const { return kLeft + static_cast<double>(seconds) * scale_; }
    double barWidth(const PageView& page) const;

    double bandTop(SequenceSpan::Kind kind) const;
    double lanesTop() const { return 84.0; }
    double laneTop(std::size_t lane) const { return laneTops_[lane]; }
    // Below the last lane, a strip for the marks' words.
    double lanesBottom() const { return laneTops_.back() + kMarkStrip; }
    double barTop(std::size_t lane) const;
    double markerY(std::size_t lane) const;  // centre of an engine page's marker
    double axisY() const { return lanesBottom() + 8.0; }

    // The search equations over the result pages, and the baseline of a row of them.
    const std::vector<EquationLabel>& equationLabels() const { return labels_.labels; }
    const EquationLabel* equationLabel(std::size_t page) const;
    double equationBaseline(std::size_t lane, std::size_t row) const;

    const std::vector<MarkLabel>& markLabels() const { return markLabels_; }
    double markLabelBaseline() const { return lanesBottom() - 3.0; }

    // The legend: a heading row, then entries in kLegendColumns columns, for each section.
    enum class LegendSection { Sites, Engines, Key };
    double legendHeadingY(LegendSection section) const;  // baseline of the heading
    double legendEntryX(std::size_t index) const;
    double legendEntryY(LegendSection section, std::size_t index) const;  // top of the entry row
    // How wide the text of an entry may be.
    double legendTextWidth() const;
    static constexpr std::size_t kKeyEntries = 6;

private:
    static constexpr double kMarkStrip = 12.0;

    double legendColumnWidth() const;
    double sectionTop(LegendSection section) const;
    static double sectionHeight(std::size_t entries);
    void placeMarkLabels(const SessionTimeline& timeline);

    double plotWidth_;
    double scale_;  // pixels per second
    std::size_t siteCount_;
    std::size_t engineCount_;
    EquationLabelLayout labels_;
    std::vector<double> laneTops_;  // one more than lanes: the last is the bottom of the last
    std::vector<std::optional<std::size_t>> labelOfPage_;
    std::vector<MarkLabel> markLabels_;
};

}  // namespace tovik
