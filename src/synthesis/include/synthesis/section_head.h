// The head shared by the quantitative sections of engines and of sites: an empty line, the title,
// an empty line, the count line, an empty line and the column titles of the page counts; and the
// lines of page counts under those titles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/cp1252.h"
#include "text/csv_line.h"
#include "text/time_text.h"

namespace tovik {

inline void writeSectionHead(std::string& out, std::string_view title, std::string_view countLabel,
                             std::int64_t count) {
    out += CsvLine().text("").line();
    out += CsvLine().text(title).line();
    out += CsvLine().text("").line();
    out += CsvLine().text(countLabel).number(count).line();
    out += CsvLine().text("").line();
    out += CsvLine()
               .text("pages")
               .text("consultations")
               .text("durée"_cp)
               .text("différentes"_cp)
               .line();
}

// A line under the head: its label, the displays, their time in seconds and the distinct pages.
inline std::string pageCountLine(std::string_view label, std::int64_t views, long long seconds,
                                 std::int64_t pages) {
    return CsvLine().text(label).number(views).text(writeTimeText(seconds)).number(pages).line();
}

}  // namespace tovik
