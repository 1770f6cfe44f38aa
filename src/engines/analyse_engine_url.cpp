/*
 * Decides whether an address is a search-engine request and, if so, reports its engine, kind,
 * equation and packet. The string overload splits the address and calls the parts overload.
 * isValidUrl must accept the server and the rest first, and it supplies the engine name.
 * analyseEngineQuery then classifies the request, and its own name is discarded. isIgnoredUrl
 * tells whether an address contains any of four marks, ignoring case.
 */
#include "engines/analyse_engine_url.h"

#include <array>

#include "engines/analyse_engine_query.h"
#include "engines/is_valid_url.h"
#include "engines/split_url.h"
#include "text/text.h"

namespace tovik {

namespace {

constexpr std::array<std::string_view, 4> kIgnoredMarks = {
    R"(\WINDOWS\SYSTEM\SHDOCLC.DLL)", R"(\system32\shdoclc.dll)", "about:blank", "javascript"};

}  // namespace

bool isIgnoredUrl(std::string_view address) {
    for (std::string_view mark : kIgnoredMarks)
        if (containsNoCase(address, mark)) return true;
    return false;
}

EngineResult analyseEngineUrl(const EngineDefinitions& engines, LastSimpleSearch& last,
                              std::string_view address) {
    return analyseEngineUrl(engines, last, splitUrl(address));
}

EngineResult analyseEngineUrl(const EngineDefinitions& engines, LastSimpleSearch& last,
                              const UrlParts& parts) {
    EngineResult result;
    const std::string_view rest = parts.rest();
    std::string name;
    // An address that isValidUrl refuses gets the default-constructed result.
    if (!isValidUrl(engines, name, parts.server, rest)) return result;

    // The engine is the one its [URL VALIDE] line names, whatever line recognised the request.
    std::string requestName;
    const QueryAnalysis request =
        analyseEngineQuery(engines, last, requestName, parts.server, rest);
    result.isEngine = true;
    result.engineName = name;
    result.queryType = request.queryKind;
    // A non-empty theme takes the place of the equation: a thematic search with both reports its
    // theme.
    result.searchEquation = request.theme.empty() ? request.searchEquation : request.theme;
    result.packet = request.packet;
    return result;
}

}  // namespace tovik
