#include "engines/moteur_line.h"

namespace tovik {

MoteurFields SplitMoteurLine(std::string_view line) {
    MoteurFields fields;
    std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
        fields[0] = line;
        return fields;
    }
    fields[0] = line.substr(0, tab);
    std::string_view rest = line.substr(tab + 1);
    std::size_t count = 1;
    // A line ending with a TAB after its ninth field is whole; any text after that TAB, or a
    // further TAB, would be a tenth field.
    while (!rest.empty()) {
        if (count == fields.size()) return MoteurFields{};
        tab = rest.find('\t');
        fields[count++] = rest.substr(0, tab);
        if (tab == std::string_view::npos) break;
        rest.remove_prefix(tab + 1);
    }
    return fields;
}

namespace {

CarMotUrlIndic urlIndic(const MoteurFields& f) {
    return {f[1], f[2], f[3]};
}

CarMotRech rech(const MoteurFields& f) {
    return {f[1], f[2], f[3], f[4], f[5], f[6]};
}

}  // namespace

void AddMoteurLine(const MoteurFields& f, Moteurs& m) {
    const std::string& tag = f[0];
    if (tag == "[URL VALIDE]")
        m.UrlValides.push_back(urlIndic(f));
    else if (tag == "[URL ELIMINE]")
        m.UrlElimines.push_back(urlIndic(f));
    else if (tag == "[APPEL SIMPLE]")
        m.AppelsSimples.push_back(urlIndic(f));
    else if (tag == "[APPEL THEMATIQUE]")
        m.AppelsThematiques.push_back(urlIndic(f));
    else if (tag == "[APPEL AVANCE]")
        m.AppelsAvances.push_back(urlIndic(f));
    else if (tag == "[APPEL INDIRECT]")
        m.AppelsIndirects.push_back(rech(f));
    else if (tag == "[RECHERCHE SIMPLE]")
        m.RecherchesSimples.push_back(rech(f));
    else if (tag == "[RECHERCHE THEMATIQUE]")
        m.RecherchesThematiques.push_back({f[1], f[2], f[3], f[4], f[5], f[6]});
    else if (tag == "[RECHERCHE AVANCE]")
        m.RecherchesAvancees.push_back(rech(f));
    else if (tag == "[AVANCE COMPLEXE]")
        m.AvancesComplexes.push_back({f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]});
}

}  // namespace tovik
