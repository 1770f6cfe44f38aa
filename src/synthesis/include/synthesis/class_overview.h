// The class overview, synthese_classe.csv: one row per session of each user analysed, a total row
// per user and one for the class, under a header block that says what was analysed and when.
// Windows-1252, CR LF, texts quoted like the synthesis files.
#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"
#include "synthesis/search_measures.h"
#include "synthesis/search_session.h"

namespace tovik {

struct SessionMeasures {
    std::string label;  // the session line; "(2)", "(3)" … after a further one of the same second
    std::string remark;  // why the session stands apart, if it does
    SearchMeasures measures;
};

// The row of one session.
SessionMeasures sessionMeasures(const SearchSession& session);
std::string sessionLabel(const SearchSession& session);
std::string sessionRemark(const SearchSession& session);

class ClassOverview {
public:
    // Users are added in the order their rows are to appear.
    void addUser(const std::string& name, const std::vector<SessionMeasures>& sessions);
    void addUserInError(const std::string& name);
    // Empty lines of Users.txt: no user, no row; the header says how many were left out.
    void setEmptyUserLines(int count) { emptyLines_ = count; }

    // usersFolder: as the operator knows it.
    std::string format(const std::string& usersFolder, const DateTime& when) const;

    int analysedCount() const { return analysed_; }
    const std::vector<std::string>& usersInError() const { return inError_; }

private:
    std::string rows_;
    SearchMeasures classTotal_;
    int analysed_ = 0;
    int emptyLines_ = 0;
    std::vector<std::string> inError_;
};

// The title line of the columns.
std::string classOverviewColumnTitles();

}  // namespace tovik
