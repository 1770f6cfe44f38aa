#include "event_table/event_table_reader.h"

#include "io/text_file.h"
#include "text/cp1252.h"
#include "text/text.h"
#include "text/text_reader.h"

namespace tovik {

namespace {

constexpr std::size_t kColumns = kEventTableColumns;
static_assert(kTableRowColumns.size() == kColumns);

TableRow rowOf(const EventTableReader& table, std::size_t at) {
    TableRow row;
    for (std::size_t i = 0; i < kColumns; ++i) row.*kTableRowColumns[i] = table.fieldAt(at + i);
    return row;
}

}  // namespace

bool EventTableReader::load(const FileSystem& fs, const std::string& path) {
    auto reader = openTextReader(fs, path).file;
    if (!reader) return false;
    for (auto& line : lines_)
        if (!reader->readLine(line)) return false;
    std::string field;
    while (reader->readField(field)) {
        fields_.push_back({text_.size(), field.size()});
        text_ += field;
    }
    if (reader->failed()) {
        // The field read when the reading broke down may be cut short.
        cutShort_ = true;
        if (!fields_.empty()) fields_.pop_back();
    }

    std::size_t wholeRows = fields_.size() / kColumns;
    for (std::size_t r = 0; r < wholeRows; ++r)
        firstRowByLabel_.try_emplace(std::string(fieldAt(r * kColumns + 1)), r);
    return true;
}

std::optional<std::size_t> EventTableReader::afterSessionHeader(const std::string& label) const {
    auto it = firstRowByLabel_.find(label);
    if (it == firstRowByLabel_.end()) return std::nullopt;
    return (it->second + 1) * kColumns;
}

bool readSessionRows(std::vector<TableRow>& rows, const std::string& label,
                     const EventTableReader& table) {
    rows.clear();
    // Skipping row by row from the head of the table either stops after the session's header
    // row or runs to the end of the table, through a row cut short if there is one.
    auto start = table.afterSessionHeader(label);
    if (!start) return !table.endsCutShort();

    const std::size_t count = table.fieldCount();
    for (std::size_t at = *start; at < count; at += kColumns) {
        if (at + 2 > count) return false;
        if (containsNoCase(table.fieldAt(at + 1), "session du ")) return true;
        if (at + kColumns > count) return false;
        rows.push_back(rowOf(table, at));
    }
    // The gathering ran to the end of what was read.
    return !table.endsCutShort();
}

bool readAllRows(std::vector<TableRow>& rows, const EventTableReader& table) {
    rows.clear();
    const std::size_t count = table.fieldCount();
    rows.reserve(count / kEventTableColumns);
    for (std::size_t at = 0; at + kEventTableColumns <= count; at += kEventTableColumns)
        rows.push_back(rowOf(table, at));
    return !table.endsCutShort();
}

bool EventTableFile::ready() {
    if (!loaded_) loaded_ = table_.load(fs_, path_);
    return *loaded_;
}

}  // namespace tovik
