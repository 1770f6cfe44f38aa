#include "engines/url_params.h"

#include "text/text.h"

namespace tovik {

std::size_t findInRest(std::string_view rest, std::string_view text) {
    if (rest.empty()) return 0;
    if (text.empty()) return 1;
    std::size_t pos = findNoCase(rest, text);
    return pos == std::string_view::npos ? 0 : pos + 1;
}

bool restContains(std::string_view rest, std::string_view text) {
    return findInRest(rest, text) != 0;
}

bool restBeginsWith(std::string_view rest, std::string_view text) {
    if (rest.empty() || text.size() > rest.size()) return false;
    return equalsNoCase(rest.substr(0, text.size()), text);
}

std::size_t findParam(std::string_view rest, std::string_view name) {
    std::size_t pos = findInRest(rest, name);
    if (pos > 1) {
        char before = rest[pos - 2];
        if (before != '?' && before != '&') return 0;
    }
    return pos;
}

std::string_view getParamValue(std::string_view rest, std::size_t start) {
    if (rest.empty() || start == 0 || start > rest.size()) return {};
    std::string_view from = rest.substr(start - 1);
    return from.substr(0, from.find('&'));
}

}  // namespace tovik
