#include "trace/live_positions.h"

namespace tovik {

namespace {
std::size_t lowBit(std::size_t i) {
    return i & (~i + 1);
}
}  // namespace

long long LivePositions::prefix(std::size_t n) const {
    long long sum = 0;
    for (std::size_t i = n; i > 0; i -= lowBit(i)) sum += tree_[i - 1];
    return sum;
}

void LivePositions::push() {
    const std::size_t i = tree_.size() + 1;
    tree_.push_back(1 + prefix(i - 1) - prefix(i - lowBit(i)));
    ++count_;
}

void LivePositions::erase(std::size_t slot) {
    for (std::size_t i = slot + 1; i <= tree_.size(); i += lowBit(i)) --tree_[i - 1];
    --count_;
}

void LivePositions::clear() {
    tree_.clear();
    count_ = 0;
}

std::size_t LivePositions::slotAt(std::size_t position) const {
    if (position < 1 || position > count_) return kNoSlot;
    std::size_t step = 1;
    while (step * 2 <= tree_.size()) step *= 2;
    // Walk down to the largest index whose prefix count is below `position`.
    std::size_t index = 0;
    auto remaining = static_cast<long long>(position);
    for (; step > 0; step /= 2) {
        if (index + step <= tree_.size() && tree_[index + step - 1] < remaining) {
            index += step;
            remaining -= tree_[index - 1];
        }
    }
    return index;  // the slot is index + 1 in 1-based terms, i.e. `index` 0-based
}

}  // namespace tovik
