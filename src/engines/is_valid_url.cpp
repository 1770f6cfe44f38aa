#include "engines/is_valid_url.h"

#include "engines/url_params.h"
#include "text/text.h"

namespace tovik {

bool isValidUrl(const EngineDefinitions& engines, std::string& name, std::string_view server,
                std::string_view rest) {
    for (const EngineUrlLine& line : engines.validUrls) {
        if (line.url != server) continue;
        // An Indic leaves out a part of the engine's server (its image pages, say) for good.
        if (!trimSpaces(line.indicator).empty() && restBeginsWith(rest, line.indicator))
            return false;
        name = line.name;
        return true;
    }
    return false;
}

}  // namespace tovik
