#include "synthesis/synthesis_files.h"

#include <exception>
#include <memory>

#include "io/replacing_file.h"
#include "io/write_failure_cause.h"
#include "synthesis/engine_synthesis.h"
#include "synthesis/page_visits.h"
#include "synthesis/retain_synthesis_rows.h"
#include "synthesis/sequence_synthesis.h"
#include "synthesis/site_synthesis.h"
#include "text/box_titles.h"
#include "text/cp1252.h"
#include "text/csv_line.h"
#include "text/paths.h"
#include "text/text.h"

namespace tovik {

namespace {

// How a writer reports a failure: the name it shows, and the icon of the general message.
struct FileShown {
    std::string name;
    Icon otherIcon;
};

void reportFailure(SynthesisFiles& f, FsStatus status, const FileShown& shown) {
    f.writeFailed = true;
    const std::string cause = writeFailureCause(status, shown.name);
    if (status.error == FsError::AccessDenied) {
        std::string text = std::string("Erreur dans la création du fichier "_cp) + shown.name;
        text += "\r\n\r\nCause probable : ce fichier est ouvert par une autre application.";
        f.run.env.dialogs.message(text + cause, Icon::Information, kAnalysisTitle);
    } else {
        std::string text =
            std::string("Erreur détectée lors de la création du fichier "_cp) + shown.name;
        f.run.env.dialogs.message(text + cause, shown.otherIcon);
    }
}

// Writes the header, then computes and writes the body, into a temporary file that takes the
// place of the file only when complete: on a failure the file stays as it was, and the failure
// is reported.
void writeSynthesisFile(SynthesisFiles& f, const std::string& path, const FileShown& shown,
                        const std::string& header, const SynthesisBody& body) {
    auto replacing = f.batch.replacing(path);
    Opened<OutputFile> opened = replacing->create();
    if (!opened.file) {
        reportFailure(f, opened.status, shown);
        return;
    }
    OutputFile* file = opened.file.get();
    bool written = false;
    try {
        written = file->write(header) && file->write(body());
    } catch (const Failure&) {
        written = false;
    }
    bool closed = file->close();
    if (!written || !closed) {
        // A failed write keeps the general message; only its cause is told.
        reportFailure(f, FsStatus::failure(FsError::Other, file->failure().cause), shown);
        return;
    }
    // The files of the run take their places together, once all are written.
    f.batch.add(std::move(replacing), [&f, shown](FsStatus why) { reportFailure(f, why, shown); });
}

}  // namespace

void writeSynthesisHeader(std::string& out, std::string_view headerLine1,
                          std::string_view headerLine2, std::string_view text) {
    out += CsvLine().text(headerLine1).line();
    out += CsvLine().text(headerLine2).line();
    for (std::size_t end = text.find(kCrLf); end != std::string_view::npos;
         end = text.find(kCrLf)) {
        out += CsvLine().text(text.substr(0, end)).line();
        text.remove_prefix(end + kCrLf.size());
    }
}

std::string writeSynthesisBody(const RetainedRows& rows) {
    SequenceSynthesis notes;
    SiteSynthesis sites;
    EngineSynthesis engines;
    computeSequences(rows, notes);
    PageVisits visits(rows);
    computeSites(rows, visits, sites);
    computeEngines(rows, visits, engines);

    std::string out;
    out += CsvLine().text("").line();
    out += CsvLine().text("SYNTHESE QUANTITATIVE").line();
    writeSequences(notes, out);
    writeEngines(engines, out);
    writeSites(sites, out);
    out += CsvLine().text("").line();
    out += CsvLine().text("SYNTHESE QUALITATIVE").line();
    writeChronology(notes, out);
    writeEnginesAndQueries(engines, out);
    writeSitesAndPages(sites, out);
    return out;
}

void writeSessionSynthesis(SynthesisFiles& f, std::span<const TableRow> rows,
                           RetainedRows& retained, const std::string& fileName,
                           const std::string& sessionLabel) {
    retainSynthesisRows(rows, retained);
    // In grouped-only mode no file is opened: one of that name is left as it is.
    if (f.run.groupedOnly) return;

    std::string header;
    writeSynthesisHeader(header, f.headerLine1, f.headerLine2, "\r\n" + sessionLabel + "\r\n");
    std::string path = joinPath(folderPart(f.run.synthesisFile), fileName);
    writeSynthesisFile(f, path, {fileName, Icon::Error}, header,
                       [&retained] { return writeSynthesisBody(retained); });
}

void writeGroupedSynthesis(SynthesisFiles& f, const SynthesisBody& body,
                           const std::vector<std::string>& chosenSessions) {
    std::string sessions = "\r\nSESSIONS REGROUPEES\r\n";
    for (const std::string& line : chosenSessions) {
        sessions += ' ';
        sessions += line;
        sessions += kCrLf;
    }
    std::string header;
    writeSynthesisHeader(header, f.headerLine1, f.headerLine2, sessions);
    const std::string& path = f.run.synthesisFile;
    writeSynthesisFile(f, path, {path, Icon::None}, header, body);
}

}  // namespace tovik
