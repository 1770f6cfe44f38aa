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
    if (rows.empty() || !isSessionHeader(rows.front())) return;
    std::string label = rows.front().date;
    if (sessions_.contains(label)) return;
    std::vector<EventRow> kept(std::make_move_iterator(rows.begin() + 1),
                               std::make_move_iterator(rows.end()));
    sessions_.emplace(std::move(label), std::move(kept));
}

bool BuiltEventTable::sessionRows(std::vector<TableRow>& rows, const std::string& label) const {
    rows.clear();
    auto found = sessions_.find(label);
    if (found == sessions_.end()) return true;
    rows.reserve(found->second.size());
    for (const EventRow& row : found->second) rows.push_back(tableRowOf(row));
    return true;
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
