#include "synthesis/visites_pages.h"

#include <cstdint>

#include "synthesis/duree.h"
#include "synthesis/synthesis_failure.h"
#include "text/time_text.h"

namespace tovik {

VisitesPages::VisitesPages(const RetainedRows& rows) {
    visites_.reserve(rows.size());
    for (const auto& row : rows) {
        Visites& v = visites_[row.adrURL];
        ++v.nombre;
        if (row.DureePage == kDureeNonMesuree) continue;
        if (auto seconds = readTimeText(row.DureePage))
            v.secondes += *seconds;
        else
            v.dureeIllisible = true;
    }
}

const VisitesPages::Visites& VisitesPages::of(const std::string& adrURL) const {
    const Visites& v = visites_.at(adrURL);
    if (v.dureeIllisible) throw SynthesisFailure("display time that cannot be read");
    if (v.nombre > INT16_MAX) throw SynthesisFailure("visit count past 32767");
    return v;
}

}  // namespace tovik
