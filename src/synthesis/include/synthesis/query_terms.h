// How two successive queries of a searcher relate, from the words of their search equations:
// the measure of query reformulation used to compare searchers.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace tovik {

// The words of a search equation, folded to lower case, without punctuation and without the
// boolean operator words (and, or, not, near, et, ou, sauf): what the searcher meant to find.
using QueryTerms = std::set<std::string>;
QueryTerms queryTerms(std::string_view equation);

enum class Reformulation {
    Same,            // the same terms (another engine, another form, another order)
    Specialisation,  // terms added, none removed
    Generalisation,  // terms removed, none added
    Change,          // some terms kept, some changed
    New,             // no term in common
};

Reformulation classifyReformulation(const QueryTerms& before, const QueryTerms& after);

}  // namespace tovik
