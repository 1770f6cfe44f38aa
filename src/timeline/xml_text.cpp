#include "timeline/xml_text.h"

#include "text/cp1252.h"

namespace tovik {

std::string xmlText(std::string_view cp1252) {
    std::string utf8 = toUtf8(cp1252);
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 8);
    for (char c : utf8) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                    out += ' ';
                else
                    out += c;
        }
    }
    return out;
}

}  // namespace tovik
