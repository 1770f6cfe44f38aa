/*
 * Writes the event table from the useful-events file. It copies that file's two header lines,
 * writes the titles row, then reads the events and groups their rows by session. When an opening
 * event has a new date and time, the previous session is closed: its rows are numbered by page and
 * by server, both within the session and across the run, then timed, titled and written as quoted
 * CSV lines. The first failure throws AnalysisError. The entry point catches it, closes what was
 * written, deletes the useful-events file and reports the failure.
 */
#include "analysis/ecrire_table_evenements.h"

#include <optional>

#include "analysis/calculer_durees_pages.h"
#include "analysis/elapsed_time.h"
#include "analysis/extraire_vers_cadre.h"
#include "engines/analyser_url_moteur.h"
#include "engines/split_url.h"
#include "engines/type_lien.h"
#include "event_table/analysis_error.h"
#include "event_table/libelle_action.h"
#include "io/text_file.h"
#include "text/cp1252.h"
#include "text/line_writer.h"
#include "text/text.h"
#include "text/text_reader.h"
#include "trace/trace_file.h"

namespace tovik {

namespace {

// The text shown in the progress window while events are read, held as CP1252 bytes.
constexpr std::string_view kCommentaire =
    "Sauvegarde du fichiers des événements utiles.\r\nVeuiller patienter ..."_cp;

// The session being read: its key, its start, the start of the current sequence and its rows.
struct SessionEnCours {
    // The opening's date and time, joined by a space. It is empty until the first opening event.
    std::string key;
    std::string sessionStart;
    // Set at each opening and at each event with code 3 or 5. Sequence times are measured from it.
    std::string sequenceStart;
    LignesSession rows;
};

std::string temps(std::string_view debut, std::string_view fin) {
    auto elapsed = temps_ecoule(debut, fin);
    if (!elapsed) throw AnalysisError{};  // a time that cannot be read as a time
    return *elapsed;
}

std::string niveau_hors_moteur(const TableRun& run, const std::string& adrURL) {
    if (adrURL == page_rapport(run.userFolder)) return "Rapport";
    const std::string& users = run.context.usersFolder;
    if (adrURL.size() >= users.size() &&
        equalsNoCase(std::string_view(adrURL).substr(0, users.size()), users))
        return "Page locale";
    return "Site";
}

// Window, server, address, level and engine columns of a page event (codes 10, 13, 14).
void remplir_page(TableRun& run, const TraceEvent& evt, evtAnalyseGlobale& row) {
    // A page end's content is the bare address, whole.
    std::string address = evt.CodeAction == 13 ? evt.Contenu : URLDNav(evt.Contenu);
    // An ignored address leaves every page column empty, so the row keeps only its common columns.
    if (url_a_ignorer(address)) return;
    row.NumFen = std::to_string(evt.NumFen);
    // The server is split from the whole content, while the address column uses the address chosen
    // above.
    row.NomServeur = SplitUrl(evt.Contenu).Serveur;
    row.adrURL = address;
    ResultatMoteur moteur =
        analyser_url_moteur(run.context.moteurs, run.context.lastSimpleSearch, address);
    if (moteur.EstMoteur) {
        row.NomMoteur = moteur.NomMoteur;
        row.TypeDeRequete = moteur.TypeRequete;
        row.EqRech = moteur.EqRech;
        row.NoPaquet = moteur.Paquet;
        // An engine page with no search equation is an engine call. One with an equation is a
        // results page.
        row.Niveau = row.EqRech.empty() ? "Appel" : "Résultats"_cp;
    } else {
        row.Niveau = niveau_hors_moteur(run, row.adrURL);
    }
}

void remplir_clic(const TraceEvent& evt, evtAnalyseGlobale& row) {
    // A link counts as an image when its type text contains " IMG " in any case, and as text
    // otherwise.
    row.TypeLien = containsNoCase(GetTypeLien(evt.Contenu), " IMG ") ? "Image" : "Texte";
    UrlParts parts = SplitUrl(evt.Contenu);
    // The address column of a click holds only the file and extension parts of the split address.
    row.adrURL = parts.Fichier + parts.Extension;
}

// A session opening: the previous session ends when the key changes; a new key starts a session
// with its header row; every opening restarts the sequence time.
void ouvrir_session(TableRun& run, const TraceEvent& evt, SessionEnCours& session,
                    BufferedOutput& out) {
    // An opening at 12/03/2002 10:15:30 gives the key "12/03/2002 10:15:30". The header row shows
    // the same text after "session du ".
    std::string key = evt.Jour + " " + evt.Heure;
    // The first opening finds the key empty, so nothing is closed. A repeated opening with the
    // same key keeps adding to the same session.
    if (!session.key.empty() && session.key != key) {
        cloturer_session(run, session.key, session.rows, out);
        session.rows.clear();
    }
    if (session.key != key) {
        session.key = key;
        session.sessionStart = evt.Heure;
        // Only the day column of the header row is set. Its other columns stay empty and it has no
        // trace reference.
        evtAnalyseGlobale header;
        header.Jour = "session du " + key;
        session.rows.push_back(std::move(header));
    }
    // This runs for every opening, even one with an unchanged key.
    session.sequenceStart = evt.Heure;
}

evtAnalyseGlobale ligne_evenement(TableRun& run, const TraceEvent& evt,
                                  const SessionEnCours& session) {
    // Only useful codes get the date, time, code, label and the two elapsed times. Other codes
    // leave those columns empty, though their page or click columns may still be filled.
    evtAnalyseGlobale row;
    const std::int32_t code = evt.CodeAction;
    if (est_code_utile(code)) {
        row.Jour = evt.Jour;
        row.Heure = evt.Heure;
        row.CodeAction = std::to_string(code);
        row.stringAction = libelle_action(code);
        // Both elapsed times run up to this event's time: one from the sequence start, the other
        // from the session's opening time.
        row.HeureEvtNoteOuNav = temps(session.sequenceStart, evt.Heure);
        row.HeureEvtDansSession = temps(session.sessionStart, evt.Heure);
    }
    if (code == 10 || code == 13 || code == 14) remplir_page(run, evt, row);
    // Codes 10 and 14 also get the target frame, taken from the content.
    if (code == 10 || code == 14) row.Vers = extraire_vers_cadre(CadreDNav(evt.Contenu));
    if (code == 41) remplir_clic(evt, row);
    return row;
}

void lire_evenements(TableRun& run, TextReader& in, BufferedOutput& out) {
    WaitBar& bar = run.context.waitBar;
    SessionEnCours session;
    std::string reference;
    TraceEvent evt;
    while (!in.atEnd()) {
        compter(run.linesRead);
        // The comment is set once, on the third line read.
        if (run.linesRead == 3) bar.setComment(kCommentaire);  // the same text for every line
        // Progress is linesRead as a percentage of WaitBarTotal.
        bar.StepWaitBar(bar.WaitBarStep, run.linesRead * (100.0 / bar.WaitBarTotal));
        // Each line starts with its trace reference, followed by the event. A failed field, a read
        // error or an unreadable event aborts the whole table.
        if (!in.readField(reference) || in.failed() || !ReadEvtFromFile(in, evt))
            throw AnalysisError{};
        // The opening is handled before its row is built, so that row goes into the new session
        // and both of its times count from itself.
        if (evt.CodeAction == 1) ouvrir_session(run, evt, session, out);
        // Codes 3 and 5 restart the sequence time only, not the session time.
        if (evt.CodeAction == 3 || evt.CodeAction == 5) session.sequenceStart = evt.Heure;
        evtAnalyseGlobale row = ligne_evenement(run, evt, session);
        row.RefFichierTrace = reference;
        session.rows.push_back(std::move(row));
    }
    // The loop can also stop on a read error, which is told apart from a true end here.
    if (in.failed()) throw AnalysisError{};
    // The last session is closed at the end of input. Rows read before any opening are closed
    // under an empty key.
    cloturer_session(run, session.key, session.rows, out);
}

void signaler_echec(Dialogs& dialogs, const AnalysisError& error, const std::string& table) {
    // Only an access-denied open gets the hint that another application holds the file. Any other
    // failure gets the generic message with an error icon.
    if (error.status.error == FsError::AccessDenied) {
        dialogs.message(std::string("Erreur dans la création du fichier "_cp) + table +
                            "\r\n\r\nCause probable : ce fichier est ouvert par une autre "
                            "application.",
                        Icon::Information, "Analyse des traces");
    } else {
        dialogs.message(std::string("Erreur détectée lors de la création du fichier "_cp) + table,
                        Icon::Error);
    }
}

void ecrire_ligne(BufferedOutput& out, std::string_view line) {
    if (!out.write(line)) throw AnalysisError{};
}

// Writes the whole table; throws AnalysisError on the first failure.
void ecrire_table(TableRun& run, std::string_view usefulFile, std::string_view tableFile,
                  std::unique_ptr<BufferedOutput>& out) {
    FileSystem& fs = run.context.env.fs;
    FsStatus status;
    // The table is created first, so that a run that fails never leaves the table of an
    // earlier run for the synthesis to read.
    auto file = fs.openWrite(tableFile, WriteMode::Truncate, status);
    // Only this throw passes on the file-system status, which signaler_echec reads to pick its
    // message.
    if (!file) throw AnalysisError{status};
    // The output is handed back through the reference, so the caller can still close it when a
    // later step throws.
    out = std::make_unique<BufferedOutput>(std::move(file));
    auto in = openTextReader(fs, usefulFile, status);
    if (!in) throw AnalysisError{};
    std::string line;
    // The first two lines of the useful file are copied as they stand, each ended with CR LF.
    for (int i = 0; i < 2; ++i) {
        if (!in->readLine(line) || in->failed()) throw AnalysisError{};
        ecrire_ligne(*out, line + std::string(kCrLf));
    }
    ecrire_entete_evenements(*out, run.linesWritten);
    lire_evenements(run, *in, *out);
    if (!out->close()) throw AnalysisError{};
}

}  // namespace

// Writes one row of the fixed titles, counted in linesWritten like each event row.
void ecrire_entete_evenements(BufferedOutput& out, int& linesWritten) {
    CsvLine line;
    for (std::string_view title : kEventTableTitles) line.text(title);
    compter(linesWritten);
    ecrire_ligne(out, line.line());
}

// Builds the whole session as one string and writes it in a single call. Each field is put between
// quotes with no escaping. A row with no reference starts with a comma, so a header row begins
// with `,"session du ` and the key.
void ecrire_evenements(const LignesSession& rows, BufferedOutput& out, int& linesWritten) {
    std::string text;
    auto append = [&text](const std::string& field) {
        text += '"';
        text += field;
        text += '"';
    };
    for (const evtAnalyseGlobale& r : rows) {
        compter(linesWritten);
        if (r.RefFichierTrace) append(*r.RefFichierTrace);  // nothing at all when unset
        for (const std::string* field : {&r.Jour,
                                         &r.Heure,
                                         &r.CodeAction,
                                         &r.stringAction,
                                         &r.Vers,
                                         &r.NumFen,
                                         &r.TypeLien,
                                         &r.NomServeur,
                                         &r.NoServeurSeance,
                                         &r.NoServeurAllSeances,
                                         &r.adrURL,
                                         &r.NoURLSeance,
                                         &r.NoURLAllSeances,
                                         &r.HeureEvtDansSession,
                                         &r.HeureEvtNoteOuNav,
                                         &r.DureePage,
                                         &r.TitrePage,
                                         &r.Niveau,
                                         &r.NomMoteur,
                                         &r.TypeDeRequete,
                                         &r.EqRech,
                                         &r.NoPaquet}) {
            text += ',';
            append(*field);
        }
        text += kCrLf;
    }
    ecrire_ligne(out, text);
}

void cloturer_session(TableRun& run, const std::string& sessionKey, LignesSession& rows,
                      BufferedOutput& out) {
    // The normalized addresses are computed once and shared by both page numberings.
    const std::vector<std::string> adresses = adresses_normalisees(rows);
    PageNumbering sessionPages;
    // Session numbering starts fresh for each session, while the run numbering carries through
    // every session of the run. The same page therefore keeps its run number across sessions.
    numeroter_pages(rows, adresses, sessionPages, &evtAnalyseGlobale::NoURLSeance);
    numeroter_pages(rows, adresses, run.runPages, &evtAnalyseGlobale::NoURLAllSeances);
    ServerNumbering sessionServers;
    numeroter_serveurs(rows, sessionServers, &evtAnalyseGlobale::NoServeurSeance);
    numeroter_serveurs(rows, run.runServers, &evtAnalyseGlobale::NoServeurAllSeances);
    // Durations are computed after numbering and before titling and writing.
    calculer_durees_pages(rows);
    titrer_pages(rows, sessionKey, run.userFolder, run.histo, run.context.env.fs);
    ecrire_evenements(rows, out, run.linesWritten);
}

// Returns true when the table was written. On failure it shows a message and returns false.
bool ecrire_table_evenements(const AnalysisContext& context, const Histo& histo,
                             std::string_view usefulFile, std::string_view tableFile,
                             std::string_view userFolder) {
    WaitBar& bar = context.waitBar;
    TableRun run(context, userFolder, histo);
    bar.OpenWaitBar();
    std::optional<AnalysisError> failure;
    {
        std::unique_ptr<BufferedOutput> out;
        try {
            ecrire_table(run, usefulFile, tableFile, out);
        } catch (const AnalysisError& error) {
            failure = error;
        }
        // The table keeps the sessions already closed.
        if (out) out->close();
    }
    // The useful-events file is removed whether the table succeeded or not.
    context.env.fs.removeFile(usefulFile);
    if (failure) {
        // The progress window stays: the synthesis, which runs next, opens and closes it.
        signaler_echec(context.env.dialogs, *failure, std::string(tableFile));
        return false;
    }
    bar.CloseWaitBar();
    // The progress total becomes the number of lines counted in linesWritten: the title row and
    // every event row, not the two copied lines.
    bar.WaitBarTotal = static_cast<std::int16_t>(run.linesWritten);
    return true;
}

}  // namespace tovik
