// Counters of lines, events, sessions, pages, servers and visits are 16-bit signed, as in the
// files TOVIK and its spreadsheets share: passing 32 767 is a failure of the step that counts,
// never a wrap-around.
#pragma once

#include <cstdint>
#include <limits>

#include "text/failure.h"

namespace tovik {

class CounterOverflow : public Failure {
public:
    CounterOverflow() : Failure("counter past 32767") {}
};

class Counter16 {
public:
    static constexpr long long kMax = std::numeric_limits<std::int16_t>::max();
    static constexpr long long kMin = std::numeric_limits<std::int16_t>::min();

    constexpr Counter16() = default;
    constexpr explicit Counter16(std::int16_t value) : value_(value) {}

    // A count that could not be held: throws when it falls outside the counter.
    static Counter16 of(long long count) {
        Counter16 c;
        c += count;
        return c;
    }

    Counter16& operator+=(long long amount) {
        const long long sum = value_ + amount;
        if (sum > kMax || sum < kMin) throw CounterOverflow();
        value_ = static_cast<std::int16_t>(sum);
        return *this;
    }
    Counter16& operator++() { return *this += 1; }

    constexpr std::int16_t value() const { return value_; }
    constexpr operator std::int16_t() const { return value_; }  // read freely, changed checked

private:
    std::int16_t value_ = 0;
};

}  // namespace tovik
