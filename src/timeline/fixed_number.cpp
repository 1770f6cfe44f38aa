#include "timeline/fixed_number.h"

#include <cmath>

namespace tovik {

std::string fixedNumber(double value) {
    long long tenths = std::llround(value * 10.0);
    std::string text;
    if (tenths < 0) {
        text += '-';
        tenths = -tenths;
    }
    text += std::to_string(tenths / 10);
    text += '.';
    text += static_cast<char>('0' + tenths % 10);
    return text;
}

}  // namespace tovik
