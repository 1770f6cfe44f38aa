// A session's rows as the run writes them to the event table: the text of their lines, and where
// each row's texts lie in it. At the format's limit a run keeps tens of thousands of rows for the
// synthesis: kept so, their texts cost no second copy and their places four bytes each; the rows
// are viewed from them when asked for.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "event_table/table_row.h"

namespace tovik {

// A row's texts in the columns' order.
using RowTextViews = std::array<std::string_view, kTableRowColumns.size()>;

class WrittenRows {
public:
    WrittenRows() = default;
    // Room for `rows` rows of usual length, so that adding them seldom moves the text.
    explicit WrittenRows(std::size_t rows);

    // Adds a row's line: each text in quotes after its comma, but a first text that is unset
    // (`firstSet` false), which takes nothing at all; the line ends with CR LF. Rows viewed
    // before are no longer valid.
    void addRow(const RowTextViews& texts, bool firstSet);
    // Every line added, exactly as the table's file holds them.
    std::string_view lines() const {
        return lines_ ? std::string_view(*lines_) : std::string_view();
    }

    std::size_t size() const { return places_.size() / kPlacesPerRow; }
    bool empty() const { return places_.empty(); }
    // The row at `index`, viewing this object's text: valid while this object lives and no row
    // is added.
    TableRow row(std::size_t index) const;
    // Appends the rows from `first` on, in order.
    void appendRows(std::vector<TableRow>& rows, std::size_t first = 0) const;

private:
    // For each row, where each of its texts begins, then where its line ends.
    static constexpr std::size_t kPlacesPerRow = kTableRowColumns.size() + 1;

    // Held apart: moving the object keeps every view of its text where it points.
    std::unique_ptr<std::string> lines_;
    std::vector<std::uint32_t> places_;
};

}  // namespace tovik
