// The engine definitions loaded at start-up from the Moteurs folder: one record per definition
// line, kept in ten lists (one per kind of line) in load order, since the URL analysis takes the
// first matching line of a list.
#pragma once

#include <string>
#include <vector>

namespace tovik {

// [URL VALIDE], [URL ELIMINE], [APPEL SIMPLE], [APPEL THEMATIQUE], [APPEL AVANCE].
struct EngineUrlLine {
    std::string name, url, indicator;
};

// [APPEL INDIRECT], [RECHERCHE SIMPLE], [RECHERCHE AVANCE].
struct EngineSearchLine {
    std::string name, url, indicator, excluded, equationParam, packetParam;
};

// [RECHERCHE THEMATIQUE].
struct EngineThematicLine {
    std::string name, url, indicator, equationParam, theme, packetParam;
};

// [AVANCE COMPLEXE]: one line per term of a multi-term advanced form.
struct EngineComplexLine {
    std::string name, url, indicator, operatorLabel, operatorParam, operatorValue, equationParam,
        packetParam;
};

struct EngineDefinitions {
    std::string folderPath;  // <program's folder>\Moteurs

    std::vector<EngineUrlLine> validUrls;
    std::vector<EngineUrlLine> eliminatedUrls;  // loaded, never consulted
    std::vector<EngineUrlLine> simpleCalls;
    std::vector<EngineUrlLine> thematicCalls;
    std::vector<EngineUrlLine> advancedCalls;
    std::vector<EngineSearchLine> indirectCalls;
    std::vector<EngineSearchLine> simpleSearches;
    std::vector<EngineThematicLine> thematicSearches;
    std::vector<EngineSearchLine> advancedSearches;
    std::vector<EngineComplexLine> complexSearches;
};

}  // namespace tovik
