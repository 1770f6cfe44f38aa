// Page and server numbers of the event table, within a session and over the whole run.
//
// The lists are ordered and searched from their start for the first entry with a key; since
// entries are only ever appended, the first match is kept in a hash index, so a session of
// thousands of pages numbers in linear time.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "event_table/event_row.h"
#include "event_table/session_rows.h"
#include "text/counter16.h"
#include "text/text_hash.h"

namespace tovik {

// A list of (key, number) entries, searched for the first entry of a key.
class UrlNumberList {
public:
    // The number of the first entry whose key equals `key`; null when there is none.
    std::optional<int> find(std::string_view key) const;
    void append(std::string_view key, int number);

private:
    TextMap<int> first_;
};

// A list of server names whose number is the 1-based position of the first occurrence.
class ServerNameList {
public:
    // 0 when the name is absent.
    int find(std::string_view name) const;
    // Appends the name and returns the list's new length.
    int append(std::string_view name);
    int length() const { return length_; }

private:
    TextMap<int> first_;
    Counter16 length_;
};

struct PageNumbering {
    UrlNumberList pages;
    Counter16 counter;  // the last page number given (run-wide: the global page number)
};

struct ServerNumbering {
    ServerNameList servers;
    UrlNumberList engines;
};

// The address a page is numbered under: the anchor dropped, and "/" appended to an address
// without extension that does not already end with it.
std::string normalizedAddress(std::string_view url);

// A row of "Appel page", "Page affichée" or "Fin page".
[[nodiscard]] bool isPageRow(const EventRow& row);

// The normalised address of every row of a session (empty for the rows that are not page rows),
// computed once for both page numberings. They are held in one text: a session of thousands of
// pages makes one allocation, not one per page.
class NormalizedAddresses {
public:
    explicit NormalizedAddresses(const SessionRows& rows);
    std::string_view operator[](std::size_t row) const {
        return std::string_view(text_).substr(starts_[row], starts_[row + 1] - starts_[row]);
    }

private:
    std::string text_;
    std::vector<std::size_t> starts_;  // where each row's address begins, then the text's end
};

// Fills `target` (sessionPageNumber or runPageNumber) of every page row of a session.
void numberPages(SessionRows& rows, const NormalizedAddresses& addresses, PageNumbering& numbering,
                 std::optional<int> EventRow::*target);

// Fills `target` (sessionServerNumber or runServerNumber) of every page row of a session; all the
// servers of one search engine share the number of the first of them met.
void numberServers(SessionRows& rows, ServerNumbering& numbering,
                   std::optional<int> EventRow::*target);

}  // namespace tovik
