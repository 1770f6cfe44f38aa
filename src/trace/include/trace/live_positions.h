// Which of the slots ever added to an ordered collection are still present, answering "the slot
// of the k-th present record" in logarithmic time (a Fenwick tree of presence counts). It keeps
// positional access cheap while records are removed from a large collection one by one.
#pragma once

#include <cstddef>
#include <vector>

namespace tovik {

class LivePositions {
public:
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    // A new present slot after the last one.
    void push();
    // Marks a present slot absent.
    void erase(std::size_t slot);
    void clear();

    std::size_t count() const { return count_; }
    std::size_t slots() const { return tree_.size(); }
    // The slot of the present record at a 1-based position; kNoSlot when there is none.
    std::size_t slotAt(std::size_t position) const;

private:
    // Number of present slots among the first `n`.
    long long prefix(std::size_t n) const;

    std::vector<long long> tree_;  // tree_[i - 1] covers the slots (i - lowbit(i), i]
    std::size_t count_ = 0;
};

}  // namespace tovik
