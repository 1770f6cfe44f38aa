#include "event_table/event_table_reader.h"

#include "io/text_file.h"
#include "text/cp1252.h"
#include "text/text.h"
#include "text/text_reader.h"

namespace tovik {

namespace {

constexpr std::size_t kColumns = kEventTableColumns;

TableRow rowOf(const EventTableReader& table, std::size_t at) {
    auto f = [&](std::size_t i) { return std::string(table.fieldAt(i)); };
    TableRow row;
    row.traceRef = f(at);
    row.date = f(at + 1);
    row.time = f(at + 2);
    row.code = f(at + 3);
    row.actionLabel = f(at + 4);
    row.targetFrame = f(at + 5);
    row.window = f(at + 6);
    row.linkType = f(at + 7);
    row.server = f(at + 8);
    row.sessionServerNumber = f(at + 9);
    row.runServerNumber = f(at + 10);
    row.url = f(at + 11);
    row.sessionPageNumber = f(at + 12);
    row.runPageNumber = f(at + 13);
    row.timeInSession = f(at + 14);
    row.timeInSequence = f(at + 15);
    row.pageDuration = f(at + 16);
    row.pageTitle = f(at + 17);
    row.level = f(at + 18);
    row.engineName = f(at + 19);
    row.queryType = f(at + 20);
    row.searchEquation = f(at + 21);
    row.packetNumber = f(at + 22);
    return row;
}

}  // namespace

bool EventTableReader::load(const FileSystem& fs, const std::string& path) {
    FsStatus status;
    auto reader = openTextReader(fs, path, status);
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
    rows.reserve(count / kColumns);
    for (std::size_t at = 0; at + kColumns <= count; at += kColumns)
        rows.push_back(rowOf(table, at));
    return !table.endsCutShort();
}

}  // namespace tovik
