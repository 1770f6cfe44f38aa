// Where the search equations of the result pages are written above their lane. The labels of a
// lane are set in rows (row 0 nearest the markers); a label never runs into another nor past the
// picture's right edge: it takes the lowest free row, is shortened ("…") when the room is short
// (the page's tooltip holds the whole equation), and is left to the tooltip when even a short
// label finds no room.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "timeline/session_timeline.h"

namespace tovik {

struct EquationLabel {
    std::size_t page = 0;  // index into SessionTimeline::pages
    std::size_t row = 0;   // 0: nearest the markers
    double x = 0;          // left end of the text, in pixels
    double width = 0;      // the room the text takes; nothing else of the row lies there
    std::string text;      // Windows-1252: the equation, or its start and "…"
};

struct EquationLabelLayout {
    std::vector<EquationLabel> labels;  // in the order of the pages
    std::vector<std::size_t> laneRows;  // rows used by each lane, at least 1
};

// Where the moments of the session lie: x = left + seconds × scale, texts up to `right`.
struct LabelArea {
    double left = 0;
    double scale = 1;
    double right = 0;
};

inline constexpr double kEquationFontSize = 10.0;
inline constexpr double kEquationRowHeight = 12.0;
inline constexpr std::size_t kEquationRows = 3;
inline constexpr double kEquationOffset = 6.0;  // from the page's marker to its label
inline constexpr double kEquationGap = 8.0;     // between two labels of a row
inline constexpr double kEquationMaxWidth = 180.0;
inline constexpr double kEquationMinWidth = 40.0;  // a shorter label says nothing

EquationLabelLayout layoutEquationLabels(const SessionTimeline& timeline, std::size_t laneCount,
                                         const LabelArea& area);

}  // namespace tovik
