#include "engines/request_tests.h"

#include "engines/decode_url_text.h"
#include "engines/query_kind.h"
#include "engines/url_params.h"
#include "text/text.h"

namespace tovik {

namespace {

constexpr std::string_view kLastMark = "//LAST//";

// value := the text of the parameter `name` (written with its "="), when the parameter is found;
// otherwise value keeps what it held.
void takeParam(std::string_view rest, std::string_view name, std::string& value) {
    std::size_t p = findParam(rest, name);
    if (p != 0) value = getParamValue(rest, p + name.size());
}

// The page of results; the first one ("1") when the parameter is absent, empty or "0".
void takePacket(std::string_view rest, std::string_view packetParam, std::string& packet) {
    takeParam(rest, packetParam, packet);
    if (packet.empty() || packet == "0") packet = "1";
}

// The rest begins with Indic, or holds it as a whole name=value parameter.
bool passesIndicator(std::string_view rest, std::string_view indicator) {
    if (restBeginsWith(rest, indicator)) return true;
    std::size_t p = findParam(rest, indicator);
    return p != 0 && getParamValue(rest, p) == indicator;
}

bool isExcluded(std::string_view rest, std::string_view excluded) {
    if (excluded.empty()) return false;
    std::size_t p = findParam(rest, excluded);
    return p != 0 && !getParamValue(rest, p).empty();
}

// `found` equals Param & Valeur, without regard to case, without building that text.
bool equalsParamValue(std::string_view found, std::string_view param, std::string_view value) {
    return found.size() == param.size() + value.size() &&
           equalsNoCase(found.substr(0, param.size()), param) &&
           equalsNoCase(found.substr(param.size()), value);
}

}  // namespace

bool isSimpleCall(const EngineDefinitions& m, QueryFound& f, const QueryParts& q) {
    for (const EngineUrlLine& line : m.simpleCalls) {
        if (line.url != q.server) continue;
        if (q.rest == "/" || q.rest.empty() ||
            (!line.indicator.empty() && q.rest == line.indicator)) {
            f.name = line.name;
            return true;
        }
    }
    return false;
}

bool isIndirectCall(const EngineDefinitions& m, QueryFound& f, const QueryParts& q) {
    for (const EngineSearchLine& line : m.indirectCalls) {
        if (line.url != q.server || !restContains(q.rest, line.indicator)) continue;
        if (!line.excluded.empty() && restContains(q.rest, line.excluded)) continue;
        f.name = line.name;
        // From the second character of Equ on (the whole rest when Equ is absent). Not decoded.
        f.theme = q.rest.substr(findInRest(q.rest, line.equationParam));
        return true;
    }
    return false;
}

bool isAdvancedCall(const EngineDefinitions& m, QueryFound& f, const QueryParts& q) {
    for (const EngineUrlLine& line : m.advancedCalls) {
        if (line.url == q.server && line.indicator == q.rest) {
            f.name = line.name;
            return true;
        }
    }
    return false;
}

bool isThematicCall(const EngineDefinitions& m, QueryFound& f, const QueryParts& q) {
    for (const EngineUrlLine& line : m.thematicCalls) {
        if (line.url != q.server) continue;
        if (q.rest == line.indicator) {
            // The directory's own page: its theme is the word of a call.
            f.theme = queryKindText(QueryKind::Call);
        } else if (restBeginsWith(q.rest, line.indicator)) {
            f.theme = q.rest.substr(line.indicator.size());  // not decoded
        } else {
            continue;
        }
        f.name = line.name;
        return true;
    }
    return false;
}

// The theme and the equation are not emptied between lines: a line whose own parameter is absent
// keeps the value an earlier line found.
bool isThematicSearch(const EngineDefinitions& m, QueryFound& f, const QueryParts& q) {
    f.theme.clear();
    f.equation.clear();
    for (const EngineThematicLine& line : m.thematicSearches) {
        if (line.url != q.server || findParam(q.rest, line.indicator) == 0) continue;
        takeParam(q.rest, line.theme, f.theme);
        if (f.theme.empty()) continue;
        takeParam(q.rest, line.equationParam, f.equation);
        if (f.equation.empty()) continue;
        f.name = line.name;
        f.theme = decodeUrlText(f.theme);
        f.equation = decodeUrlText(f.equation);
        takePacket(q.rest, line.packetParam, f.packet);
        return true;
    }
    return false;
}

// An Equ of "//LAST//" stands for the previous simple query of the same engine (the Nom of the
// line), for result pages whose address does not repeat the query. When the stored query is of
// another engine the mark is the empty text, so a line with an empty Equ then takes it.
bool isSimpleSearch(const EngineDefinitions& m, LastSimpleSearch& last, QueryFound& f,
                    const QueryParts& q) {
    f.equation.clear();
    for (const EngineSearchLine& line : m.simpleSearches) {
        if (line.url != q.server || !passesIndicator(q.rest, line.indicator)) continue;
        if (isExcluded(q.rest, line.excluded)) continue;
        const std::string_view mark = last.engine == line.name ? kLastMark : std::string_view();
        if (line.equationParam == mark) {
            f.equation = last.equation;
        } else {
            std::size_t p = findParam(q.rest, line.equationParam);
            if (p != 0)
                f.equation = decodeUrlText(getParamValue(q.rest, p + line.equationParam.size()));
        }
        if (f.equation.empty()) continue;
        last.equation = f.equation;
        f.name = line.name;
        last.engine = f.name;
        takePacket(q.rest, line.packetParam, f.packet);
        return true;
    }
    return false;
}

bool isAdvancedSearch(const EngineDefinitions& m, QueryFound& f, const QueryParts& q) {
    f.equation.clear();
    for (const EngineSearchLine& line : m.advancedSearches) {
        if (line.url != q.server || !passesIndicator(q.rest, line.indicator)) continue;
        if (isExcluded(q.rest, line.excluded)) continue;
        takeParam(q.rest, line.equationParam, f.equation);
        if (f.equation.empty()) continue;
        f.name = line.name;
        f.equation = decodeUrlText(f.equation);
        takePacket(q.rest, line.packetParam, f.packet);
        return true;
    }
    return false;
}

// Every line is gone through: each selected line adds its term, labelled with its operator. The
// term is not decoded and is not emptied between lines, so a selected line without its own term
// repeats the previous one; the name may change even when no equation comes out.
bool isComplexSearch(const EngineDefinitions& m, QueryFound& f, const QueryParts& q) {
    f.equation.clear();
    std::string term;
    for (const EngineComplexLine& line : m.complexSearches) {
        if (line.url != q.server || !restContains(q.rest, line.indicator)) continue;
        std::string_view found;
        std::size_t p = findParam(q.rest, line.operatorParam);
        if (p != 0) found = getParamValue(q.rest, p);
        if (!equalsParamValue(found, line.operatorParam, line.operatorValue)) continue;
        f.name = line.name;
        takeParam(q.rest, line.equationParam, term);
        if (!term.empty()) {
            f.equation += '[';
            f.equation += line.operatorLabel;
            f.equation += ']';
            f.equation += term;
        }
        takePacket(q.rest, line.packetParam, f.packet);
    }
    return !f.equation.empty();
}

}  // namespace tovik
