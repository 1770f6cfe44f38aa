/*
 * Copies the useful events of the chosen sessions from a trace file into a temporary file in the
 * user folder. extraire opens both files, copies the first two lines unchanged and opens the wait
 * bar. copier_evenements then reads event after event and keeps those of a selected session that
 * are not advertising and whose action code is useful. Each kept event is written with its line
 * number in the trace. Any failure throws AnalysisError; garder_evt_utiles catches it, closes the
 * partial output and the bar, and shows a message.
 */
#include "core/analysis/garder_evt_utiles.h"

#include "core/analysis/analysis_error.h"
#include "core/analysis/libelle_action.h"
#include "core/config/pub_file.h"
#include "core/text/line_writer.h"
#include "core/text/paths.h"
#include "core/text/text.h"
#include "core/text/text_reader.h"
#include "core/trace/trace_file.h"

namespace tovik {

namespace {

struct Extraction {
    Program& program;
    std::string_view seancesSelected;
    int reference = 0;  // the line number in the trace
    int total = 0;      // WaitBarTotal: the lines of the temporary file
    // Set once the bar is open, so the error path closes the bar only if it was opened.
    bool barOpen = false;
};

bool est_publicite(const PubFilter& pub, std::string_view contenu) {
    // Both tests run before they are combined, so IsPubType1 is called even when type 2 matched.
    bool type2 = IsPubType2(pub, contenu);
    bool type1 = IsPubType1(pub, contenu);
    return type2 || type1;
}

// The selection switch follows the last session opening: on when its date and time, followed by
// CR LF, occur in the chosen-sessions text.
bool session_choisie(std::string_view seancesSelected, const TraceEvent& opening) {
    // Ending the searched text with CR LF stops a time from matching a longer time in the list
    // that begins with it.
    std::string line = opening.Jour + " " + opening.Heure + std::string(kCrLf);
    return containsNoCase(seancesSelected, line);
}

void copier_evenements(Extraction& x, TextReader& trace, BufferedOutput& out) {
    bool selected = false;
    TraceEvent evt;
    while (!trace.atEnd()) {
        if (!ReadEvtFromFile(trace, evt)) throw AnalysisError{};
        // Every event read is counted, kept or not, so reference stays the event's line number in
        // the trace, after the two header lines that extraire counted.
        compter(x.reference);
        // Code 1 opens a session; the result holds for every following event until the next
        // opening.
        if (evt.CodeAction == 1) selected = session_choisie(x.seancesSelected, evt);
        if (!selected || est_publicite(x.program.pub, evt.Contenu) ||
            !est_code_utile(evt.CodeAction))
            continue;
        if (!ecrire_evt_utile(out, std::to_string(x.reference), evt)) throw AnalysisError{};
        compter(x.total);
        x.program.analysis.waitBar.WaitBarTotal = static_cast<std::int16_t>(x.total);
    }
    // A read error that ends the loop early is still treated as a failure.
    if (trace.failed()) throw AnalysisError{};
}

void extraire(Extraction& x, std::string_view traceFile, std::unique_ptr<BufferedOutput>& out) {
    AnalysisState& state = x.program.analysis;
    FileSystem& fs = x.program.env.fs;
    FsStatus status;
    auto trace = openTextReader(fs, traceFile, status);
    if (!trace) throw AnalysisError{};
    // Truncate discards anything left in the file by an earlier run.
    auto file = fs.openWrite(state.FileEvtUtilesName, WriteMode::Truncate, status);
    if (!file) throw AnalysisError{};
    // The stream is placed in the caller's pointer before any write, so the error handler can
    // close what was written.
    out = std::make_unique<BufferedOutput>(std::move(file));
    std::string line;
    // The two header lines are copied with CR LF added; a trace shorter than two lines is a
    // failure.
    for (int i = 0; i < 2; ++i) {
        if (!trace->readLine(line) || trace->failed()) throw AnalysisError{};
        compter(x.reference);
        if (!out->write(line + std::string(kCrLf))) throw AnalysisError{};
    }
    // The total starts at 2 to count the two copied header lines.
    x.total = 2;
    state.waitBar.WaitBarTotal = 2;
    state.waitBar.OpenWaitBar();  // shown, not advanced, during the extraction
    x.barOpen = true;
    copier_evenements(x, *trace, *out);
    if (!out->close()) throw AnalysisError{};
}

}  // namespace

std::string nom_fichier_evt_utiles(std::string_view userFolder, std::string_view userName) {
    // For user "u1" this gives "temporaire1_de_u1.tmp" inside the user folder.
    return joinPath(userFolder, "temporaire1_de_" + std::string(userName) + ".tmp");
}

bool ecrire_evt_utile(BufferedOutput& out, const std::string& reference, TraceEvent& evt) {
    // Double quotes become apostrophes in the event itself before the CSV line is built.
    evt.Contenu = quotesToApostrophes(evt.Contenu);
    CsvLine line;
    line.text(reference);
    appendTraceFields(line, evt, libelle_action(evt.CodeAction));
    return out.write(line.line());
}

void garder_evt_utiles(Program& program, std::string_view seancesSelected,
                       std::string_view userFolder, std::string_view userName,
                       std::string_view traceFile) {
    AnalysisState& state = program.analysis;
    // The name is stored before extraction, so the next stage finds it even after a failure.
    state.FileEvtUtilesName = nom_fichier_evt_utiles(userFolder, userName);
    Extraction x{program, seancesSelected};
    std::unique_ptr<BufferedOutput> out;
    try {
        extraire(x, traceFile, out);
    } catch (const AnalysisError&) {
        if (out) out->close();  // the lines already written stay
        if (x.barOpen) state.waitBar.CloseWaitBar();
        program.env.dialogs.message("Problème rencontré (garder_evt_utiles)"_cp, Icon::Error);
        return;
    }
    // On success the bar is closed here; the error path closes it itself.
    state.waitBar.CloseWaitBar();
}

}  // namespace tovik
