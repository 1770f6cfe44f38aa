// The head shared by the quantitative sections of engines and of sites: an empty line, the title,
// an empty line, the count line, an empty line and the column titles of the page counts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/cp1252.h"
#include "text/csv_line.h"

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

}  // namespace tovik
