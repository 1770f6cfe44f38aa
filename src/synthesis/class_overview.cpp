#include "synthesis/class_overview.h"

#include "text/cp1252.h"
#include "text/csv_line.h"
#include "text/time_text.h"

namespace tovik {

namespace {

constexpr std::string_view kUserTotal = "total utilisateur";
constexpr std::string_view kClassTotal = "total classe";

// Two decimals after a comma, as French spreadsheets read them.
std::string decimalComma(long long hundredths) {
    const long long cents = hundredths % 100;
    return std::to_string(hundredths / 100) + (cents < 10 ? ",0" : ",") + std::to_string(cents);
}

void addFigure(CsvLine& line, MeasureUnit unit, const std::optional<long long>& value) {
    if (!value) {
        line.text("");
    } else if (unit == MeasureUnit::Seconds) {
        line.text(writeTimeText(*value));
    } else if (unit == MeasureUnit::Hundredths) {
        line.text(decimalComma(*value));
    } else {
        line.number(*value);
    }
}

std::string measuresRow(std::string_view user, std::string_view session, const SearchMeasures& m,
                        std::string_view remark) {
    CsvLine line;
    line.text(user).text(session);
    const auto figures = measureFigures(m);
    const auto& columns = measureColumns();
    for (std::size_t k = 0; k < kMeasureColumns; ++k) addFigure(line, columns[k].unit, figures[k]);
    line.text(remark);
    return line.line();
}

}  // namespace

std::string sessionLabel(const SearchSession& session) {
    if (session.sameLineRank < 2) return session.line;
    return session.line + " (" + std::to_string(session.sameLineRank) + ")";
}

std::string sessionRemark(const SearchSession& session) {
    if (session.openingFiltered) return std::string("ouverture filtrée comme publicité"_cp);
    if (session.sameLineRank > 1)
        return std::string("ouverte dans la même seconde qu'une séance précédente"_cp);
    return {};
}

SessionMeasures sessionMeasures(const SearchSession& session) {
    return {sessionLabel(session), sessionRemark(session), measureSession(session)};
}

std::string classOverviewColumnTitles() {
    CsvLine line;
    line.text("utilisateur").text("session");
    for (const MeasureColumn& column : measureColumns()) line.text(column.title);
    line.text("remarque");
    return line.line();
}

void ClassOverview::addUser(const std::string& name, const std::vector<SessionMeasures>& sessions) {
    SearchMeasures userTotal;
    for (const auto& session : sessions) {
        rows_ += measuresRow(name, session.label, session.measures, session.remark);
        addMeasures(userTotal, session.measures);
    }
    rows_ += measuresRow(name, kUserTotal, userTotal, "");
    addMeasures(classTotal_, userTotal);
    ++analysed_;
}

void ClassOverview::addUserInError(const std::string& name) {
    inError_.push_back(name);
}

std::string ClassOverview::format(const std::string& usersFolder, const DateTime& when) const {
    std::string out;
    out += CsvLine().text("Synthèse de la classe"_cp).line();
    out += CsvLine().text("dossier des utilisateurs").text(usersFolder).line();
    out +=
        CsvLine().text("date").text(formatDate(when)).text("heure").text(formatTime(when)).line();
    out += CsvLine().text("utilisateurs analysés"_cp).number(analysed_).line();
    CsvLine errors;
    errors.text("utilisateurs en erreur").number(static_cast<long long>(inError_.size()));
    for (const auto& name : inError_) errors.text(name);
    out += errors.line();
    out += CsvLine().text("lignes vides de Users.txt ignorées"_cp).number(emptyLines_).line();
    out += CsvLine().text("").line();
    out += classOverviewColumnTitles();
    out += rows_;
    out += measuresRow("", kClassTotal, classTotal_, "");
    return out;
}

}  // namespace tovik
