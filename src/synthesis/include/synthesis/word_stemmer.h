// The Snowball stemmers (libstemmer) for French and English, over folded words (lower-case ASCII
// letters and digits). A stemmer keeps state between calls: one per thread of work.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct sb_stemmer;

namespace tovik {

enum class QueryLanguage { French, English };

class WordStemmer {
public:
    WordStemmer();
    ~WordStemmer();
    WordStemmer(const WordStemmer&) = delete;
    WordStemmer& operator=(const WordStemmer&) = delete;

    // The stem of a folded word; the word itself when the stemmer is missing.
    std::string stem(std::string_view foldedWord, QueryLanguage language) const;

private:
    struct Delete {
        void operator()(sb_stemmer* s) const;
    };
    std::unique_ptr<sb_stemmer, Delete> french_, english_;
};

}  // namespace tovik
