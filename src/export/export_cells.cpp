#include "export/export_cells.h"

#include "text/cp1252.h"
#include "text/text.h"
#include "text/time_text.h"

namespace tovik {

namespace {

std::optional<int> number(std::string_view text, std::size_t minDigits, std::size_t maxDigits) {
    if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

bool isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

std::string twoDigits(long long n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

int daysInMonth(int y, int m) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : kDays[m - 1];
}

}  // namespace

std::string textCell(std::string_view cp1252) {
    return toUtf8(cp1252);
}

std::string integerCell(long long n) {
    return std::to_string(n);
}

std::string integerCell(const std::optional<long long>& n) {
    return n ? std::to_string(*n) : std::string();
}

std::string booleanCell(bool b) {
    return b ? "true" : "false";
}

std::string hundredthsCell(long long hundredths) {
    const long long cents = hundredths % 100;
    return std::to_string(hundredths / 100) + (cents < 10 ? ".0" : ".") + std::to_string(cents);
}

std::string dateTimeCell(std::string_view date, std::string_view time) {
    const std::string_view d = trimSpaces(date);
    const std::size_t first = d.find('/');
    const std::size_t second = first == std::string_view::npos ? first : d.find('/', first + 1);
    if (second == std::string_view::npos) return {};
    const auto day = number(d.substr(0, first), 1, 2);
    const auto month = number(d.substr(first + 1, second - first - 1), 1, 2);
    const auto year = number(d.substr(second + 1), 4, 4);
    const auto seconds = readTimeText(time);
    if (!day || !month || !year || !seconds || *month < 1 || *month > 12 || *day < 1 ||
        *day > daysInMonth(*year, *month))
        return {};
    return std::to_string(*year) + '-' + twoDigits(*month) + '-' + twoDigits(*day) + 'T' +
           twoDigits(*seconds / 3600) + ':' + twoDigits(*seconds / 60 % 60) + ':' +
           twoDigits(*seconds % 60);
}

}  // namespace tovik
