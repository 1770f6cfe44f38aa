#include "engines/split_url.h"

namespace tovik {

namespace {

char separatorOf(std::string_view address) {
    // A plain scan: find_first_of would search the set of two once per character.
    for (char c : address)
        if (c == '/' || c == '\\') return c;
    return '/';
}

// Sets Fichier, Extension and Ancre from the last segment. The last "." may lie inside the
// query: the split follows it all the same.
void splitLastSegment(std::string_view segment, UrlParts& parts) {
    std::size_t dot = segment.rfind('.');
    if (dot == std::string_view::npos) {
        if (!segment.empty() && segment[0] == '#')
            parts.anchor = segment;
        else
            parts.file = segment;
        return;
    }
    parts.file = segment.substr(0, dot);
    std::size_t hash = segment.find('#', dot);
    if (hash == std::string_view::npos) {
        parts.extension = segment.substr(dot);
    } else {
        parts.extension = segment.substr(dot, hash - dot);
        parts.anchor = segment.substr(hash);
    }
}

}  // namespace

UrlParts splitUrl(std::string_view address) {
    UrlParts parts;
    const char sep = separatorOf(address);
    const char doubled[] = {sep, sep};
    std::string_view rest = address;

    std::size_t protocolEnd = address.find(std::string_view(doubled, 2));
    if (protocolEnd != std::string_view::npos) {
        parts.protocol = address.substr(0, protocolEnd);
        std::size_t serverStart = address.find_first_not_of(sep, protocolEnd);
        if (serverStart == std::string_view::npos) serverStart = address.size();
        parts.separators = address.substr(protocolEnd, serverStart - protocolEnd);
        rest = address.substr(serverStart);
    }

    std::size_t serverEnd = rest.find(sep);
    if (serverEnd == std::string_view::npos) {
        parts.server = rest;
        return parts;
    }
    parts.server = rest.substr(0, serverEnd);
    rest.remove_prefix(serverEnd);

    std::size_t lastSep = rest.rfind(sep);
    parts.path = rest.substr(0, lastSep + 1);
    splitLastSegment(rest.substr(lastSep + 1), parts);
    return parts;
}

}  // namespace tovik
