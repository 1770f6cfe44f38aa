#include "event_table/built_event_table.h"

namespace tovik {

bool isSessionHeader(const EventRow& row) {
    return !row.traceRef && row.date.starts_with("session du ");
}

void BuiltEventTable::setHeaderLines(std::string line1, std::string line2) {
    line1_ = std::move(line1);
    line2_ = std::move(line2);
    headed_ = true;
}

void BuiltEventTable::addSession(WrittenRows&& rows, bool headed) {
    rowCount_ += rows.size();
    if (rows.empty()) return;
    // Rows that no header row introduces cannot be looked up by label, yet the file holds them.
    if (headed) firstOf_.try_emplace(std::string(rows.row(0).date), sessions_.size());
    sessions_.push_back(std::move(rows));
}

std::optional<std::span<const TableRow>> BuiltEventTable::heldSessionRows(
    const std::string& label) const {
    static_cast<void>(sessionRows(viewed_, label));
    return std::span<const TableRow>(viewed_);
}

bool BuiltEventTable::sessionRows(std::vector<TableRow>& rows, const std::string& label) const {
    rows.clear();
    auto found = firstOf_.find(label);
    if (found != firstOf_.end()) sessions_[found->second].appendRows(rows, 1);
    return true;
}

void BuiltEventTable::allRows(std::vector<TableRow>& rows) const {
    rows.clear();
    rows.reserve(rowCount_);
    for (const WrittenRows& session : sessions_) session.appendRows(rows);
}

}  // namespace tovik
