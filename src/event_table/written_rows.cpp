#include "event_table/written_rows.h"

#include <string_view>
#include <utility>

namespace tovik {

namespace {

// What stands between two texts: a closing quote, then a comma and an opening quote, or, after
// the last text, the line's end.
constexpr std::uint32_t kBetween = 3;

}  // namespace

WrittenRows::WrittenRows(std::string lines, std::vector<std::uint32_t> places)
    : lines_(std::make_unique<const std::string>(std::move(lines))), places_(std::move(places)) {}

TableRow WrittenRows::row(std::size_t index) const {
    const std::string_view lines = *lines_;
    const std::uint32_t* at = places_.data() + index * kPlacesPerRow;
    const std::uint32_t lineStart = index == 0 ? 0 : at[-1];
    TableRow row;
    // A first text without quotes is an unset one: nothing at all stands there.
    const bool firstQuoted = at[0] != lineStart;
    row.*kTableRowColumns[0] = lines.substr(at[0], firstQuoted ? at[1] - kBetween - at[0] : 0);
    for (std::size_t c = 1; c < kTableRowColumns.size(); ++c)
        row.*kTableRowColumns[c] = lines.substr(at[c], at[c + 1] - kBetween - at[c]);
    return row;
}

void WrittenRows::appendRows(std::vector<TableRow>& rows, std::size_t first) const {
    if (first >= size()) return;
    rows.reserve(rows.size() + size() - first);
    for (std::size_t i = first; i < size(); ++i) rows.push_back(row(i));
}

}  // namespace tovik
