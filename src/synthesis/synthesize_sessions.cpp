#include "synthesis/synthesize_sessions.h"

#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "event_table/event_table_reader.h"
#include "synthesis/retain_synthesis_rows.h"
#include "synthesis/retained_row.h"
#include "synthesis/session_file_name.h"
#include "synthesis/synthesis_failure.h"
#include "synthesis/synthesis_files.h"
#include "synthesis/synthesis_report.h"
#include "text/counter16.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

namespace {

constexpr std::string_view kPleaseWait = "\r\nVeuiller patienter ...";

// How the table labels the rows of the session of a chosen line.
std::string sessionRowsLabel(std::string_view line) {
    return "session du " + std::string(line);
}

// The grouped file's body: the retained rows of every chosen session, in the order chosen, read
// from the table apart from the sessions' own files (the table is only read meanwhile).
std::string groupedBody(const SessionRowSource& table, const std::vector<std::string>& lines) {
    RetainedRows grouped;
    grouped.reserve(table.rowCount());
    std::vector<TableRow> rows;
    for (const std::string& line : lines) {
        if (!table.sessionRows(rows, sessionRowsLabel(line)))
            throw SynthesisFailure("rows of the session cannot be read");
        retainSynthesisRows(std::span<const TableRow>(rows), grouped);
    }
    return writeSynthesisBody(grouped);
}

// An error of the run itself (the event table, a session line): it ends the run.

class SessionSynthesis {
public:
    SessionSynthesis(SynthesisRun& run, SessionRowSource& table, const std::string& eventFilePath,
                     const std::vector<std::string>& chosenSessions)
        : run_(run),
          table_(table),
          eventFilePath_(eventFilePath),
          lines_(chosenSessions),
          batch_(run.env.fs),
          files_{run, {}, {}, batch_} {}

    SynthesisStatus run() {
        try {
            run_.progress.start(Counter16::of(static_cast<long long>(lines_.size())));
            written_.push_back(namePart(eventFilePath_));
            for (std::size_t k = 0; k < lines_.size(); ++k) processSession(k);
        } catch (const Failure&) {
            // Whatever a step did not handle itself ends the run here; the files of the
            // sessions already done are whole, and take their places.
            batch_.commit();
            run_.env.dialogs.message(
                std::string("Erreur détectée lors de la synthèse de la session "_cp) + label_);
            run_.progress.close();
            return status();
        }
        writeGroupedFile();
        batch_.commit();
        postReport();
        return status();
    }

private:
    SynthesisStatus status() const {
        return files_.writeFailed ? SynthesisStatus::WriteFailed : SynthesisStatus::Written;
    }

    void processSession(std::size_t k) {
        std::string_view line = lines_[k];
        label_ = sessionRowsLabel(line);
        loadTableOnce();
        run_.progress.setComment(std::string("Synthèse de la session "_cp) + std::string(line) +
                                 std::string(kPleaseWait));
        double percent = static_cast<double>(k + 1) * (100.0 / static_cast<double>(lines_.size()));
        run_.progress.advance(percent);

        auto fileName = sessionFileName(table_.headerLine2(), line);
        if (!fileName) throw SynthesisFailure("session not in the expected form");
        std::vector<TableRow> read;
        std::optional<std::span<const TableRow>> rows = table_.heldSessionRows(label_);
        if (!rows) {
            if (!table_.sessionRows(read, label_))
                throw SynthesisFailure("rows of the session cannot be read");
            rows = read;
        }

        RetainedRows retained;
        writeSessionSynthesis(files_, *rows, retained, *fileName, label_);
        if (!run_.groupedOnly)
            written_.push_back(joinPath(folderPart(run_.synthesisFile), *fileName));
        ++processed_;
    }

    // The table is the same for every session: it is read when the first session needs it.
    void loadTableOnce() {
        if (tableLoaded_) return;
        if (!table_.ready()) throw SynthesisFailure("event table cannot be read");
        files_.headerLine1 = table_.headerLine1();
        files_.headerLine2 = table_.headerLine2();
        tableLoaded_ = true;
        startGroupedBody();
    }

    // The grouped file's body is made on a second processor while the sessions' files are
    // written; without a thread to spare, it is made when the grouped file is written.
    void startGroupedBody() {
        auto make = [&table = std::as_const(table_), &lines = lines_] {
            return groupedBody(table, lines);
        };
        try {
            groupedBody_ = std::async(std::launch::async, make);
        } catch (const std::system_error&) {
            groupedBody_ = std::async(std::launch::deferred, make);
        }
    }

    void writeGroupedFile() {
        run_.progress.setComment(std::string("Réalisation du fichier d'analyse globale."_cp) +
                                 label_ + std::string(kPleaseWait));
        // No session chosen: no table read, and a body over no rows.
        writeGroupedSynthesis(
            files_,
            [this] { return groupedBody_.valid() ? groupedBody_.get() : writeSynthesisBody({}); },
            lines_);
        written_.insert(written_.begin(), namePart(run_.synthesisFile));
        run_.progress.close();
    }

    void postReport() {
        if (run_.tableFailed || files_.writeFailed) return;
        SynthesisReport report;
        report.when = run_.env.clock.now();
        report.user = table_.headerLine2();
        report.sessionCount = processed_;
        report.sessions.assign(lines_.begin(), lines_.end());
        report.folder = folderPart(eventFilePath_);
        report.groupedOnly = run_.groupedOnly;
        report.files = written_;
        // The block is a report for people: its paths in the form the operator knows.
        const std::string block = shownPaths(formatSynthesisReport(report));
        run_.panel.postReportBlock(block);
    }

    SynthesisRun& run_;
    SessionRowSource& table_;
    const std::string& eventFilePath_;
    const std::vector<std::string>& lines_;  // the chosen session lines
    ReplacementBatch batch_;
    SynthesisFiles files_;
    bool tableLoaded_ = false;
    std::string label_;  // the session being processed
    std::vector<std::string> written_;
    int processed_ = 0;
    // Declared last: a body still being made when the run ends is waited for first.
    std::future<std::string> groupedBody_;
};

}  // namespace

SynthesisStatus synthesizeSessions(SynthesisRun& run, SessionRowSource& table,
                                   const std::string& eventTableFile,
                                   const std::vector<std::string>& chosenSessions) {
    return SessionSynthesis(run, table, eventTableFile, chosenSessions).run();
}

SynthesisStatus synthesizeSessions(SynthesisRun& run, const std::string& eventTableFile,
                                   const std::vector<std::string>& chosenSessions) {
    EventTableFile table(run.env.fs, eventTableFile);
    return synthesizeSessions(run, table, eventTableFile, chosenSessions);
}

}  // namespace tovik
