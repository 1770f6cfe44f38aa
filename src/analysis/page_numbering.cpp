#include "analysis/page_numbering.h"

#include "engines/split_url.h"
#include "event_table/analysis_error.h"
#include "event_table/libelle_action.h"
#include "text/text.h"

namespace tovik {

const std::string* ClassUrlNumList::find(const std::string& key) const {
    auto it = first_.find(key);
    return it == first_.end() ? nullptr : &it->second;
}

void ClassUrlNumList::append(const std::string& key, const std::string& num) {
    first_.try_emplace(key, num);  // a later entry of the same key is never the first match
}

int ServerNameList::find(const std::string& name) const {
    auto it = first_.find(name);
    return it == first_.end() ? 0 : it->second;
}

int ServerNameList::append(const std::string& name) {
    compter(length_);
    first_.try_emplace(name, length_);
    return length_;
}

std::string adresse_normalisee(const std::string& adrURL) {
    UrlParts parts = SplitUrl(adrURL);
    std::string address = parts.Protocole + parts.Separateurs + parts.Serveur + parts.Chemin +
                          parts.Fichier + parts.Extension;
    if (parts.Extension.empty() && !endsWith(address, "/")) address += '/';
    return address;
}

bool est_ligne_page(const evtAnalyseGlobale& row) {
    return row.stringAction == kLibelleAppelPage || row.stringAction == kLibellePageAffichee ||
           row.stringAction == kLibelleFinPage;
}

std::vector<std::string> adresses_normalisees(const LignesSession& rows) {
    std::vector<std::string> adresses;
    adresses.reserve(rows.size());
    for (const evtAnalyseGlobale& row : rows)
        adresses.push_back(est_ligne_page(row) ? adresse_normalisee(row.adrURL) : std::string());
    return adresses;
}

void numeroter_pages(LignesSession& rows, const std::vector<std::string>& adresses,
                     PageNumbering& numbering, std::string evtAnalyseGlobale::*target) {
    std::string previousNum, previousFen;
    bool previousIsPage = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        evtAnalyseGlobale& row = rows[i];
        if (!est_ligne_page(row)) {
            previousNum.clear();
            previousFen.clear();
            previousIsPage = false;
            continue;
        }
        const std::string& key = adresses[i];
        std::string num;
        if (const std::string* found = numbering.pages.find(key)) {
            num = *found;
        } else if (previousIsPage && row.NumFen == previousFen && !row.Vers.empty()) {
            // A page loaded into a frame of the page just shown in the same window.
            num = previousNum;
            numbering.pages.append(key, num);
        } else {
            compter(numbering.counter);
            num = std::to_string(numbering.counter);
            numbering.pages.append(key, num);
        }
        row.*target = num;
        previousNum = num;
        previousFen = row.NumFen;
        previousIsPage = true;
    }
}

void numeroter_serveurs(LignesSession& rows, ServerNumbering& numbering,
                        std::string evtAnalyseGlobale::*target) {
    for (evtAnalyseGlobale& row : rows) {
        if (!est_ligne_page(row)) continue;
        if (int position = numbering.servers.find(row.NomServeur)) {
            row.*target = std::to_string(position);
            continue;
        }
        if (!row.NomMoteur.empty()) {
            if (const std::string* engine = numbering.engines.find(row.NomMoteur)) {
                row.*target = *engine;
                continue;
            }
            numbering.engines.append(row.NomMoteur, std::to_string(numbering.servers.length() + 1));
        }
        row.*target = std::to_string(numbering.servers.append(row.NomServeur));
    }
}

}  // namespace tovik
