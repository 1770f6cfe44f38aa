// The function words left out of a query's terms, in French and in English, written as a folded
// word is (lower case, without accents: "été" is "ete").
#pragma once

#include <string_view>

namespace tovik {

[[nodiscard]] bool isFrenchStopWord(std::string_view foldedWord);
[[nodiscard]] bool isEnglishStopWord(std::string_view foldedWord);

}  // namespace tovik
