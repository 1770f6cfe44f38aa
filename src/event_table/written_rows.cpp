#include "event_table/written_rows.h"

#include <algorithm>
#include <utility>

#include "text/text.h"

namespace tovik {

namespace {

constexpr std::size_t kColumns = kTableRowColumns.size();

// What stands between two texts: a closing quote, then a comma and an opening quote, or, after
// the last text, the line's end. The lengths of the texts follow from where they begin.
constexpr std::uint32_t kBetween = 3;
static_assert(kBetween == kCrLf.size() + 1);

// A line's length seldom passes this: the sessions' text is reserved by it.
constexpr std::size_t kUsualLineLength = 256;

}  // namespace

WrittenRows::WrittenRows(std::size_t rows) : lines_(std::make_unique<std::string>()) {
    lines_->reserve(rows * kUsualLineLength);
    places_.reserve(rows * kPlacesPerRow);
}

void WrittenRows::addRow(const RowTextViews& texts, bool firstSet) {
    if (!lines_) lines_ = std::make_unique<std::string>();
    std::string& text = *lines_;
    std::size_t size = kCrLf.size() + (kColumns - 1) * kBetween + (firstSet ? 2 : 0);
    for (std::string_view part : texts) size += part.size();
    const std::size_t start = text.size();
    text.resize(start + size);
    char* const base = text.data();
    char* end = base + start;
    auto put = [&](std::string_view part) {
        places_.push_back(static_cast<std::uint32_t>(end - base));
        end = std::copy(part.begin(), part.end(), end);
    };
    if (firstSet) *end++ = '"';
    put(texts[0]);
    if (firstSet) *end++ = '"';
    for (std::size_t c = 1; c < kColumns; ++c) {
        *end++ = ',';
        *end++ = '"';
        put(texts[c]);
        *end++ = '"';
    }
    std::copy(kCrLf.begin(), kCrLf.end(), end);
    places_.push_back(static_cast<std::uint32_t>(text.size()));
}

TableRow WrittenRows::row(std::size_t index) const {
    // The places were set by addRow over this very text: each text lies within it.
    const char* const text = lines_->data();
    const std::uint32_t* at = places_.data() + index * kPlacesPerRow;
    const std::uint32_t lineStart = index == 0 ? 0 : at[-1];
    TableRow row;
    // A first text without quotes is an unset one: nothing at all stands there.
    const bool firstQuoted = at[0] != lineStart;
    row.*kTableRowColumns[0] = {text + at[0], firstQuoted ? at[1] - kBetween - at[0] : 0};
    for (std::size_t c = 1; c < kColumns; ++c)
        row.*kTableRowColumns[c] = {text + at[c], at[c + 1] - kBetween - at[c]};
    return row;
}

void WrittenRows::appendRows(std::vector<TableRow>& rows, std::size_t first) const {
    if (first >= size()) return;
    rows.reserve(rows.size() + size() - first);
    for (std::size_t i = first; i < size(); ++i) rows.push_back(row(i));
}

}  // namespace tovik
