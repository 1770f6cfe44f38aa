// Hashing of texts: one that lets a map keyed by std::string be searched with a view, without
// making a string of the key first; one that ignores case as the names of engines and sites do.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "text/text.h"

namespace tovik {

struct TextHash {
    // The name the standard containers look for.
    using is_transparent = void;  // NOLINT(readability-identifier-naming)
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>{}(text);
    }
};

// A map from texts to `Value`, searched with any view of a text.
template <typename Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// Texts that differ only in case (foldCase) hash alike and compare equal.
struct NoCaseHash {
    std::size_t operator()(std::string_view text) const noexcept {
        std::size_t hash = 14695981039346656037ULL;  // FNV-1a
        for (char c : text) {
            hash ^= static_cast<unsigned char>(foldCase(c));
            hash *= 1099511628211ULL;
        }
        return hash;
    }
};

struct NoCaseEqual {
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        return equalsNoCase(a, b);
    }
};

}  // namespace tovik
