/*
 * Fills in the page titles of a session's rows in the event table. The history records that follow
 * a session's first record, up to the next session, list its saved pages. Each end-of-page row
 * that has a display time is matched by URL to the next unused saved page. The title is then read
 * from that page's local HTML copy under the user's html folder. chercher_titre finds the tag
 * offsets in one streamed pass, and lire_octets reads the title bytes in a second pass.
 */
#include "core/analysis/titrer_pages.h"

#include <memory>
#include <variant>

#include "core/analysis/libelle_action.h"
#include "core/text/line_writer.h"
#include "core/text/paths.h"
#include "core/text/text.h"

namespace tovik {

namespace {

std::string cle_session(const RequeteSession& s) {
    return s.Jour + " " + s.Heure;
}

// Any record other than a session is copied field by field; a session gives an empty page.
RequeteSite page_sauvegardee(const HistoRecord& record) {
    RequeteSite page;
    std::visit(
        [&page](const auto& r) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(r)>, RequeteSession>) {
                page.Jour = r.Jour;
                page.Heure = r.Heure;
                page.URL = r.URL;
                page.FichierHTMLLocal = r.FichierHTMLLocal;
            }
        },
        record);
    return page;
}

// Where the title lies in a file, found in one streamed pass.
struct TitleSpan {
    // readable stays false when the file cannot be opened or a read fails.
    bool readable = false;
    long long start = -1, end = -1;  // byte offsets; end stays -1 when there is no title
};

constexpr std::string_view kOpenTag = "<TITLE>";
constexpr std::string_view kCloseTag = "</TITLE>";
constexpr std::size_t kChunk = 1 << 16;

TitleSpan chercher_titre(const FileSystem& fs, std::string_view path) {
    TitleSpan span;
    FsStatus status;
    auto file = fs.openRead(path, status);
    if (!file) return span;
    std::string window;  // the bytes not yet ruled out, from offset `base`
    long long base = 0;
    std::string chunk(kChunk, '\0');
    while (std::size_t n = file->read(chunk.data(), chunk.size())) {
        window.append(chunk.data(), n);
        if (span.start < 0) {
            // Both tags are searched ignoring case.
            std::size_t open = findNoCase(window, kOpenTag);
            std::size_t close = findNoCase(window, kCloseTag);
            // A closing tag before any opening tag means the file has no title, though it was
            // read.
            if (close != std::string::npos && (open == std::string::npos || close < open)) {
                span.readable = true;  // the first closing tag comes first: no title
                return span;
            }
            // start is the offset just after the opening tag, counted from the start of the file.
            if (open != std::string::npos) span.start = base + open + kOpenTag.size();
        }
        if (span.start >= 0) {
            // The closing tag is searched only from the title's start, which may lie in bytes
            // dropped from the window, hence the 0.
            std::size_t from = span.start > base ? static_cast<std::size_t>(span.start - base) : 0;
            std::size_t close = findNoCase(window, kCloseTag, from);
            if (close != std::string::npos) {
                span.end = base + static_cast<long long>(close);
                span.readable = true;
                return span;
            }
        }
        // Keep only what could still begin a tag cut by the chunk's end.
        std::size_t keep = std::min(window.size(), kCloseTag.size() - 1);
        // At most 7 bytes (the closing tag's length minus one) are kept, so a tag cut by the
        // chunk's end is found once the next chunk arrives. Example: a chunk ending in "</TITL"
        // keeps those 6 bytes, and "E>" completes the tag.
        base += static_cast<long long>(window.size() - keep);
        window.erase(0, window.size() - keep);
    }
    // The end of the file without a closing tag gives a readable file with end -1, reported as
    // untitled.
    span.readable = !file->failed();
    span.end = -1;
    return span;
}

// The bytes [start, end) of a file; nullopt on a read failure.
bool lire_octets(const FileSystem& fs, std::string_view path, long long start, long long end,
                 std::string& out) {
    FsStatus status;
    auto file = fs.openRead(path, status);
    if (!file) return false;
    std::string chunk(kChunk, '\0');
    long long offset = 0;
    // The file is read from its start and only the part of each chunk inside [start, end) is
    // copied. Example: with start 70000 and end 70020, the first 65536-byte chunk gives nothing
    // and the second gives its bytes 4464 to 4484.
    while (offset < end) {
        std::size_t n = file->read(chunk.data(), chunk.size());
        // A file that ends before end is a failure.
        if (n == 0) return false;
        long long chunkEnd = offset + static_cast<long long>(n);
        long long from = std::max(offset, start), to = std::min(chunkEnd, end);
        if (from < to)
            out.append(chunk.data() + (from - offset), static_cast<std::size_t>(to - from));
        offset = chunkEnd;
    }
    return true;
}

}  // namespace

