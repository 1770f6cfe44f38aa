#include "platform/unique_tokens.h"

#include <cstdio>
#include <random>

namespace tovik {

std::string UniqueTokens::next(unsigned long long processId) {
    unsigned seed = seed_.load();
    if (seed == 0) {
        // Whichever worker comes first seeds it; the others take that seed.
        seed_.compare_exchange_strong(seed, std::random_device{}() | 1u);
        seed = seed_.load();
    }
    const unsigned count = ++count_;
    char token[64];
    std::snprintf(token, sizeof token, "%llu-%x-%u", processId, seed, count);
    return token;
}

}  // namespace tovik
