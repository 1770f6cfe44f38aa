#include "event_table/built_event_table.h"

#include "event_table/event_table_writer.h"

namespace tovik {

namespace {

bool isSessionHeader(const EventRow& row) {
    return !row.traceRef && row.date.starts_with("session du ");
}

}  // namespace

void BuiltEventTable::setHeaderLines(std::string line1, std::string line2) {
    line1_ = std::move(line1);
    line2_ = std::move(line2);
    headed_ = true;
}

void BuiltEventTable::addSession(SessionRows&& rows) {
    rowCount_ += rows.size();
    if (rows.empty()) return;
    // Rows that no header row introduces cannot be looked up by label, yet the file holds them.
    if (isSessionHeader(rows.front())) firstOf_.try_emplace(rows.front().date, sessions_.size());
    sessions_.emplace_back(std::make_move_iterator(rows.begin()),
                           std::make_move_iterator(rows.end()));
}

bool BuiltEventTable::sessionRows(std::vector<TableRow>& rows, const std::string& label) const {
    rows.clear();
    auto found = firstOf_.find(label);
    if (found == firstOf_.end()) return true;
    const std::vector<EventRow>& session = sessions_[found->second];
    rows.reserve(session.size() - 1);
    for (auto row = session.begin() + 1; row != session.end(); ++row)
        rows.push_back(tableRowOf(*row));
    return true;
}

void BuiltEventTable::allRows(std::vector<TableRow>& rows) const {
    rows.clear();
    rows.reserve(rowCount_);
    for (const std::vector<EventRow>& session : sessions_)
        for (const EventRow& row : session) rows.push_back(tableRowOf(row));
}

TableRow tableRowOf(const EventRow& row) {
    auto texts = rowTexts(row);
    static_assert(std::tuple_size_v<decltype(texts)> + 1 == kTableRowColumns.size());
    TableRow t;
    t.traceRef = row.traceRef.value_or(std::string());
    for (std::size_t i = 0; i < texts.size(); ++i) t.*kTableRowColumns[i + 1] = std::move(texts[i]);
    return t;
}

}  // namespace tovik