// firstSession maps each session key to the index of its first record; try_emplace keeps the
// earliest when a key repeats. records points into histo, so histo must outlive the index.
HistoSessionIndex::HistoSessionIndex(const Histo& histo) {
    for (const HistoRecord& record : histo) {
        if (const auto* session = std::get_if<RequeteSession>(&record))
            firstSession.try_emplace(cle_session(*session), records.size());
        records.push_back(&record);
    }
}

void PagesSauvegardees::append(RequeteSite page) {
    // Each URL keeps the positions of its pages in the order they were added.
    byUrl_[page.URL].list.push_back(pages_.size());
    pages_.push_back(std::move(page));
}

const RequeteSite* PagesSauvegardees::trouver(const std::string& url) {
    auto it = byUrl_.find(url);
    if (it == byUrl_.end()) return nullptr;
    Positions& positions = it->second;
    // The cursor only moves forward, past positions before start_, so each lookup starts where the
    // last one for that URL stopped.
    while (positions.cursor < positions.list.size() && positions.list[positions.cursor] < start_)
        ++positions.cursor;
    if (positions.cursor == positions.list.size()) return nullptr;
    return &pages_[positions.list[positions.cursor]];
}

void PagesSauvegardees::retirer_jusqua(const RequeteSite* page) {
    // Every page up to and including this one, whatever its URL, is skipped from now on; page must
    // point into pages_.
    start_ = static_cast<std::size_t>(page - pages_.data()) + 1;
}

std::string page_rapport(std::string_view userFolder) {
    return joinPath(joinPath(userFolder, "html"), "digest.htm");
}

PagesSauvegardees lister_pages_sauvegardees(const HistoSessionIndex& histo,
                                            const std::string& sessionKey) {
    PagesSauvegardees pages;
    auto found = histo.firstSession.find(sessionKey);
    // An unknown session key gives an empty list, so no row of it gets a title from a saved copy.
    if (found == histo.firstSession.end()) return pages;
    for (std::size_t i = found->second + 1; i < histo.records.size(); ++i) {
        const HistoRecord& record = *histo.records[i];
        // The next session record ends this session's pages.
        if (std::holds_alternative<RequeteSession>(record)) break;
        pages.append(page_sauvegardee(record));
    }
    return pages;
}

std::string lire_titre_page(const FileSystem& fs, std::string_view path) {
    TitleSpan span = chercher_titre(fs, path);
    // An unreadable file gives kCopieLocaleAbsente and a file without a title gives kSansTitre.
    if (!span.readable) return std::string(kCopieLocaleAbsente);
    if (span.end < 0) return std::string(kSansTitre);
    std::string title;
    if (!lire_octets(fs, path, span.start, span.end, title))
        return std::string(kCopieLocaleAbsente);
    return quotesToApostrophes(title);
}

bool copie_hors_dossier(std::string_view name) {
    // A name starting with a separator, a drive letter followed by ':', or any ".." segment points
    // outside the folder.
    if (!name.empty() && isPathSeparator(name[0])) return true;
    if (name.size() >= 2 && name[1] == ':') return true;  // a drive
    std::size_t start = 0;
    // The loop runs while start <= size, so the last segment is checked too. "a/../b" is caught at
    // its second segment, while "a..b" passes.
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !isPathSeparator(name[end])) ++end;
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

void titrer_pages(std::vector<evtAnalyseGlobale>& rows, const std::string& sessionKey,
                  std::string_view userFolder, const HistoSessionIndex& histo,
                  const FileSystem& fs) {
    PagesSauvegardees pages = lister_pages_sauvegardees(histo, sessionKey);
    const std::string rapport = page_rapport(userFolder);
    const std::string html = joinPath(userFolder, "html");
    for (evtAnalyseGlobale& row : rows) {
        // Only end-of-page rows with a measured display time get a title.
        if (row.stringAction != kLibelleFinPage || row.DureePage.empty()) continue;
        // The report page is read directly: it is not matched against the history and does not use
        // up a saved page.
        if (row.adrURL == rapport) {
            row.TitrePage = lire_titre_page(fs, rapport);
            continue;
        }
        const RequeteSite* page = pages.trouver(row.adrURL);
        if (!page) continue;
        // A copy named outside the html folder is never opened: it counts as missing.
        row.TitrePage = copie_hors_dossier(page->FichierHTMLLocal)
                            ? std::string(kCopieLocaleAbsente)
                            : lire_titre_page(fs, joinPath(html, page->FichierHTMLLocal));
        // Moving past the matched page makes a second visit to the same URL take the next saved
        // copy.
        pages.retirer_jusqua(page);
    }
}

}  // namespace tovik
