// Writing the comma-separated layouts: texts between double quotes with no escaping (the callers
// first turn double quotes of recorded content into apostrophes), numbers bare, CR LF line ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tovik {

class CsvLine {
public:
    CsvLine& text(std::string_view s);
    // A text of recorded content: its double quotes become apostrophes as it is written.
    CsvLine& recordedText(std::string_view s);
    CsvLine& number(long long n);
    // A field written as it stands (already quoted, or left empty on purpose).
    CsvLine& raw(std::string_view s);
    // The fields joined by commas, followed by CR LF.
    std::string line() const { return fields_ + "\r\n"; }
    const std::string& fields() const { return fields_; }

private:
    void separate();
    std::string fields_;
    bool first_ = true;
};

inline std::string quoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    out += s;
    out += '"';
    return out;
}

// Every double quote of a recorded content becomes an apostrophe before it is written.
std::string quotesToApostrophes(std::string_view s);

}  // namespace tovik
