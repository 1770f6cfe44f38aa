#include "engines/request_tests.h"

#include "engines/decode_url_text.h"
#include "engines/url_params.h"
#include "text/text.h"

namespace tovik {

namespace {

constexpr std::string_view kLastMark = "//LAST//";

// value := the text of the parameter `name` (written with its "="), when the parameter is found;
// otherwise value keeps what it held.
void takeParam(std::string_view rest, std::string_view name, std::string& value) {
    std::size_t p = FindParam(rest, name);
    if (p != 0) value = GetParamValue(rest, p + name.size());
}

// The page of results; the first one ("1") when the parameter is absent, empty or "0".
void takePacket(std::string_view rest, std::string_view idPaquet, std::string& packet) {
    takeParam(rest, idPaquet, packet);
    if (packet.empty() || packet == "0") packet = "1";
}

// The rest begins with Indic, or holds it as a whole name=value parameter.
bool passesIndicator(std::string_view rest, std::string_view indic) {
    if (RestBeginsWith(rest, indic)) return true;
    std::size_t p = FindParam(rest, indic);
    return p != 0 && GetParamValue(rest, p) == indic;
}

bool isExcluded(std::string_view rest, std::string_view sans) {
    if (sans.empty()) return false;
    std::size_t p = FindParam(rest, sans);
    return p != 0 && !GetParamValue(rest, p).empty();
}

// `found` equals Param & Valeur, without regard to case, without building that text.
bool equalsParamValue(std::string_view found, std::string_view param, std::string_view valeur) {
    return found.size() == param.size() + valeur.size() &&
           equalsNoCase(found.substr(0, param.size()), param) &&
           equalsNoCase(found.substr(param.size()), valeur);
}

}  // namespace

bool IsAppelSimple(const Moteurs& m, RequestFound& f, const RequestQuery& q) {
    for (const CarMotUrlIndic& line : m.AppelsSimples) {
        if (line.URL != q.server) continue;
        if (q.rest == "/" || q.rest.empty() || (!line.Indic.empty() && q.rest == line.Indic)) {
            f.name = line.Nom;
            return true;
        }
    }
    return false;
}

bool IsAppelIndirect(const Moteurs& m, RequestFound& f, const RequestQuery& q) {
    for (const CarMotRech& line : m.AppelsIndirects) {
        if (line.URL != q.server || !RestContains(q.rest, line.Indic)) continue;
        if (!line.Sans.empty() && RestContains(q.rest, line.Sans)) continue;
        f.name = line.Nom;
        // From the second character of Equ on (the whole rest when Equ is absent). Not decoded.
        f.theme = q.rest.substr(FindInRest(q.rest, line.Equ));
        return true;
    }
    return false;
}

bool IsAppelAvance(const Moteurs& m, RequestFound& f, const RequestQuery& q) {
    for (const CarMotUrlIndic& line : m.AppelsAvances) {
        if (line.URL == q.server && line.Indic == q.rest) {
            f.name = line.Nom;
            return true;
        }
    }
    return false;
}

bool IsAppelThematique(const Moteurs& m, RequestFound& f, const RequestQuery& q) {
    for (const CarMotUrlIndic& line : m.AppelsThematiques) {
        if (line.URL != q.server) continue;
        if (q.rest == line.Indic) {
            f.theme = "Appel";
        } else if (RestBeginsWith(q.rest, line.Indic)) {
            f.theme = q.rest.substr(line.Indic.size());  // not decoded
        } else {
            continue;
        }
        f.name = line.Nom;
        return true;
    }
    return false;
}

// The theme and the equation are not emptied between lines: a line whose own parameter is absent
// keeps the value an earlier line found.
bool IsRechercheThematique(const Moteurs& m, RequestFound& f, const RequestQuery& q) {
    f.theme.clear();
    f.equation.clear();
    for (const CarMotRechTheme& line : m.RecherchesThematiques) {
        if (line.URL != q.server || FindParam(q.rest, line.Indic) == 0) continue;
        takeParam(q.rest, line.Theme, f.theme);
        if (f.theme.empty()) continue;
        takeParam(q.rest, line.Equ, f.equation);
        if (f.equation.empty()) continue;
        f.name = line.Nom;
        f.theme = DecodeUrlText(f.theme);
        f.equation = DecodeUrlText(f.equation);
        takePacket(q.rest, line.IdPaquet, f.packet);
        return true;
    }
    return false;
}

// An Equ of "//LAST//" stands for the previous simple query of the same engine (the Nom of the
// line), for result pages whose address does not repeat the query. When the stored query is of
// another engine the mark is the empty text, so a line with an empty Equ then takes it.
bool IsRechercheSimple(const Moteurs& m, DerniereRechercheSimple& last, RequestFound& f,
                       const RequestQuery& q) {
    f.equation.clear();
    for (const CarMotRech& line : m.RecherchesSimples) {
        if (line.URL != q.server || !passesIndicator(q.rest, line.Indic)) continue;
        if (isExcluded(q.rest, line.Sans)) continue;
        const std::string_view mark = last.Moteur == line.Nom ? kLastMark : std::string_view();
        if (line.Equ == mark) {
            f.equation = last.Equation;
        } else {
            std::size_t p = FindParam(q.rest, line.Equ);
            if (p != 0) f.equation = DecodeUrlText(GetParamValue(q.rest, p + line.Equ.size()));
        }
        if (f.equation.empty()) continue;
        last.Equation = f.equation;
        f.name = line.Nom;
        last.Moteur = f.name;
        takePacket(q.rest, line.IdPaquet, f.packet);
        return true;
    }
    return false;
}

bool IsRechercheAvancee(const Moteurs& m, RequestFound& f, const RequestQuery& q) {
    f.equation.clear();
    for (const CarMotRech& line : m.RecherchesAvancees) {
        if (line.URL != q.server || !passesIndicator(q.rest, line.Indic)) continue;
        if (isExcluded(q.rest, line.Sans)) continue;
        takeParam(q.rest, line.Equ, f.equation);
        if (f.equation.empty()) continue;
        f.name = line.Nom;
        f.equation = DecodeUrlText(f.equation);
        takePacket(q.rest, line.IdPaquet, f.packet);
        return true;
    }
    return false;
}

// Every line is gone through: each selected line adds its term, labelled with its operator. The
// term is not decoded and is not emptied between lines, so a selected line without its own term
// repeats the previous one; the name may change even when no equation comes out.
bool IsAvanceComplexe(const Moteurs& m, RequestFound& f, const RequestQuery& q) {
    f.equation.clear();
    std::string term;
    for (const CarMotRechComplexe& line : m.AvancesComplexes) {
        if (line.URL != q.server || !RestContains(q.rest, line.Indic)) continue;
        std::string_view found;
        std::size_t p = FindParam(q.rest, line.Param);
        if (p != 0) found = GetParamValue(q.rest, p);
        if (!equalsParamValue(found, line.Param, line.Valeur)) continue;
        f.name = line.Nom;
        takeParam(q.rest, line.Equ, term);
        if (!term.empty()) {
            f.equation += '[';
            f.equation += line.Booleen;
            f.equation += ']';
            f.equation += term;
        }
        takePacket(q.rest, line.IdPaquet, f.packet);
    }
    return !f.equation.empty();
}

}  // namespace tovik
