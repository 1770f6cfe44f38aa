// The event table as the run builds it, kept in memory session by session while its file is
// written, so that the synthesis and the timeline read exactly what the file says without reading
// the file again. After a failure it holds the sessions closed before it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "event_table/session_row_source.h"
#include "event_table/session_rows.h"

namespace tovik {

class BuiltEventTable final : public SessionRowSource {
public:
    void setHeaderLines(std::string line1, std::string line2);
    // The rows of one closed session, its header row first (as written to the file). A label met
    // again is looked up to its first rows, as a look-up in the file finds the first.
    void addSession(SessionRows&& rows);

    // A table that failed before its header lines holds nothing that could be read back.
    bool ready() override { return headed_; }
    const std::string& headerLine1() const override { return line1_; }
    const std::string& headerLine2() const override { return line2_; }
    bool sessionRows(std::vector<TableRow>& rows, const std::string& label) const override;
    std::size_t rowCount() const override { return rowCount_; }
    // Every row in table order, session header rows included, as the file holds them.
    void allRows(std::vector<TableRow>& rows) const;

private:
    std::string line1_, line2_;
    bool headed_ = false;
    std::vector<std::vector<EventRow>> sessions_;           // in table order
    std::unordered_map<std::string, std::size_t> firstOf_;  // label → its first session
    std::size_t rowCount_ = 0;
};

// The texts of a row exactly as the table's file holds them.
TableRow tableRowOf(const EventRow& row);

}  // namespace tovik
