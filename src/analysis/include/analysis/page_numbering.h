// Page and server numbers of the event table, within a session and over the whole run.
//
// The lists are ordered and searched from their start for the first entry with a key; since
// entries are only ever appended, the first match is kept in a hash index, so a session of
// thousands of pages numbers in linear time.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "event_table/evt_analyse_globale.h"
#include "event_table/lignes_session.h"

namespace tovik {

// A list of ClassUrlNum entries (key, number), searched for the first entry of a key.
class ClassUrlNumList {
public:
    // The number of the first entry whose key equals `key`; null when there is none.
    const std::string* find(const std::string& key) const;
    void append(const std::string& key, const std::string& num);

private:
    std::unordered_map<std::string, std::string> first_;
};

// A list of server names whose number is the 1-based position of the first occurrence.
class ServerNameList {
public:
    // 0 when the name is absent.
    int find(const std::string& name) const;
    // Appends the name and returns the list's new length.
    int append(const std::string& name);
    int length() const { return length_; }

private:
    std::unordered_map<std::string, int> first_;
    int length_ = 0;
};

struct PageNumbering {
    ClassUrlNumList pages;
    int counter = 0;  // NoPageGlobal for the run-wide numbering
};

struct ServerNumbering {
    ServerNameList servers;
    ClassUrlNumList engines;
};

// The address a page is numbered under: the anchor dropped, and "/" appended to an address
// without extension that does not already end with it.
std::string adresse_normalisee(const std::string& adrURL);

// A row of "Appel page", "Page affichée" or "Fin page".
bool est_ligne_page(const evtAnalyseGlobale& row);

// The normalised address of every row of a session (empty for the rows that are not page rows),
// computed once for both page numberings.
std::vector<std::string> adresses_normalisees(const LignesSession& rows);

// Fills `target` (NoURLSeance or NoURLAllSeances) of every page row of a session; `adresses`
// comes from adresses_normalisees.
void numeroter_pages(LignesSession& rows, const std::vector<std::string>& adresses,
                     PageNumbering& numbering, std::string evtAnalyseGlobale::*target);

// Fills `target` (NoServeurSeance or NoServeurAllSeances) of every page row of a session; all the
// servers of one search engine share the number of the first of them met.
void numeroter_serveurs(LignesSession& rows, ServerNumbering& numbering,
                        std::string evtAnalyseGlobale::*target);

}  // namespace tovik
