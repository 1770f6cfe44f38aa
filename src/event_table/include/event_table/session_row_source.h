// Where the synthesis and the timeline take a session's rows from: the table this run has just
// built (in memory), or an event table read back from its file.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "event_table/table_row.h"

namespace tovik {

class SessionRowSource {
public:
    virtual ~SessionRowSource() = default;
    // False when the table cannot be had (a file that cannot be read); the other calls are
    // meaningful only after a true.
    virtual bool ready() = 0;
    // Header line 1 (trace format) and 2 (user's name), without line ends.
    virtual const std::string& headerLine1() const = 0;
    virtual const std::string& headerLine2() const = 0;
    // Empties `rows`, then fills it with the rows of the session whose label ("session du " and
    // the session line) is given; a session that the table lacks gives no row. False when the
    // table ends inside a row that the reading reaches.
    [[nodiscard]] virtual bool sessionRows(std::vector<TableRow>& rows,
                                           const std::string& label) const = 0;
    // The same rows where the source holds them already, read in place and valid until the next
    // call; nullopt when they would have to be read (sessionRows then reads them).
    virtual std::optional<std::span<const TableRow>> heldSessionRows(
        const std::string& label) const {
        static_cast<void>(label);
        return std::nullopt;
    }
    // How many rows the table holds, headers included (a hint for reserving room).
    virtual std::size_t rowCount() const = 0;
};

}  // namespace tovik
