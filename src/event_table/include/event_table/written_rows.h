// A session's rows as the run wrote them to the event table: the text of their lines, and where
// each row's texts lie in it. At the format's limit a run keeps tens of thousands of rows for the
// synthesis: kept so, their texts cost no second copy and their places four bytes each; the rows
// are viewed from them when asked for.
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
    // `lines`: the table's lines, each text in quotes after its comma but a first one that is
    // unset (nothing at all then), each line ended by CR LF. `places`: for each row, where each
    // of its texts begins, then where its line ends; the lengths follow, as the separators are
    // the same everywhere.
    WrittenRows(std::string lines, std::vector<std::uint32_t> places);

    std::size_t size() const { return places_.size() / kPlacesPerRow; }
    bool empty() const { return places_.empty(); }
    // The row at `index`, viewing this object's text: valid while this object lives.
    TableRow row(std::size_t index) const;
    // Appends the rows from `first` on, in order.
    void appendRows(std::vector<TableRow>& rows, std::size_t first = 0) const;

private:
    static constexpr std::size_t kPlacesPerRow = kTableRowColumns.size() + 1;

    // Held apart: moving the object keeps every view of its text where it points.
    std::unique_ptr<const std::string> lines_;
    std::vector<std::uint32_t> places_;
};

}  // namespace tovik
