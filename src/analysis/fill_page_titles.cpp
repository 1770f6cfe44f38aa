#include "analysis/fill_page_titles.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <variant>

#include "event_table/code_label.h"
#include "text/csv_line.h"
#include "text/paths.h"
#include "text/text.h"

namespace tovik {

namespace {

std::string sessionKeyOf(const SessionRecord& s) {
    return s.date + " " + s.time;
}

PageRecord savedPage(const HistoryRecord& record) {
    PageRecord page;
    std::visit(
        [&page](const auto& r) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(r)>, SessionRecord>) {
                page.date = r.date;
                page.time = r.time;
                page.url = r.url;
                page.savedCopy = r.savedCopy;
            }
        },
        record);
    return page;
}

constexpr std::string_view kOpenTag = "<TITLE>";
constexpr std::string_view kCloseTag = "</TITLE>";
constexpr std::size_t kChunk = 1 << 16;
// A title longer than this is not held while the file is scanned: it is read again afterwards.
constexpr std::size_t kTitleHeld = 1 << 20;

// What one streamed pass over a page copy finds.
struct TitleScan {
    bool readable = false;
    bool found = false;    // an opening tag, then the first closing tag after it
    std::string title;     // the title, when it was short enough to be held
    long long start = -1;  // byte offsets of the title
    long long end = -1;
    bool held = true;
};

class TitleScanner {
public:
    // Takes the next bytes of the file; false once the answer is known.
    bool feed(std::string_view bytes) {
        window_.append(bytes);
        if (scan.start < 0 && !seekOpening()) return false;
        if (scan.start >= 0 && seekClosing()) return false;
        trim();
        return true;
    }
    TitleScan scan;

private:
    // False when the first closing tag comes before any opening tag: no title.
    bool seekOpening() {
        std::size_t open = findNoCase(window_, kOpenTag);
        std::size_t close = findNoCase(window_, kCloseTag);
        if (close != std::string::npos && (open == std::string::npos || close < open)) return false;
        if (open != std::string::npos) {
            std::size_t titleStart = open + kOpenTag.size();
            scan.start = base_ + static_cast<long long>(titleStart);
            drop(titleStart);
            searched_ = 0;
        }
        return true;
    }
    bool seekClosing() {
        std::size_t from = searched_ > kCloseTag.size() ? searched_ - kCloseTag.size() : 0;
        std::size_t close = findNoCase(window_, kCloseTag, from);
        searched_ = window_.size();
        if (close == std::string::npos) return false;
        scan.found = true;
        scan.end = base_ + static_cast<long long>(close);
        if (scan.held) scan.title = window_.substr(0, close);
        return true;
    }
    // Keeps what could still begin a tag cut by the block's end, and the title while it is
    // short enough to be held.
    void trim() {
        if (scan.start >= 0 && scan.held && window_.size() <= kTitleHeld) return;
        if (scan.start >= 0) scan.held = false;
        std::size_t keep = std::min(window_.size(), kCloseTag.size() - 1);
        drop(window_.size() - keep);
        searched_ = window_.size();
    }
    void drop(std::size_t n) {
        window_.erase(0, n);
        base_ += static_cast<long long>(n);
    }

    std::string window_;  // the bytes from offset base_ not yet ruled out
    long long base_ = 0;
    std::size_t searched_ = 0;  // how much of the window was searched for the closing tag
};

TitleScan scanTitle(const FileSystem& fs, std::string_view path) {
    auto file = fs.openRead(path).file;
    if (!file) return {};
    TitleScanner scanner;
    auto chunk = std::make_unique_for_overwrite<char[]>(kChunk);
    bool more = true;
    while (more) {
        std::size_t n = file->read(chunk.get(), kChunk);
        if (n == 0) break;
        more = scanner.feed(std::string_view(chunk.get(), n));
    }
    scanner.scan.readable = !more || !file->failed();
    return scanner.scan;
}

