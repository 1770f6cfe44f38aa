// The event table: one comma-separated row per useful event of the chosen sessions, session
// after session, each session introduced by a header row, with times, windows, frames, servers,
// page numbers, display times, titles, levels and the search-engine columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/page_numbering.h"
#include "analysis/titrer_pages.h"
#include "event_table/evt_analyse_globale.h"
#include "event_table/lignes_session.h"
#include "io/buffered_output.h"

namespace tovik {

// What the table keeps from one session to the next.
struct TableRun {
    TableRun(const AnalysisContext& c, std::string_view folder, const Histo& h)
        : context(c), userFolder(folder), histo(h) {}

    const AnalysisContext& context;
    std::string userFolder;
    HistoSessionIndex histo;
    PageNumbering runPages;  // runPages.counter is NoPageGlobal
    ServerNumbering runServers;
    int linesRead = 2;
    int linesWritten = 2;
};

// Writes the table at `tableFile` from the temporary file of useful events, then deletes the
// temporary file (on every path). A failure shows its message and returns false (the run's
// file-creation failure: no report block).
[[nodiscard]] bool ecrire_table_evenements(const AnalysisContext& context, const Histo& histo,
                                           std::string_view usefulFile, std::string_view tableFile,
                                           std::string_view userFolder);

// Line 3: the column titles.
void ecrire_entete_evenements(BufferedOutput& out, int& linesWritten);

// One line per row, in order. Throws AnalysisError when the counter passes its limit (nothing
// of the list is written then) or the write fails.
void ecrire_evenements(const LignesSession& rows, BufferedOutput& out, int& linesWritten);

// Completes the rows of a session (numbers, display times, titles) and writes them.
void cloturer_session(TableRun& run, const std::string& sessionKey, LignesSession& rows,
                      BufferedOutput& out);

}  // namespace tovik
