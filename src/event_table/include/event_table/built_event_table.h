// The event table as the run builds it, kept in memory session by session while its file is
// written, so that the synthesis and the timeline read exactly what the file says without reading
// the file again. After a failure it holds the sessions closed before it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "event_table/session_row_source.h"
#include "event_table/session_rows.h"
#include "event_table/written_rows.h"

namespace tovik {

class BuiltEventTable final : public SessionRowSource {
public:
    void setHeaderLines(std::string line1, std::string line2);
    // One closed session's rows as written to the file; `headed`: the first is the session's
    // header row. A label met again is looked up to its first rows, as a look-up in the
    // file finds the first.
    void addSession(WrittenRows&& rows, bool headed);

    // A table that failed before its header lines holds nothing that could be read back.
    bool ready() override { return headed_; }
    const std::string& headerLine1() const override { return line1_; }
    const std::string& headerLine2() const override { return line2_; }
    bool sessionRows(std::vector<TableRow>& rows, const std::string& label) const override;
    // The rows are viewed afresh at each call: they are valid until the next one.
    std::optional<std::span<const TableRow>> heldSessionRows(
        const std::string& label) const override;
    std::size_t rowCount() const override { return rowCount_; }
    // Every row in table order, session header rows included, as the file holds them.
    void allRows(std::vector<TableRow>& rows) const;

private:
    std::string line1_, line2_;
    bool headed_ = false;
    std::vector<WrittenRows> sessions_;                     // in table order
    std::unordered_map<std::string, std::size_t> firstOf_;  // label → its first session
    std::size_t rowCount_ = 0;
    mutable std::vector<TableRow> viewed_;  // the rows heldSessionRows viewed last
};

// A session's header row: no trace reference, and its label in the date column.
bool isSessionHeader(const EventRow& row);

}  // namespace tovik
