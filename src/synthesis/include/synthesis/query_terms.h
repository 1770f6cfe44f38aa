// The terms of a search equation, as the reformulation measures compare them: the words the
// searcher meant to find, with case and accents folded, the operators of the equation, the
// function words and the grammatical endings (Snowball stemmers) left out, so that "Éruptions
// volcaniques" and "eruption volcanique" are the same query.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "synthesis/word_stemmer.h"

namespace tovik {

using QueryTerms = std::set<std::string>;

// The terms in their sorted order, separated by one space: the query's key when the measures
// count distinct queries, and the text of the exported "terms" column.
std::string joinTerms(const QueryTerms& terms);

// A word of Windows-1252 letters and digits in lower-case ASCII: accents dropped, "œ" → "oe",
// "æ" → "ae", "ß" → "ss", "þ" → "th".
std::string foldWord(std::string_view word);

class QueryTermReader {
public:
    // The terms of an equation as the event table reports it ("eq. de recherche").
    QueryTerms terms(std::string_view equation) const;
    // The language whose function words and stemmer were used: English when the equation holds
    // more function words found only in English than found only in French ("or", gold in
    // French, counts for neither), French otherwise.
    static QueryLanguage language(std::string_view equation);

private:
    WordStemmer stemmer_;
};

enum class Reformulation {
    Same,            // the same terms (another engine, another form, another order)
    Specialisation,  // terms added, none removed
    Generalisation,  // terms removed, none added
    Change,          // some terms kept, some changed
    New,             // no term in common
};

Reformulation classifyReformulation(const QueryTerms& before, const QueryTerms& after);

}  // namespace tovik
