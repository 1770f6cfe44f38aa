#include "text/csv_line.h"

#include <algorithm>

#include "text/text.h"

namespace tovik {

void CsvLine::separate() {
    if (!first_) fields_ += ',';
    first_ = false;
}

CsvLine& CsvLine::text(std::string_view s) {
    separate();
    fields_ += '"';
    fields_ += s;
    fields_ += '"';
    return *this;
}

CsvLine& CsvLine::recordedText(std::string_view s) {
    separate();
    fields_ += '"';
    const std::size_t start = fields_.size();
    fields_ += s;
    std::replace(fields_.begin() + static_cast<std::ptrdiff_t>(start), fields_.end(), '"', '\'');
    fields_ += '"';
    return *this;
}

CsvLine& CsvLine::number(long long n) {
    separate();
    fields_ += std::to_string(n);
    return *this;
}

CsvLine& CsvLine::raw(std::string_view s) {
    separate();
    fields_ += s;
    return *this;
}

std::string quotesToApostrophes(std::string_view s) {
    return replaceChar(s, '"', '\'');
}

}  // namespace tovik
