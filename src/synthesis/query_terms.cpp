#include "synthesis/query_terms.h"

#include <algorithm>
#include <array>

#include "text/text.h"

namespace tovik {

namespace {

constexpr std::array<std::string_view, 7> kOperatorWords = {"and", "or", "not", "near",
                                                            "et",  "ou", "sauf"};

// Letters and digits of Windows-1252; everything else (blanks, quotes, + - * ( ) / : …) cuts
// words apart.
bool isWordByte(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    switch (c) {
        case 0x8A:
        case 0x8C:
        case 0x8E:
        case 0x9A:
        case 0x9C:
        case 0x9E:
        case 0x9F:  // Š Œ Ž š œ ž Ÿ
            return true;
        default:
            return c >= 0xC0 && c != 0xD7 && c != 0xF7;  // À–ÿ but × and ÷
    }
}

bool isOperatorWord(std::string_view word) {
    return std::find(kOperatorWords.begin(), kOperatorWords.end(), word) != kOperatorWords.end();
}

}  // namespace

QueryTerms queryTerms(std::string_view equation) {
    QueryTerms terms;
    std::size_t at = 0;
    while (at < equation.size()) {
        while (at < equation.size() && !isWordByte(static_cast<unsigned char>(equation[at]))) ++at;
        std::size_t end = at;
        while (end < equation.size() && isWordByte(static_cast<unsigned char>(equation[end])))
            ++end;
        if (end > at) {
            std::string word = toLower(equation.substr(at, end - at));
            if (!isOperatorWord(word)) terms.insert(std::move(word));
        }
        at = end;
    }
    return terms;
}

Reformulation classifyReformulation(const QueryTerms& before, const QueryTerms& after) {
    if (before == after) return Reformulation::Same;
    const bool kept = std::any_of(after.begin(), after.end(),
                                  [&](const std::string& t) { return before.count(t) > 0; });
    if (!kept) return Reformulation::New;
    const bool added = !std::includes(before.begin(), before.end(), after.begin(), after.end());
    const bool removed = !std::includes(after.begin(), after.end(), before.begin(), before.end());
    if (added && !removed) return Reformulation::Specialisation;
    if (removed && !added) return Reformulation::Generalisation;
    return Reformulation::Change;
}

}  // namespace tovik
