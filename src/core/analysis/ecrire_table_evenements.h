// The event table: one comma-separated row per useful event of the chosen sessions, session
// after session, each session introduced by a header row, with times, windows, frames, servers,
// page numbers, display times, titles, levels and the search-engine columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/buffered_output.h"
#include "core/analysis/evt_analyse_globale.h"
#include "core/analysis/lignes_session.h"
#include "core/analysis/page_numbering.h"
#include "core/analysis/titrer_pages.h"
#include "core/program.h"

namespace tovik {

// What the table keeps from one session to the next.
struct TableRun {
    TableRun(Program& p, std::string_view folder)
        : program(p), userFolder(folder), histo(p.analysis.HistoAnalyse) {}

    Program& program;
    std::string userFolder;
    HistoSessionIndex histo;
    PageNumbering runPages;  // runPages.counter is NoPageGlobal
    ServerNumbering runServers;
    int linesRead = 2;
    int linesWritten = 2;
};

// Writes the table at FileEventName from the temporary file of useful events, then deletes the
// temporary file (on every path). A failure shows its message and raises ErreurAnalyse.
void ecrire_table_evenements(Program& program, std::string_view userFolder);

// Line 3: the column titles.
void ecrire_entete_evenements(BufferedOutput& out, int& linesWritten);

// One line per row, in order. Throws AnalysisError when the counter passes its limit (nothing
// of the list is written then) or the write fails.
void ecrire_evenements(const LignesSession& rows, BufferedOutput& out, int& linesWritten);

// Completes the rows of a session (numbers, display times, titles) and writes them.
void cloturer_session(TableRun& run, const std::string& sessionKey, LignesSession& rows,
                      BufferedOutput& out);

}  // namespace tovik