// The bytes [start, end) of a file; false on a read failure.
bool readBytes(const FileSystem& fs, std::string_view path, long long start, long long end,
               std::string& out) {
    auto file = fs.openRead(path).file;
    if (!file) return false;
    auto chunk = std::make_unique_for_overwrite<char[]>(kChunk);
    long long offset = 0;
    while (offset < end) {
        std::size_t n = file->read(chunk.get(), kChunk);
        if (n == 0) return false;
        long long chunkEnd = offset + static_cast<long long>(n);
        long long from = std::max(offset, start), to = std::min(chunkEnd, end);
        if (from < to)
            out.append(chunk.get() + (from - offset), static_cast<std::size_t>(to - from));
        offset = chunkEnd;
    }
    return true;
}

}  // namespace

SessionHistoryIndex::SessionHistoryIndex(const History& history) {
    for (const HistoryRecord& record : history) {
        if (const auto* session = std::get_if<SessionRecord>(&record))
            firstSession.try_emplace(sessionKeyOf(*session), records.size());
        records.push_back(&record);
    }
}

void SavedPages::append(PageRecord page) {
    byUrl_[page.url].list.push_back(pages_.size());
    pages_.push_back(std::move(page));
}

const PageRecord* SavedPages::findText(const std::string& url) {
    auto it = byUrl_.find(url);
    if (it == byUrl_.end()) return nullptr;
    Positions& positions = it->second;
    while (positions.cursor < positions.list.size() && positions.list[positions.cursor] < start_)
        ++positions.cursor;
    if (positions.cursor == positions.list.size()) return nullptr;
    return &pages_[positions.list[positions.cursor]];
}

void SavedPages::removeThrough(const PageRecord* page) {
    start_ = static_cast<std::size_t>(page - pages_.data()) + 1;
}

std::string reportPage(std::string_view userFolder) {
    return joinPath(joinPath(userFolder, "html"), "digest.htm");
}

SavedPages listSavedPages(const SessionHistoryIndex& history, const std::string& sessionKey) {
    SavedPages pages;
    auto found = history.firstSession.find(sessionKey);
    if (found == history.firstSession.end()) return pages;
    for (std::size_t i = found->second + 1; i < history.records.size(); ++i) {
        const HistoryRecord& record = *history.records[i];
        if (std::holds_alternative<SessionRecord>(record)) break;
        pages.append(savedPage(record));
    }
    return pages;
}

std::string readPageTitle(const FileSystem& fs, std::string_view path) {
    TitleScan scan = scanTitle(fs, path);
    if (!scan.readable) return std::string(kMissingSavedCopy);
    if (!scan.found) return std::string(kNoTitle);
    if (!scan.held && !readBytes(fs, path, scan.start, scan.end, scan.title))
        return std::string(kMissingSavedCopy);
    return quotesToApostrophes(scan.title);
}

bool isOutsideHtmlFolder(std::string_view name) {
    if (!name.empty() && isPathSeparator(name[0])) return true;
    if (name.size() >= 2 && name[1] == ':') return true;  // a drive
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !isPathSeparator(name[end])) ++end;
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

std::vector<TitleSource> titleSources(const SessionRows& rows, const std::string& sessionKey,
                                      std::string_view userFolder,
                                      const SessionHistoryIndex& history) {
    SavedPages pages = listSavedPages(history, sessionKey);
    const std::string report = reportPage(userFolder);
    const std::string html = joinPath(userFolder, "html");
    std::vector<TitleSource> sources;
    // The run's file system holds the user's folder: a copy that a link leads out of it cannot be
    // opened there, and counts as missing. One open per copy, nothing resolved beforehand.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EventRow& row = rows[i];
        if (row.code != EventCode::PageEnd || !row.pageDuration.isSet()) continue;
        if (row.url == report) {
            sources.push_back({i, report});
            continue;
        }
        const PageRecord* page = pages.findText(row.url);
        if (!page) continue;
        // A copy named outside the html folder is never opened: it counts as missing.
        sources.push_back(
            {i, isOutsideHtmlFolder(page->savedCopy) ? "" : joinPath(html, page->savedCopy)});
        pages.removeThrough(page);
    }
    return sources;
}

}  // namespace tovik
