// The engine definitions loaded at start-up from the Moteurs folder: one record per definition
// line, kept in ten lists (one per kind of line) in load order, since the URL analysis takes the
// first matching line of a list.
#pragma once

#include <string>
#include <vector>

namespace tovik {

// [URL VALIDE], [URL ELIMINE], [APPEL SIMPLE], [APPEL THEMATIQUE], [APPEL AVANCE].
struct CarMotUrlIndic {
    std::string Nom, URL, Indic;
};

// [APPEL INDIRECT], [RECHERCHE SIMPLE], [RECHERCHE AVANCE].
struct CarMotRech {
    std::string Nom, URL, Indic, Sans, Equ, IdPaquet;
};

// [RECHERCHE THEMATIQUE].
struct CarMotRechTheme {
    std::string Nom, URL, Indic, Equ, Theme, IdPaquet;
};

// [AVANCE COMPLEXE]: one line per term of a multi-term advanced form.
struct CarMotRechComplexe {
    std::string Nom, URL, Indic, Booleen, Param, Valeur, Equ, IdPaquet;
};

struct Moteurs {
    std::string MoteursPath;  // <program's folder>\Moteurs

    std::vector<CarMotUrlIndic> UrlValides;
    std::vector<CarMotUrlIndic> UrlElimines;  // loaded, never consulted
    std::vector<CarMotUrlIndic> AppelsSimples;
    std::vector<CarMotUrlIndic> AppelsThematiques;
    std::vector<CarMotUrlIndic> AppelsAvances;
    std::vector<CarMotRech> AppelsIndirects;
    std::vector<CarMotRech> RecherchesSimples;
    std::vector<CarMotRechTheme> RecherchesThematiques;
    std::vector<CarMotRech> RecherchesAvancees;
    std::vector<CarMotRechComplexe> AvancesComplexes;
};

}  // namespace tovik
