#include "timeline/equation_labels.h"

#include <algorithm>
#include <numeric>

#include "timeline/text_width.h"

namespace tovik {

namespace {

// The labels of one lane, placed in the order of their markers from left to right.
class LaneLabels {
public:
    LaneLabels(const std::vector<PageView>& pages, const LabelArea& area,
               std::vector<EquationLabel>& out)
        : pages_(pages), area_(area), out_(out) {}

    void place(std::size_t index) {
        const PageView& page = pages_[index];
        const double left =
            area_.left + static_cast<double>(page.start) * area_.scale + kEquationOffset;
        const double room = std::min(area_.right - left, kEquationMaxWidth);
        if (room < kEquationMinWidth) return;  // at the right edge: the tooltip says it
        std::size_t row = freeRow(left);
        if (row == kEquationRows) row = rowMadeFree(left);
        if (row == kEquationRows) return;
        std::string text = fitText(page.searchEquation, kEquationFontSize, room);
        const double width = textWidth(text, kEquationFontSize);
        last_[row] = out_.size();
        out_.push_back({index, row, left, width, std::move(text)});
        rowsUsed_ = std::max(rowsUsed_, row + 1);
    }

    std::size_t rowsUsed() const { return std::max<std::size_t>(rowsUsed_, 1); }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    double freeFrom(std::size_t row) const {
        if (last_[row] == kNone) return area_.left;
        const EquationLabel& label = out_[last_[row]];
        return label.x + label.width + kEquationGap;
    }

    // The lowest row whose last label ends before `left`.
    std::size_t freeRow(double left) const {
        for (std::size_t row = 0; row < kEquationRows; ++row)
            if (freeFrom(row) <= left) return row;
        return kEquationRows;
    }

    // No row is free: the row whose last label keeps the most room when shortened to end
    // before `left`, if it keeps enough to say something.
    std::size_t rowMadeFree(double left) {
        std::size_t best = kEquationRows;
        double bestWidth = kEquationMinWidth;
        for (std::size_t row = 0; row < kEquationRows; ++row) {
            const double width = left - kEquationGap - out_[last_[row]].x;
            if (width >= bestWidth) {
                best = row;
                bestWidth = width;
            }
        }
        if (best == kEquationRows) return best;
        EquationLabel& shortened = out_[last_[best]];
        shortened.text =
            fitText(pages_[shortened.page].searchEquation, kEquationFontSize, bestWidth);
        shortened.width = textWidth(shortened.text, kEquationFontSize);
        return best;
    }

    const std::vector<PageView>& pages_;
    const LabelArea& area_;
    std::vector<EquationLabel>& out_;
    std::size_t last_[kEquationRows] = {kNone, kNone, kNone};  // NOLINT(*-avoid-c-arrays)
    std::size_t rowsUsed_ = 0;
};

}  // namespace

EquationLabelLayout layoutEquationLabels(const SessionTimeline& timeline, std::size_t laneCount,
                                         const LabelArea& area) {
    EquationLabelLayout layout;
    layout.laneRows.assign(laneCount, 1);
    std::vector<std::size_t> order(timeline.pages.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return timeline.pages[a].start < timeline.pages[b].start;
    });
    for (std::size_t lane = 0; lane < laneCount; ++lane) {
        LaneLabels labels(timeline.pages, area, layout.labels);
        for (std::size_t index : order) {
            const PageView& page = timeline.pages[index];
            if (page.lane == lane && page.level == PageLevel::EngineResults &&
                !page.searchEquation.empty())
                labels.place(index);
        }
        layout.laneRows[lane] = labels.rowsUsed();
    }
    std::sort(layout.labels.begin(), layout.labels.end(),
              [](const EquationLabel& a, const EquationLabel& b) { return a.page < b.page; });
    return layout;
}

}  // namespace tovik
