#include "event_table/lire_evts_seance.h"

#include "io/text_file.h"
#include "text/cp1252.h"
#include "text/text.h"
#include "text/text_reader.h"

namespace tovik {

namespace {

constexpr std::size_t kColumns = kEventTableColumns;

evtAnalyseGlobale rowOf(const TableEvenements& table, std::size_t at) {
    auto f = [&](std::size_t i) { return std::string(table.champ(i)); };
    evtAnalyseGlobale row;
    row.RefFichierTrace = f(at);
    row.Jour = f(at + 1);
    row.Heure = f(at + 2);
    row.CodeAction = f(at + 3);
    row.stringAction = f(at + 4);
    row.Vers = f(at + 5);
    row.NumFen = f(at + 6);
    row.TypeLien = f(at + 7);
    row.NomServeur = f(at + 8);
    row.NoServeurSeance = f(at + 9);
    row.NoServeurAllSeances = f(at + 10);
    row.adrURL = f(at + 11);
    row.NoURLSeance = f(at + 12);
    row.NoURLAllSeances = f(at + 13);
    row.HeureEvtDansSession = f(at + 14);
    row.HeureEvtNoteOuNav = f(at + 15);
    row.DureePage = f(at + 16);
    row.TitrePage = f(at + 17);
    row.Niveau = f(at + 18);
    row.NomMoteur = f(at + 19);
    row.TypeDeRequete = f(at + 20);
    row.EqRech = f(at + 21);
    row.NoPaquet = f(at + 22);
    return row;
}

}  // namespace

bool TableEvenements::charger(const FileSystem& fs, const std::string& path) {
    FsStatus status;
    auto reader = openTextReader(fs, path, status);
    if (!reader) return false;
    for (auto& ligne : lignes_)
        if (!reader->readLine(ligne)) return false;
    std::string field;
    while (reader->readField(field)) {
        champs_.push_back({texte_.size(), field.size()});
        texte_ += field;
    }
    if (reader->failed()) {
        // The field read when the reading broke down may be cut short.
        coupee_ = true;
        if (!champs_.empty()) champs_.pop_back();
    }

    std::size_t wholeRows = champs_.size() / kColumns;
    for (std::size_t r = 0; r < wholeRows; ++r)
        premiereLigne_.try_emplace(std::string(champ(r * kColumns + 1)), r);
    return true;
}

std::optional<std::size_t> TableEvenements::apresEnteteSeance(const std::string& label) const {
    auto it = premiereLigne_.find(label);
    if (it == premiereLigne_.end()) return std::nullopt;
    return (it->second + 1) * kColumns;
}

bool lire_evts_seance(std::vector<evtAnalyseGlobale>& rows, const std::string& label,
                      const TableEvenements& table) {
    rows.clear();
    // Skipping row by row from the head of the table either stops after the session's header
    // row or runs to the end of the table, through a row cut short if there is one.
    auto start = table.apresEnteteSeance(label);
    if (!start) return !table.finTronquee();

    const std::size_t count = table.nombreChamps();
    for (std::size_t at = *start; at < count; at += kColumns) {
        if (at + 2 > count) return false;
        if (containsNoCase(table.champ(at + 1), "session du ")) return true;
        if (at + kColumns > count) return false;
        rows.push_back(rowOf(table, at));
    }
    // The gathering ran to the end of what was read.
    return !table.finTronquee();
}

}  // namespace tovik
