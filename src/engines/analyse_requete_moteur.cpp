/*
 * Classifies an engine request with the same order of tests as the query analysis and reports the
 * kind as a text label. Its result types are RequeteMoteur and Moteurs. Labels with accented
 * letters go through the _cp literal from text/cp1252.h. The first test that accepts decides the
 * kind, and only its fields are copied. The name parameter goes in as the starting name and comes
 * out as the name found.
 */
#include "engines/analyse_requete_moteur.h"

#include "engines/request_tests.h"
#include "text/cp1252.h"

namespace tovik {

RequeteMoteur AnalyseRequeteMoteur(const Moteurs& moteurs, DerniereRechercheSimple& last,
                                   std::string& name, std::string_view server,
                                   std::string_view rest) {
    RequestFound f;
    f.name = name;
    const RequestQuery q{server, rest};
    RequeteMoteur r;

    if (IsAppelSimple(moteurs, f, q)) {
        r.TypeRech = "Appel";
    } else if (IsAppelIndirect(moteurs, f, q)) {
        r.TypeRech = "Appel Indirect";
        r.Theme = f.theme;
    } else if (IsAppelAvance(moteurs, f, q)) {
        r.TypeRech = "Appel Avancé"_cp;
    } else if (IsAppelThematique(moteurs, f, q)) {
        // A thematic call and a thematic search share this label; only the search fills EqRech and
        // Paquet.
        r.TypeRech = "Thématique"_cp;
        r.Theme = f.theme;
    } else if (IsRechercheThematique(moteurs, f, q)) {
        r.TypeRech = "Thématique"_cp;
        r.Theme = f.theme;
        r.EqRech = f.equation;
        r.Paquet = f.packet;
    } else if (IsRechercheSimple(moteurs, last, f, q)) {
        r.TypeRech = "Simple";
        r.EqRech = f.equation;
        r.Paquet = f.packet;
    } else if (IsRechercheAvancee(moteurs, f, q) || IsAvanceComplexe(moteurs, f, q)) {
        r.TypeRech = "Avancée"_cp;
        r.EqRech = f.equation;
        r.Paquet = f.packet;
    } else {
        // An unrecognised request is labelled "***" and keeps its rest in Autre.
        r.TypeRech = "***";
        r.Autre = rest;
    }
    r.NomMoteur = f.name;
    name = f.name;
    return r;
}

}  // namespace tovik
