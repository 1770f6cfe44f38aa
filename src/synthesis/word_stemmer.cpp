#include "synthesis/word_stemmer.h"

#include <libstemmer.h>

namespace tovik {

void WordStemmer::Delete::operator()(sb_stemmer* s) const {
    sb_stemmer_delete(s);
}

WordStemmer::WordStemmer()
    : french_(sb_stemmer_new("french", "UTF_8")), english_(sb_stemmer_new("english", "UTF_8")) {}

WordStemmer::~WordStemmer() = default;

std::string WordStemmer::stem(std::string_view foldedWord, QueryLanguage language) const {
    sb_stemmer* stemmer = language == QueryLanguage::English ? english_.get() : french_.get();
    if (!stemmer || foldedWord.empty()) return std::string(foldedWord);
    const sb_symbol* stemmed =
        sb_stemmer_stem(stemmer, reinterpret_cast<const sb_symbol*>(foldedWord.data()),
                        static_cast<int>(foldedWord.size()));
    // Null only when memory ran out: the word is kept whole.
    if (!stemmed) return std::string(foldedWord);
    return {reinterpret_cast<const char*>(stemmed),
            static_cast<std::size_t>(sb_stemmer_length(stemmer))};
}

}  // namespace tovik
