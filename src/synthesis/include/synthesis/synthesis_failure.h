// An error met while a synthesis file is computed (a display time that cannot be read as a time,
// a counter past 32 767): it ends the writer of that file, which reports it. It never leaves the
// synthesis subsystem.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace tovik {

class SynthesisFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The counters of a synthesis are 16-bit signed, as in the rest of the system: passing 32 767 is
// an error of the file being written, never a wrap-around.
inline void addToCounter(std::int16_t& counter, long long amount) {
    long long sum = counter + amount;
    if (sum > INT16_MAX || sum < INT16_MIN) throw SynthesisFailure("counter past 32767");
    counter = static_cast<std::int16_t>(sum);
}

}  // namespace tovik
