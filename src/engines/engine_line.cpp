#include "engines/engine_line.h"

namespace tovik {

EngineLineFields splitEngineLine(std::string_view line) {
    EngineLineFields fields;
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
        if (count == fields.size()) return EngineLineFields{};
        tab = rest.find('\t');
        fields[count++] = rest.substr(0, tab);
        if (tab == std::string_view::npos) break;
        rest.remove_prefix(tab + 1);
    }
    return fields;
}

namespace {

EngineUrlLine toUrlLine(const EngineLineFields& f) {
    return {f[1], f[2], f[3]};
}

EngineSearchLine toSearchLine(const EngineLineFields& f) {
    return {f[1], f[2], f[3], f[4], f[5], f[6]};
}

}  // namespace

void addEngineLine(const EngineLineFields& f, EngineDefinitions& m) {
    const std::string& tag = f[0];
    if (tag == "[URL VALIDE]")
        m.validUrls.push_back(toUrlLine(f));
    else if (tag == "[URL ELIMINE]")
        m.eliminatedUrls.push_back(toUrlLine(f));
    else if (tag == "[APPEL SIMPLE]")
        m.simpleCalls.push_back(toUrlLine(f));
    else if (tag == "[APPEL THEMATIQUE]")
        m.thematicCalls.push_back(toUrlLine(f));
    else if (tag == "[APPEL AVANCE]")
        m.advancedCalls.push_back(toUrlLine(f));
    else if (tag == "[APPEL INDIRECT]")
        m.indirectCalls.push_back(toSearchLine(f));
    else if (tag == "[RECHERCHE SIMPLE]")
        m.simpleSearches.push_back(toSearchLine(f));
    else if (tag == "[RECHERCHE THEMATIQUE]")
        m.thematicSearches.push_back({f[1], f[2], f[3], f[4], f[5], f[6]});
    else if (tag == "[RECHERCHE AVANCE]")
        m.advancedSearches.push_back(toSearchLine(f));
    else if (tag == "[AVANCE COMPLEXE]")
        m.complexSearches.push_back({f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]});
}

}  // namespace tovik
