// A session's rows as the run wrote them to the event table: the text of their lines, and where
// each row's texts lie in it. At the format's limit a run keeps tens of thousands of rows for the
// synthesis: kept so, their texts cost no second copy and their places eight bytes each; the
// rows are viewed from them when asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "event_table/table_row.h"

namespace tovik {

class WrittenRows {
public:
    WrittenRows() = default;
    // `spans`: for each row, for each column in order, where its text begins in `lines` and how
    // long it is.
    WrittenRows(std::string lines, std::vector<std::uint32_t> spans);

    std::size_t size() const { return spans_.size() / kSpansPerRow; }
    bool empty() const { return spans_.empty(); }
    // The row at `index`, viewing this object's text: valid while this object lives.
    TableRow row(std::size_t index) const;
    // Appends the rows from `first` on, in order.
    void appendRows(std::vector<TableRow>& rows, std::size_t first = 0) const;

private:
    static constexpr std::size_t kSpansPerRow = kTableRowColumns.size() * 2;

    // Held apart: moving the object keeps every view of its text where it points.
    std::unique_ptr<const std::string> lines_;
    std::vector<std::uint32_t> spans_;
};

}  // namespace tovik
