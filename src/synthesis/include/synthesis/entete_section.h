// The head shared by the quantitative sections of engines and of sites: an empty line, the title,
// an empty line, the count line, an empty line and the column titles of the page counts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/cp1252.h"
#include "text/line_writer.h"

namespace tovik {

inline void ecrire_entete_section(std::string& out, std::string_view titre,
                                  std::string_view libelleNombre, std::int64_t nombre) {
    out += CsvLine().text("").line();
    out += CsvLine().text(titre).line();
    out += CsvLine().text("").line();
    out += CsvLine().text(libelleNombre).number(nombre).line();
    out += CsvLine().text("").line();
    out += CsvLine()
               .text("pages")
               .text("consultations")
               .text("durée"_cp)
               .text("différentes"_cp)
               .line();
}

}  // namespace tovik
