// The class overview, synthese_classe.csv: one row per session of each user analysed, a total row
// per user and one for the class, under a header block that says what was analysed and when.
// Windows-1252, CR LF, texts quoted like the synthesis files.
#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"
#include "synthesis/search_measures.h"

namespace tovik {

struct SessionMeasures {
    std::string sessionLine;  // as in the session list
    SearchMeasures measures;
};

class ClassOverview {
public:
    // Users are added in the order their rows are to appear.
    void addUser(const std::string& name, const std::vector<SessionMeasures>& sessions);
    void addUserInError(const std::string& name);

    // usersFolder: as the operator knows it.
    std::string format(const std::string& usersFolder, const DateTime& when) const;

    int analysedCount() const { return analysed_; }
    const std::vector<std::string>& usersInError() const { return inError_; }

private:
    std::string rows_;
    SearchMeasures classTotal_;
    int analysed_ = 0;
    std::vector<std::string> inError_;
};

// The title line of the columns.
std::string classOverviewColumnTitles();

}  // namespace tovik
