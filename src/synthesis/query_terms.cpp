#include "synthesis/query_terms.h"

#include <algorithm>
#include <array>
#include <vector>

#include "synthesis/stop_words.h"
#include "text/text.h"

namespace tovik {

namespace {

// The boolean operators the engines read when they are written in capitals between two words.
constexpr std::array<std::string_view, 7> kOperatorWords = {"AND", "OR", "NOT", "NEAR",
                                                            "ET",  "OU", "SAUF"};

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

// The ASCII of one Windows-1252 letter in lower case, without its accent.
std::string_view foldedLetter(unsigned char c) {
    switch (c) {
        case 0x8A:
        case 0x9A:
            return "s";
        case 0x8C:
        case 0x9C:
            return "oe";
        case 0x8E:
        case 0x9E:
            return "z";
        case 0x9F:
        case 0xDD:
        case 0xFD:
        case 0xFF:
            return "y";
        case 0xC6:
        case 0xE6:
            return "ae";
        case 0xC7:
        case 0xE7:
            return "c";
        case 0xD0:
        case 0xF0:
            return "d";
        case 0xD1:
        case 0xF1:
            return "n";
        case 0xD8:
        case 0xF8:
            return "o";
        case 0xDE:
        case 0xFE:
            return "th";
        case 0xDF:
            return "ss";
        default:
            break;
    }
    const unsigned char lower = c >= 0xC0 && c <= 0xDE ? static_cast<unsigned char>(c + 0x20) : c;
    if (lower >= 0xE0 && lower <= 0xE5) return "a";
    if (lower >= 0xE8 && lower <= 0xEB) return "e";
    if (lower >= 0xEC && lower <= 0xEF) return "i";
    if (lower >= 0xF2 && lower <= 0xF6) return "o";
    if (lower >= 0xF9 && lower <= 0xFC) return "u";
    return {};
}

// The equation without its bracketed labels: an advanced form writes each term's operator as
// "[ET]", "[OU]" or "[SAUF]" before the term.
std::string withoutLabels(std::string_view equation) {
    std::string out;
    std::size_t at = 0;
    while (at < equation.size()) {
        const std::size_t open = equation.find('[', at);
        const std::size_t close = open == std::string_view::npos ? open : equation.find(']', open);
        if (close == std::string_view::npos) {
            out += equation.substr(at);
            break;
        }
        out += equation.substr(at, open - at);
        out += ' ';
        at = close + 1;
    }
    return out;
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && !isWordByte(static_cast<unsigned char>(text[at]))) ++at;
        std::size_t end = at;
        while (end < text.size() && isWordByte(static_cast<unsigned char>(text[end]))) ++end;
        if (end > at) words.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

bool isMarkedOperator(const std::string& word) {
    return std::find(kOperatorWords.begin(), kOperatorWords.end(), word) != kOperatorWords.end();
}

// The words the searcher meant, folded: an operator in capitals counts only between two words.
std::vector<std::string> foldedWords(std::string_view equation) {
    const std::vector<std::string> words = wordsOf(withoutLabels(equation));
    std::vector<std::string> folded;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool between = i > 0 && i + 1 < words.size();
        if (between && isMarkedOperator(words[i])) continue;
        folded.push_back(foldWord(words[i]));
    }
    return folded;
}

// Only the function words of one language tell it: a word of both lists, and "or" (gold in
// French), tell nothing.
QueryLanguage languageOf(const std::vector<std::string>& words) {
    long long french = 0;
    long long english = 0;
    for (const std::string& w : words) {
        const bool fr = isFrenchStopWord(w);
        const bool en = isEnglishStopWord(w) && w != "or";
        if (fr && !en) ++french;
        if (en && !fr) ++english;
    }
    return english > french ? QueryLanguage::English : QueryLanguage::French;
}

}  // namespace

std::string foldWord(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    for (char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        } else {
            out += foldedLetter(c);
        }
    }
    return out;
}

QueryLanguage QueryTermReader::language(std::string_view equation) {
    return languageOf(foldedWords(equation));
}

QueryTerms QueryTermReader::terms(std::string_view equation) const {
    const std::vector<std::string> words = foldedWords(equation);
    const QueryLanguage language = languageOf(words);
    QueryTerms terms;
    for (const std::string& word : words) {
        if (isFrenchStopWord(word)) continue;
        if (language == QueryLanguage::English && isEnglishStopWord(word)) continue;
        std::string stem = stemmer_.stem(word, language);
        if (!stem.empty()) terms.insert(std::move(stem));
    }
    return terms;
}

std::string joinTerms(const QueryTerms& terms) {
    std::string text;
    for (const std::string& term : terms) {
        if (!text.empty()) text += ' ';
        text += term;
    }
    return text;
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
