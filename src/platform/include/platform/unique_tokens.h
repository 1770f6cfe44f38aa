// Tokens for the names of temporary files: the process id, a seed drawn once per process and a
// count, so that no other call of this process, nor any other process, is given the same one.
#pragma once

#include <atomic>
#include <string>

namespace tovik {

class UniqueTokens {
public:
    // Letters, digits and '-' only.
    std::string next(unsigned long long processId);

private:
    // The workers of a class run share one file system: its temporary names must stay unique.
    std::atomic<unsigned> seed_{0};
    std::atomic<unsigned> count_{0};
};

}  // namespace tovik
