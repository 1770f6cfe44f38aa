#include "synthesis/synthese_seances.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "event_table/lire_evts_seance.h"
#include "synthesis/ecrire_synthese.h"
#include "synthesis/lignes_seances.h"
#include "synthesis/nom_fichier_seance.h"
#include "synthesis/rapport_synthese.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

namespace {

constexpr std::string_view kPatienter = "\r\nVeuiller patienter ...";

// An error of the run itself (the event table, a session line): it ends the run.
struct RunFailure {};

class SessionSynthesis {
public:
    SessionSynthesis(SynthesisRun& run, const std::string& fileEventName,
                     const std::string& seancesSelected)
        : run_(run),
          fileEventName_(fileEventName),
          seancesSelected_(seancesSelected),
          lignes_(lignesSeances(seancesSelected_)),
          fichiers_{run, {}, {}} {}

    void run() {
        try {
            // The count of sessions is a 16-bit counter like the others.
            if (lignes_.size() > INT16_MAX) throw RunFailure{};
            run_.waitBar.WaitBarTotal = static_cast<std::int16_t>(lignes_.size());
            run_.waitBar.OpenWaitBar();
            written_.push_back(namePart(fileEventName_));
            for (std::size_t k = 0; k < lignes_.size(); ++k) processSession(k);
        } catch (...) {
            // Whatever a step did not handle itself ends the run here.
            run_.env.dialogs.message(
                std::string("Erreur détectée lors de la synthèse de la session "_cp) + label_);
            run_.waitBar.CloseWaitBar();
            return;
        }
        writeGroupedFile();
        postReport();
    }

private:
    void processSession(std::size_t k) {
        std::string_view ligne = lignes_[k];
        label_ = "session du " + std::string(ligne);
        loadTableOnce();
        run_.waitBar.setComment(std::string("Synthèse de la session "_cp) + std::string(ligne) +
                                std::string(kPatienter));
        double percent = static_cast<double>(k + 1) * (100.0 / static_cast<double>(lignes_.size()));
        run_.waitBar.StepWaitBar(run_.waitBar.WaitBarStep, percent);

        auto nomFichier = nom_fichier_seance(table_.ligne2(), ligne);
        if (!nomFichier) throw RunFailure{};
        std::vector<evtAnalyseGlobale> rows;
        if (!lire_evts_seance(rows, label_, table_)) throw RunFailure{};

        RetainedRows retenus;
        ecrire_synthese_seance(fichiers_, rows, retenus, *nomFichier, label_);
        if (!run_.AnalyseGlobaleSeule)
            written_.push_back(joinPath(folderPart(run_.FileSyntheseName), *nomFichier));
        regroupes_.insert(regroupes_.end(), std::make_move_iterator(retenus.begin()),
                          std::make_move_iterator(retenus.end()));
        ++processed_;
    }

    // The table is the same for every session: it is read when the first session needs it.
    void loadTableOnce() {
        if (tableLoaded_) return;
        if (!table_.charger(run_.env.fs, fileEventName_)) throw RunFailure{};
        fichiers_.entete1 = table_.ligne1();
        fichiers_.entete2 = table_.ligne2();
        tableLoaded_ = true;
        // Every row of the table at most once, unless a session was chosen twice.
        regroupes_.reserve(table_.nombreChamps() / kEventTableColumns);
    }

    void writeGroupedFile() {
        run_.waitBar.setComment(std::string("Réalisation du fichier d'analyse globale."_cp) +
                                label_ + std::string(kPatienter));
        ecrire_seances_regroupees(fichiers_, regroupes_, seancesSelected_);
        written_.insert(written_.begin(), namePart(run_.FileSyntheseName));
        run_.waitBar.CloseWaitBar();
    }

    void postReport() {
        if (run_.ErreurAnalyse) return;
        RapportSynthese rapport;
        rapport.quand = run_.env.clock.now();
        rapport.utilisateur = table_.ligne2();
        rapport.nbSeances = processed_;
        rapport.seances = lignes_;
        rapport.dossier = folderPart(fileEventName_);
        rapport.AnalyseGlobaleSeule = run_.AnalyseGlobaleSeule;
        rapport.fichiers = written_;
        std::string block = ecrire_rapport_synthese(rapport);
        run_.panel.Maj_Resultat(block);
    }

    SynthesisRun& run_;
    const std::string& fileEventName_;
    const std::string& seancesSelected_;
    std::vector<std::string_view> lignes_;
    SyntheseFichiers fichiers_;
    TableEvenements table_;
    bool tableLoaded_ = false;
    std::string label_;  // the session being processed
    RetainedRows regroupes_;
    std::vector<std::string> written_;
    int processed_ = 0;
};

}  // namespace

void synthese_seances(SynthesisRun& run, const std::string& FileEventName,
                      const std::string& seancesSelected) {
    SessionSynthesis(run, FileEventName, seancesSelected).run();
}

}  // namespace tovik
