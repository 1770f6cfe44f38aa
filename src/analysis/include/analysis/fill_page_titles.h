// Titles of the displayed pages, read from the local copies that TOVIK saved in the user's html
// folder and that the session history names.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "event_table/event_row.h"
#include "event_table/session_rows.h"
#include "platform/file_system.h"
#include "trace/history.h"

namespace tovik {

inline constexpr std::string_view kNoTitle = "Sans Titre";
inline constexpr std::string_view kMissingSavedCopy = "Copie locale absente";

// Where each session of a history begins, so that every session of a run finds its saved pages
// without walking the history from its start again.
class SessionHistoryIndex {
public:
    explicit SessionHistoryIndex(const History& history);

    std::vector<const HistoryRecord*> records;
    // Session key (date, one space, time) -> position of its first "O" record in `records`.
    std::unordered_map<std::string, std::size_t> firstSession;
};

// The saved pages of one session, consumed from their start as titles are found. A search for
// the first page of an address goes through an index, not along the list.
class SavedPages {
public:
    void append(PageRecord page);
    std::size_t size() const { return pages_.size() - start_; }
    // The first remaining page whose URL equals `url`; null when none.
    const PageRecord* findText(const std::string& url);
    // Removes that page and every page saved before it.
    void removeThrough(const PageRecord* page);

private:
    struct Positions {
        std::vector<std::size_t> list;
        std::size_t cursor = 0;
    };
    std::vector<PageRecord> pages_;
    std::size_t start_ = 0;
    std::unordered_map<std::string, Positions> byUrl_;
};

// The report page of a user: user folder \html\digest.htm.
std::string reportPage(std::string_view userFolder);

// Every page ("S") and engine page ("M") record that follows the first session record of the
// key, up to the next session record, as PageRecord holding date, time, url and
// savedCopy.
SavedPages listSavedPages(const SessionHistoryIndex& history, const std::string& sessionKey);

// The text between the first "<TITLE>" and the first "</TITLE>" (case ignored), double quotes
// turned into apostrophes; "Sans Titre" without such a pair; "Copie locale absente" when the file
// cannot be opened or read. The file is streamed: a huge copy is never held in memory.
std::string readPageTitle(const FileSystem& fs, std::string_view path);

// A saved copy's name that would lead outside the html folder (absolute, or a ".." segment).
[[nodiscard]] bool isOutsideHtmlFolder(std::string_view savedCopy);

// A "Fin page" row with a display time that gets a title, and the copy it is read from (empty:
// a copy named outside the html folder, never opened, whose title is kMissingSavedCopy).
struct TitleSource {
    std::size_t row;
    std::string path;
};

// The rows of a session that get a title, in row order, each with its copy.
std::vector<TitleSource> titleSources(const SessionRows& rows, const std::string& sessionKey,
                                      std::string_view userFolder,
                                      const SessionHistoryIndex& history);

}  // namespace tovik
