#include "synthesis/class_overview.h"

#include "text/cp1252.h"
#include "text/csv_line.h"
#include "text/time_text.h"

namespace tovik {

namespace {

constexpr std::string_view kUserTotal = "total utilisateur";
constexpr std::string_view kClassTotal = "total classe";

// Distinct result pages per distinct query, two decimals after a comma as French spreadsheets read
// them; empty without a query.
std::string resultPagesPerQuery(const SearchMeasures& m) {
    const long long queries = m.distinctQueries();
    if (queries == 0) return {};
    const long long hundredths =
        (200 * static_cast<long long>(m.resultPages.size()) + queries) / (2 * queries);
    const long long cents = hundredths % 100;
    return std::to_string(hundredths / 100) + (cents < 10 ? ",0" : ",") + std::to_string(cents);
}

std::string meanTime(const SearchMeasures& m) {
    const long long seconds = m.meanSiteSeconds();
    return seconds < 0 ? std::string() : writeTimeText(seconds);
}

std::string measuresRow(std::string_view user, std::string_view session, const SearchMeasures& m) {
    CsvLine line;
    line.text(user)
        .text(session)
        .text(writeTimeText(m.sessionSeconds))
        .number(m.navigationCount)
        .text(writeTimeText(m.navigationSeconds))
        .number(m.noteCount)
        .text(writeTimeText(m.noteSeconds))
        .number(m.siteViews)
        .number(static_cast<long long>(m.sitePages.size()))
        .number(static_cast<long long>(m.sites.size()))
        .number(static_cast<long long>(m.engines.size()))
        .number(static_cast<long long>(m.callPages.size()))
        .number(m.resultViews)
        .number(m.distinctQueries());
    for (const auto& kind : m.queries) line.number(static_cast<long long>(kind.size()));
    line.text(resultPagesPerQuery(m));
    for (long long count : m.reformulations) line.number(count);
    line.number(m.clicksFromResults).number(m.satisfiedClicks).text(meanTime(m));
    return line.line();
}

}  // namespace

std::string classOverviewColumnTitles() {
    CsvLine line;
    for (std::string_view title : {"utilisateur"_cp,
                                   "session"_cp,
                                   "durée session"_cp,
                                   "séquences de navigation"_cp,
                                   "durée des navigations"_cp,
                                   "séquences de notes"_cp,
                                   "durée des notes"_cp,
                                   "pages de sites vues"_cp,
                                   "pages de sites distinctes"_cp,
                                   "sites distincts"_cp,
                                   "moteurs"_cp,
                                   "pages d'appel"_cp,
                                   "pages de résultats vues"_cp,
                                   "requêtes distinctes"_cp,
                                   "simples"_cp,
                                   "avancées"_cp,
                                   "thématiques"_cp,
                                   "autres"_cp,
                                   "pages de résultats par requête"_cp,
                                   "spécialisations"_cp,
                                   "généralisations"_cp,
                                   "reformulations"_cp,
                                   "nouvelles requêtes"_cp,
                                   "clics depuis les résultats"_cp,
                                   "clics satisfaits"_cp,
                                   "durée moyenne des pages de sites"_cp})
        line.text(title);
    return line.line();
}

void ClassOverview::addUser(const std::string& name, const std::vector<SessionMeasures>& sessions) {
    SearchMeasures userTotal;
    for (const auto& session : sessions) {
        rows_ += measuresRow(name, session.sessionLine, session.measures);
        addMeasures(userTotal, session.measures);
    }
    rows_ += measuresRow(name, kUserTotal, userTotal);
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
    out += CsvLine().text("").line();
    out += classOverviewColumnTitles();
    out += rows_;
    out += measuresRow("", kClassTotal, classTotal_);
    return out;
}

}  // namespace tovik
