// Reading the event table back, session by session.
//
// The table is read once per run: its three header lines whole, then the stream of fields that
// follows them (fields run across line ends, as the field reader takes them). Looking a session up
// gives exactly what reading the table again from its head would give, hand-edited rows included:
// rows are taken 23 fields at a time from the head of the stream until one whose second field is
// the session label, then gathered until the next row whose second field holds "session du ".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "event_table/event_row.h"
#include "event_table/session_row_source.h"
#include "event_table/table_row.h"
#include "platform/file_system.h"

namespace tovik {

class EventTableReader {
public:
    // False when the table cannot be opened or its three header lines cannot be read. A reading
    // that breaks down further on cuts the stream there: only the sessions whose look-up reaches
    // the cut fail, as they would if the table were read again from its head for each session.
    bool load(const FileSystem& fs, const std::string& path);

    // Header line 1 (trace format) and 2 (user's name), without line ends; line 3, the column
    // titles, is not used.
    const std::string& headerLine1() const { return lines_[0]; }
    const std::string& headerLine2() const { return lines_[1]; }

    // The fields after the header lines, in order.
    std::size_t fieldCount() const { return fields_.size(); }
    std::string_view fieldAt(std::size_t i) const {
        return std::string_view(text_).substr(fields_[i].start, fields_[i].length);
    }

    // Position in the field stream just after the first whole row whose second field is `label`;
    // nullopt when no whole row has it.
    std::optional<std::size_t> afterSessionHeader(const std::string& label) const;
    // True when the stream ends inside a row or where the reading broke down, so that a look-up
    // that reaches the end fails.
    bool endsCutShort() const { return cutShort_ || fields_.size() % kEventTableColumns != 0; }

private:
    struct FieldSpan {
        std::size_t start, length;
    };

    std::string lines_[3];
    std::string text_;  // every field's text, one after the other
    std::vector<FieldSpan> fields_;
    bool cutShort_ = false;  // the reading broke down after the last field kept
    std::unordered_map<std::string, std::size_t> firstRowByLabel_;  // second field → row index
};

// Empties `rows`, then fills it with the rows of the session whose label ("session du " and the
// session line) is given; a session that the table lacks gives no row. False when the table ends
// inside a row that the reading reaches.
[[nodiscard]] bool readSessionRows(std::vector<TableRow>& rows, const std::string& label,
                                   const EventTableReader& table);

// Empties `rows`, then fills it with every row of the table, session header rows included, in
// table order. False when the table ends inside a row or where its reading broke down.
[[nodiscard]] bool readAllRows(std::vector<TableRow>& rows, const EventTableReader& table);

// An event table read back from its file, when the first look-up needs it.
class EventTableFile final : public SessionRowSource {
public:
    EventTableFile(const FileSystem& fs, std::string path) : fs_(fs), path_(std::move(path)) {}

    bool ready() override;
    const std::string& headerLine1() const override { return table_.headerLine1(); }
    const std::string& headerLine2() const override { return table_.headerLine2(); }
    bool sessionRows(std::vector<TableRow>& rows, const std::string& label) const override {
        return readSessionRows(rows, label, table_);
    }
    std::size_t rowCount() const override { return table_.fieldCount() / kEventTableColumns; }

private:
    const FileSystem& fs_;
    std::string path_;
    EventTableReader table_;
    std::optional<bool> loaded_;
};

}  // namespace tovik
