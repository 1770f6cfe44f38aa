/*
 * Copies the useful events of the chosen sessions from a trace into a temporary comma-separated
 * file in the user's folder, each line led by the event's line number in the trace. extraire opens
 * both files, copies the trace's two header lines and opens the wait bar; copier_evenements then
 * streams the events, switching selection at each session opening and skipping advertisements and
 * codes that are not useful. Any AnalysisError closes the output and the bar, shows a message, and
 * still returns the file name, so lines written before the failure remain.
 */
#include "analysis/garder_evt_utiles.h"

#include "config/pub_file.h"
#include "event_table/analysis_error.h"
#include "event_table/libelle_action.h"
#include "io/text_file.h"
#include "text/line_writer.h"
#include "text/paths.h"
#include "text/text.h"
#include "text/text_reader.h"
#include "trace/trace_file.h"

namespace tovik {

namespace {

struct Extraction {
    const AnalysisContext& context;
    std::string_view seancesSelected;
    std::string usefulFile;
    int reference = 0;  // the line number in the trace
    int total = 0;      // WaitBarTotal: the lines of the temporary file
    // Tells the error path whether CloseWaitBar is owed: the bar opens only once the header lines
    // are copied.
    bool barOpen = false;
};

bool est_publicite(const PubFilter& pub, std::string_view contenu) {
    bool type2 = IsPubType2(pub, contenu);
    bool type1 = IsPubType1(pub, contenu);
    return type2 || type1;
}

// The selection switch follows the last session opening: on when its date and time, followed by
// CR LF, occur in the chosen-sessions text.
bool session_choisie(std::string_view seancesSelected, const TraceEvent& opening) {
    // The chosen text is searched anywhere, so an opening "2/03/2002 10:15:30" is also found
    // inside a chosen line "12/03/2002 10:15:30".
    std::string line = opening.Jour + " " + opening.Heure + std::string(kCrLf);
    return containsNoCase(seancesSelected, line);
}

void copier_evenements(Extraction& x, TextReader& trace, BufferedOutput& out) {
    bool selected = false;
    TraceEvent evt;
    while (!trace.atEnd()) {
        if (!ReadEvtFromFile(trace, evt)) throw AnalysisError{};
        // Counted for every event read, kept or not.
        compter(x.reference);
        // Events before the first code-1 event are never selected; each code-1 event sets the
        // switch anew, on or off.
        if (evt.CodeAction == 1) selected = session_choisie(x.seancesSelected, evt);
        if (!selected || est_publicite(x.context.pub, evt.Contenu) ||
            !est_code_utile(evt.CodeAction))
            continue;
        // The line is written before total is counted, so total only ever counts lines already
        // handed to the output.
        if (!ecrire_evt_utile(out, std::to_string(x.reference), evt)) throw AnalysisError{};
        compter(x.total);
        x.context.waitBar.WaitBarTotal = static_cast<std::int16_t>(x.total);
    }
    if (trace.failed()) throw AnalysisError{};
}

void extraire(Extraction& x, std::string_view traceFile, std::unique_ptr<BufferedOutput>& out) {
    WaitBar& bar = x.context.waitBar;
    FileSystem& fs = x.context.env.fs;
    FsStatus status;
    auto trace = openTextReader(fs, traceFile, status);
    if (!trace) throw AnalysisError{};
    auto file = fs.openWrite(x.usefulFile, WriteMode::Truncate, status);
    if (!file) throw AnalysisError{};
    out = std::make_unique<BufferedOutput>(std::move(file));
    std::string line;
    // The header lines count in the reference too, so it stays each event's line number in the
    // trace.
    for (int i = 0; i < 2; ++i) {
        if (!trace->readLine(line) || trace->failed()) throw AnalysisError{};
        compter(x.reference);
        if (!out->write(line + std::string(kCrLf))) throw AnalysisError{};
    }
    // The total starts at the two header lines already written.
    x.total = 2;
    bar.WaitBarTotal = 2;
    bar.OpenWaitBar();  // shown, not advanced, during the extraction
    x.barOpen = true;
    copier_evenements(x, *trace, *out);
    // A close that fails throws like a failed write, so the run reports the problem.
    if (!out->close()) throw AnalysisError{};
}

}  // namespace

std::string nom_fichier_evt_utiles(std::string_view userFolder, std::string_view userName) {
    // Example: user name "u1" gives temporaire1_de_u1.tmp in the user's folder.
    return joinPath(userFolder, "temporaire1_de_" + std::string(userName) + ".tmp");
}

bool ecrire_evt_utile(BufferedOutput& out, const std::string& reference, TraceEvent& evt) {
    // Quotes in the content become apostrophes before the line is built; the caller's event is
    // changed too.
    evt.Contenu = quotesToApostrophes(evt.Contenu);
    CsvLine line;
    line.text(reference);
    appendTraceFields(line, evt, libelle_action(evt.CodeAction));
    return out.write(line.line());
}

std::string garder_evt_utiles(const AnalysisContext& context, std::string_view seancesSelected,
                              std::string_view userFolder, std::string_view userName,
                              std::string_view traceFile) {
    // The file name is set before anything opens, so it is returned even when the trace cannot be
    // opened.
    Extraction x{context, seancesSelected, nom_fichier_evt_utiles(userFolder, userName)};
    std::unique_ptr<BufferedOutput> out;
    try {
        // out is passed by reference so the error path can close whatever extraire managed to
        // open.
        extraire(x, traceFile, out);
    } catch (const AnalysisError&) {
        if (out) out->close();  // the lines already written stay
        if (x.barOpen) context.waitBar.CloseWaitBar();
        context.env.dialogs.message("Problème rencontré (garder_evt_utiles)"_cp, Icon::Error);
        return x.usefulFile;
    }
    // On success the output was already closed inside extraire; only the bar remains to close.
    context.waitBar.CloseWaitBar();
    return x.usefulFile;
}

}  // namespace tovik
