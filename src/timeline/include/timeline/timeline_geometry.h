// Where each part of a timeline picture lies, in pixels: shared by the SVG file and the window, so
// that both show the same picture.
#pragma once

#include <cstddef>

#include "timeline/session_timeline.h"

namespace tovik {

class TimelineGeometry {
public:
    static constexpr double kDefaultPlotWidth = 1000.0;
    static constexpr double kLeft = 120.0;  // lane and band labels
    static constexpr double kRight = 30.0;
    static constexpr double kTitleBaseline = 22.0;
    static constexpr double kBandHeight = 14.0;
    static constexpr double kLaneHeight = 44.0;
    static constexpr double kBarHeight = 16.0;
    static constexpr double kBarOffset = 22.0;     // from the lane's top
    static constexpr double kMarkerOffset = 15.0;  // centre of an engine page's marker
    static constexpr double kUnmeasuredBarWidth = 6.0;
    static constexpr double kMinimumBarWidth = 1.0;
    static constexpr double kLegendRowHeight = 18.0;
    static constexpr std::size_t kLegendColumns = 3;

    explicit TimelineGeometry(const SessionTimeline& timeline,
                              double plotWidth = kDefaultPlotWidth);

    double width() const { return kLeft + plotWidth_ + kRight; }
    double height() const;

    // Horizontal position of a moment, in seconds from the opening.
    double x(long long seconds) const { return kLeft + static_cast<double>(seconds) * scale_; }
    double barWidth(const PageView& page) const;

    double bandTop(SequenceSpan::Kind kind) const;
    double lanesTop() const { return 84.0; }
    double laneTop(std::size_t lane) const {
        return lanesTop() + kLaneHeight * static_cast<double>(lane);
    }
    double lanesBottom() const { return laneTop(laneCount_); }
    double barTop(std::size_t lane) const { return laneTop(lane) + kBarOffset; }
    double markerY(std::size_t lane) const { return laneTop(lane) + kMarkerOffset; }
    double axisY() const { return lanesBottom() + 8.0; }

    // The legend: a heading row, then entries in kLegendColumns columns, for each section.
    enum class LegendSection { Sites, Engines, Key };
    double legendHeadingY(LegendSection section) const;  // baseline of the heading
    double legendEntryX(std::size_t index) const;
    double legendEntryY(LegendSection section, std::size_t index) const;  // top of the entry row
    static constexpr std::size_t kKeyEntries = 6;

private:
    double sectionTop(LegendSection section) const;
    static double sectionHeight(std::size_t entries);

    double plotWidth_;
    double scale_;  // pixels per second
    std::size_t laneCount_;
    std::size_t siteCount_;
    std::size_t engineCount_;
};

}  // namespace tovik
