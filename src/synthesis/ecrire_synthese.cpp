#include "synthesis/ecrire_synthese.h"

#include <exception>
#include <memory>

#include "synthesis/garder_evts_synthese.h"
#include "synthesis/lignes_seances.h"
#include "synthesis/notes_navigations.h"
#include "synthesis/synthese_moteurs.h"
#include "synthesis/synthese_sites.h"
#include "synthesis/visites_pages.h"
#include "text/cp1252.h"
#include "text/line_writer.h"
#include "text/paths.h"
#include "text/text.h"

namespace tovik {

namespace {

// How a writer reports a failure: the name it shows, and the icon of the general message.
struct FileShown {
    std::string name;
    Icon otherIcon;
};

void reportFailure(SyntheseFichiers& f, FsError error, const FileShown& shown) {
    f.run.ErreurAnalyse = true;
    if (error == FsError::AccessDenied) {
        std::string text = std::string("Erreur dans la création du fichier "_cp) + shown.name;
        text += "\r\n\r\nCause probable : ce fichier est ouvert par une autre application.";
        f.run.env.dialogs.message(text, Icon::Information, "Analyse des traces");
    } else {
        std::string text =
            std::string("Erreur détectée lors de la création du fichier "_cp) + shown.name;
        f.run.env.dialogs.message(text, shown.otherIcon);
    }
}

// Creates the file (an existing one is emptied), writes the header, then computes and writes the
// body. On a failure the file keeps what was written before it, is closed, and the failure is
// reported.
void writeSynthesisFile(SyntheseFichiers& f, const std::string& path, const FileShown& shown,
                        const std::string& header, const RetainedRows& rows) {
    FsStatus status;
    std::unique_ptr<OutputFile> file = f.run.env.fs.openWrite(path, WriteMode::Truncate, status);
    if (!file) {
        reportFailure(f, status.error, shown);
        return;
    }
    bool written = false;
    try {
        written = file->write(header) && file->write(ecrire_corps_synthese(rows));
    } catch (const std::exception&) {
        written = false;
    }
    bool closed = file->close();
    if (!written || !closed) reportFailure(f, FsError::Other, shown);
}

}  // namespace

void ecrire_entete_synthese(std::string& out, std::string_view ligne1, std::string_view ligne2,
                            std::string_view texte) {
    out += CsvLine().text(ligne1).line();
    out += CsvLine().text(ligne2).line();
    for (std::size_t end = texte.find(kCrLf); end != std::string_view::npos;
         end = texte.find(kCrLf)) {
        out += CsvLine().text(texte.substr(0, end)).line();
        texte.remove_prefix(end + kCrLf.size());
    }
}

std::string ecrire_corps_synthese(const RetainedRows& rows) {
    NotesNavigations notes;
    SyntheseSites sites;
    SyntheseMoteurs moteurs;
    calculer_notes_navigations(rows, notes);
    VisitesPages visites(rows);
    calculer_sites(rows, visites, sites);
    calculer_moteurs(rows, visites, moteurs);

    std::string out;
    out += CsvLine().text("").line();
    out += CsvLine().text("SYNTHESE QUANTITATIVE").line();
    ecrire_navigations_notes(notes, out);
    ecrire_moteurs(moteurs, out);
    ecrire_sites(sites, out);
    out += CsvLine().text("").line();
    out += CsvLine().text("SYNTHESE QUALITATIVE").line();
    ecrire_chronologie(notes, out);
    ecrire_moteurs_requetes(moteurs, out);
    ecrire_sites_pages(sites, out);
    return out;
}

void ecrire_synthese_seance(SyntheseFichiers& f, std::vector<evtAnalyseGlobale>& rows,
                            RetainedRows& retenus, const std::string& nomFichier,
                            const std::string& nomSeance) {
    garder_evts_synthese(rows, retenus);
    // In grouped-only mode no file is opened: one of that name is left as it is.
    if (f.run.AnalyseGlobaleSeule) return;

    std::string header;
    ecrire_entete_synthese(header, f.entete1, f.entete2, "\r\n" + nomSeance + "\r\n");
    std::string path = joinPath(folderPart(f.run.FileSyntheseName), nomFichier);
    writeSynthesisFile(f, path, {nomFichier, Icon::Error}, header, retenus);
}

void ecrire_seances_regroupees(SyntheseFichiers& f, const RetainedRows& regroupes,
                               const std::string& seancesSelected) {
    std::string sessions = "\r\nSESSIONS REGROUPEES\r\n";
    for (std::string_view line : lignesSeances(seancesSelected)) {
        sessions += ' ';
        sessions += line;
        sessions += kCrLf;
    }
    std::string header;
    ecrire_entete_synthese(header, f.entete1, f.entete2, sessions);
    const std::string& path = f.run.FileSyntheseName;
    writeSynthesisFile(f, path, {path, Icon::None}, header, regroupes);
}

}  // namespace tovik
