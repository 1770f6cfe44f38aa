#include "event_table/written_rows.h"

#include <string_view>
#include <utility>

namespace tovik {

WrittenRows::WrittenRows(std::string lines, std::vector<std::uint32_t> spans)
    : lines_(std::make_unique<const std::string>(std::move(lines))), spans_(std::move(spans)) {}

TableRow WrittenRows::row(std::size_t index) const {
    const std::string_view lines = *lines_;
    const std::uint32_t* span = spans_.data() + index * kSpansPerRow;
    TableRow row;
    for (std::string_view TableRow::*column : kTableRowColumns) {
        row.*column = lines.substr(span[0], span[1]);
        span += 2;
    }
    return row;
}

void WrittenRows::appendRows(std::vector<TableRow>& rows, std::size_t first) const {
    if (first >= size()) return;
    rows.reserve(rows.size() + size() - first);
    for (std::size_t i = first; i < size(); ++i) rows.push_back(row(i));
}

}  // namespace tovik
