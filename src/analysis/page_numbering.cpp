#include "analysis/page_numbering.h"

#include "engines/split_url.h"
#include "event_table/analysis_error.h"
#include "event_table/code_label.h"
#include "text/text.h"

namespace tovik {

std::optional<int> UrlNumberList::find(const std::string& key) const {
    auto it = first_.find(key);
    if (it == first_.end()) return std::nullopt;
    return it->second;
}

void UrlNumberList::append(const std::string& key, int number) {
    first_.try_emplace(key, number);  // a later entry of the same key is never the first match
}

int ServerNameList::find(const std::string& name) const {
    auto it = first_.find(name);
    return it == first_.end() ? 0 : it->second;
}

int ServerNameList::append(const std::string& name) {
    ++length_;
    first_.try_emplace(name, length_);
    return length_;
}

std::string normalizedAddress(const std::string& url) {
    // The parts join back into the address, the anchor last: dropping it keeps a prefix.
    const UrlParts parts = splitUrl(url);
    std::string address(std::string_view(url).substr(0, url.size() - parts.anchor.size()));
    if (parts.extension.empty() && !endsWith(address, "/")) address += '/';
    return address;
}

bool isPageRow(const EventRow& row) {
    return row.code && (isPageEvent(*row.code) || *row.code == EventCode::PageEnd);
}

std::vector<std::string> normalizedAddresses(const SessionRows& rows) {
    std::vector<std::string> addresses;
    addresses.reserve(rows.size());
    for (const EventRow& row : rows)
        addresses.push_back(isPageRow(row) ? normalizedAddress(row.url) : std::string());
    return addresses;
}

void numberPages(SessionRows& rows, const std::vector<std::string>& addresses,
                 PageNumbering& numbering, std::optional<int> EventRow::*target) {
    int previousNum = 0;
    std::optional<std::int16_t> previousWindow;
    bool previousIsPage = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EventRow& row = rows[i];
        if (!isPageRow(row)) {
            previousNum = 0;
            previousWindow.reset();
            previousIsPage = false;
            continue;
        }
        const std::string& key = addresses[i];
        int num = 0;
        if (std::optional<int> found = numbering.pages.find(key)) {
            num = *found;
        } else if (previousIsPage && row.window == previousWindow && !row.targetFrame.empty()) {
            // A page loaded into a frame of the page just shown in the same window.
            num = previousNum;
            numbering.pages.append(key, num);
        } else {
            ++numbering.counter;
            num = numbering.counter;
            numbering.pages.append(key, num);
        }
        row.*target = num;
        previousNum = num;
        previousWindow = row.window;
        previousIsPage = true;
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
            numbering.engines.append(row.engineName, numbering.servers.length() + 1);
        }
        row.*target = numbering.servers.append(row.server);
    }
}

}  // namespace tovik
