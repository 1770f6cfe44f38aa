// The one kind of error that travels as an exception: a failure the operator must see. It is
// thrown inside one step of a run and caught by that step, which shows its own message and
// returns, and the run goes on. Anything else thrown is a programming fault and is never turned
// into an operator message.
#pragma once

#include <stdexcept>

namespace tovik {

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tovik
