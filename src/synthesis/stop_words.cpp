#include "synthesis/stop_words.h"

#include <algorithm>
#include <array>

namespace tovik {

namespace {

// Articles, pronouns, prepositions, conjunctions and the forms of "être" and "avoir" that a
// searcher types between the words that matter. Sorted, for the binary search.
constexpr std::array<std::string_view, 96> kFrench = {
    "a",     "ai",       "aie",  "as",    "au",      "aux",   "avec",   "avez", "avons", "c",
    "ca",    "ce",       "ceci", "cela",  "celle",   "celui", "ces",    "cet",  "cette", "chez",
    "comme", "comment",  "d",    "dans",  "de",      "des",   "donc",   "du",   "elle",  "elles",
    "en",    "es",       "est",  "et",    "etaient", "etait", "ete",    "etre", "eu",    "eux",
    "il",    "ils",      "j",    "je",    "l",       "la",    "le",     "les",  "leur",  "leurs",
    "lui",   "m",        "ma",   "mais",  "me",      "meme",  "mes",    "moi",  "mon",   "n",
    "ne",    "ni",       "nos",  "notre", "nous",    "on",    "ont",    "ou",   "par",   "pas",
    "pour",  "pourquoi", "qu",   "quand", "que",     "quel",  "quelle", "qui",  "s",     "sa",
    "sans",  "se",       "ses",  "son",   "sont",    "sur",   "t",      "ta",   "te",    "tes",
    "toi",   "ton",      "tu",   "un",    "une",     "y"};

constexpr std::array<std::string_view, 74> kEnglish = {
    "a",   "about", "all",  "an",    "and",   "are",   "as",    "at",      "be",    "been", "but",
    "by",  "can",   "do",   "does",  "for",   "from",  "had",   "has",     "have",  "he",   "her",
    "his", "how",   "i",    "if",    "in",    "into",  "is",    "it",      "its",   "me",   "my",
    "no",  "not",   "of",   "on",    "or",    "our",   "she",   "so",      "such",  "than", "that",
    "the", "their", "them", "then",  "there", "these", "they",  "this",    "those", "to",   "too",
    "up",  "us",    "was",  "we",    "were",  "what",  "when",  "where",   "which", "who",  "whom",
    "why", "will",  "with", "would", "you",   "your",  "yours", "yourself"};

static_assert(std::is_sorted(kFrench.begin(), kFrench.end()));
static_assert(std::is_sorted(kEnglish.begin(), kEnglish.end()));

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& words, std::string_view word) {
    return std::binary_search(words.begin(), words.end(), word);
}

}  // namespace

bool isFrenchStopWord(std::string_view foldedWord) {
    return listed(kFrench, foldedWord);
}

bool isEnglishStopWord(std::string_view foldedWord) {
    return listed(kEnglish, foldedWord);
}

}  // namespace tovik
