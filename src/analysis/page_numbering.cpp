/*
 * Gives each page row a page number and a server number, once within its session and once over the
 * whole run. NormalizedAddresses builds every row's address once in a single text, and both
 * numberPages passes look addresses up by row index in it. numberPages and numberServers keep
 * their state in the PageNumbering and ServerNumbering they are given, so the run-wide numbers
 * depend on the sessions being passed in order. Each list keeps only the first number given to a
 * key, so a number never changes once given.
 */
#include "analysis/page_numbering.h"

#include "engines/split_url.h"
#include "event_table/analysis_error.h"
#include "event_table/code_label.h"
#include "text/text.h"

namespace tovik {

std::optional<int> UrlNumberList::find(std::string_view key) const {
    auto it = first_.find(key);
    if (it == first_.end()) return std::nullopt;
    return it->second;
}

void UrlNumberList::append(std::string_view key, int number) {
    // A later entry of the same key is never the first match.
    first_.try_emplace(std::string(key), number);
}

int ServerNameList::find(std::string_view name) const {
    auto it = first_.find(name);
    return it == first_.end() ? 0 : it->second;
}

int ServerNameList::append(std::string_view name) {
    ++length_;
    first_.try_emplace(std::string(name), length_);
    return length_;
}

namespace {

void appendNormalizedAddress(std::string& out, std::string_view url) {
    // The parts join back into the address, the anchor last: dropping it keeps a prefix.
    const UrlParts parts = splitUrl(url);
    const std::string_view address = url.substr(0, url.size() - parts.anchor.size());
    out += address;
    if (parts.extension.empty() && !endsWith(address, "/")) out += '/';
}

}  // namespace

std::string normalizedAddress(std::string_view url) {
    std::string address;
    appendNormalizedAddress(address, url);
    return address;
}

bool isPageRow(const EventRow& row) {
    return row.code && (isPageEvent(*row.code) || *row.code == EventCode::PageEnd);
}

NormalizedAddresses::NormalizedAddresses(const SessionRows& rows) {
    // There is one start per row plus the end of the text; a row that is not a page row adds
    // nothing, so its start equals the next one and its view is empty.
    starts_.reserve(rows.size() + 1);
    for (const EventRow& row : rows) {
        starts_.push_back(text_.size());
        if (isPageRow(row)) appendNormalizedAddress(text_, row.url);
    }
    starts_.push_back(text_.size());
}

void numberPages(SessionRows& rows, const NormalizedAddresses& addresses, PageNumbering& numbering,
                 std::optional<int> EventRow::*target) {
    // A row that is not a page row resets this, so a frame only inherits from a page row directly
    // before it.
    const EventRow* previous = nullptr;  // the row before, when it is a page row
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EventRow& row = rows[i];
        if (!isPageRow(row)) {
            previous = nullptr;
            continue;
        }
        const std::string_view key = addresses[i];
        int num = 0;
        // An address already numbered keeps its number; for the run numbering this also holds
        // across sessions.
        if (std::optional<int> found = numbering.pages.find(key)) {
            num = *found;
        } else if (previous && row.window == previous->window && !row.targetFrame.empty()) {
            // A page loaded into a frame of the page just shown in the same window.
            num = *(previous->*target);
            // The frame's address is recorded under its parent's number, so a later visit to it
            // reuses that number without using up the counter.
            numbering.pages.append(key, num);
        } else {
            // The counter is raised first: with counter 4, the new page is numbered 5.
            ++numbering.counter;
            num = numbering.counter;
            numbering.pages.append(key, num);
        }
        row.*target = num;
        previous = &row;
    }
}

void numberServers(SessionRows& rows, ServerNumbering& numbering,
                   std::optional<int> EventRow::*target) {
    for (EventRow& row : rows) {
        if (!isPageRow(row)) continue;
        if (int position = numbering.servers.find(row.server)) {
            row.*target = position;
            continue;
        }
        if (!row.engineName.empty()) {
            if (std::optional<int> engine = numbering.engines.find(row.engineName)) {
                row.*target = *engine;
                continue;
            }
            // servers.length() + 1 is the number that the append below gives this server. With 3
            // servers listed, the engine and this server both get 4, and later unlisted servers of
            // the same engine take 4 through the lookup above.
            numbering.engines.append(row.engineName, numbering.servers.length() + 1);
        }
        row.*target = numbering.servers.append(row.server);
    }
}

}  // namespace tovik
