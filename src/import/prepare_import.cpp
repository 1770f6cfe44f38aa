#include <algorithm>

#include "import/import_history.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "trace/user.h"

namespace tovik {

namespace {

constexpr std::int64_t kDaySeconds = 86'400;
constexpr std::size_t kEventTableHeaderLines = 3;

bool validDate(const ImportDate& d) {
    if (d.year < 1900 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1) return false;
    // The day exists when it comes back from its day number unchanged.
    const LocalDateTime back =
        FixedOffsetZone(0).local(daysFromCivil(d.year, d.month, d.day) * kDaySeconds);
    return back.day == d.day && back.month == d.month;
}

std::optional<int> digits(std::string_view s) {
    if (s.empty() || s.size() > 4) return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::int64_t startOfNextDay(const LocalTimeZone& zone, const ImportDate& d) {
    const LocalDateTime next =
        FixedOffsetZone(0).local((daysFromCivil(d.year, d.month, d.day) + 1) * kDaySeconds);
    return zone.startOfDay(next.year, next.month, next.day);
}

bool readExclusions(Env& env, const ImportRequest& request, std::vector<std::string>& domains) {
    if (!request.excludeFile) return true;
    std::string bytes;
    if (!env.fs.readAll(*request.excludeFile, bytes).ok()) {
        env.dialogs.message(
            std::string("Impossible de lire la liste des domaines à exclure : "_cp) +
                shownPaths(*request.excludeFile),
            Icon::Error, kImportTitle);
        return false;
    }
    domains = parseExcludedDomains(bytes);
    return true;
}

// The sessions shared out into users whose event tables stay within the analysis' counters, in
// order; nullopt with the reason when one session alone is too long.
std::optional<std::vector<ImportPart>> splitIntoUsers(const Mapping& mapping,
                                                      const std::string& name, std::string& error) {
    std::vector<ImportPart> parts{{name, 0, 0}};
    std::size_t used = kEventTableHeaderLines;
    for (std::size_t s = 0; s < mapping.sessions.size(); ++s) {
        const MappedSession& session = mapping.sessions[s];
        const std::size_t rows = eventTableRowCount(session);
        if (kEventTableHeaderLines + rows > kMaxTraceLines) {
            error = "La séance du "_cp;
            error += session.date + " " + session.time + " compte " + std::to_string(rows) +
                     std::string(
                         " lignes d'évènements ; une analyse en lit au plus 32 767. "
                         "Importer une période plus courte ou couper les séances "
                         "après une pause plus courte."_cp);
            return std::nullopt;
        }
        if (used + rows > kMaxTraceLines) {
            parts.push_back({partName(name, parts.size()), s, 0});
            used = kEventTableHeaderLines;
        }
        used += rows;
        ++parts.back().sessionCount;
    }
    return parts;
}

}  // namespace

std::string partName(const std::string& name, std::size_t index) {
    return index == 0 ? name : name + "_" + std::to_string(index + 1);
}

std::optional<ImportDate> parseImportDate(std::string_view text) {
    std::optional<int> a, b, c;
    ImportDate date;
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        a = digits(text.substr(0, 4)), b = digits(text.substr(5, 2)), c = digits(text.substr(8, 2));
        if (a && b && c) date = {*a, *b, *c};
    } else if (text.size() == 10 && text[2] == '/' && text[5] == '/') {
        a = digits(text.substr(6, 4)), b = digits(text.substr(3, 2)), c = digits(text.substr(0, 2));
        if (a && b && c) date = {*a, *b, *c};
    }
    if (!a || !b || !c || !validDate(date)) return std::nullopt;
    return date;
}

std::optional<std::string> refusedImportName(std::string_view name) {
    if (name.empty()) return std::string("Le nom d'utilisateur est vide.");
    for (char c : name)
        if (c == '"' || static_cast<unsigned char>(c) < 0x20)
            return std::string(
                "Le nom d'utilisateur ne peut contenir ni guillemet ni caractère "
                "de contrôle."_cp);
    if (isUserNameRefused(name))
        return "Le nom d'utilisateur " + std::string(name) +
               std::string(" ne peut pas nommer un dossier du dossier des utilisateurs."_cp);
    return std::nullopt;
}

std::optional<PreparedImport> prepareImport(Env& env, VisitSource& source,
                                            const ImportRequest& request,
                                            const LocalTimeZone& zone) {
    if (auto why = refusedImportName(request.user)) {
        env.dialogs.message(*why, Icon::Error, kImportTitle);
        return std::nullopt;
    }
    SelectionRules rules;
    if (!readExclusions(env, request, rules.excludedDomains)) return std::nullopt;
    if (request.since)
        rules.sinceSeconds =
            zone.startOfDay(request.since->year, request.since->month, request.since->day);
    if (request.until) rules.untilSeconds = startOfNextDay(zone, *request.until);
    std::vector<BrowserVisit> visits;
    std::string error;
    if (!source.readVisits(visits, error)) {
        env.dialogs.message(error, Icon::Error, kImportTitle);
        return std::nullopt;
    }
    PreparedImport prepared{request, source.description(), rules.excludedDomains.size(), {}, {},
                            {}};
    Selection selection = selectPageViews(std::move(visits), rules);
    prepared.counts = selection.counts;
    MappingRules mappingRules;
    mappingRules.gapSeconds = request.gapMinutes * 60;
    mappingRules.estimateCapSeconds =
        std::min(mappingRules.estimateCapSeconds, mappingRules.gapSeconds);
    prepared.mapping = mapToTrace(selection.pages, zone, mappingRules);
    if (prepared.mapping.sessions.empty()) {
        env.dialogs.message(std::string("Aucune page de cet historique n'est à importer : rien "
                                        "n'a été écrit.\r\n"_cp) +
                                importReportText(prepared),
                            Icon::Warning, kImportTitle);
        return std::nullopt;
    }
    auto parts = splitIntoUsers(prepared.mapping, request.user, error);
    if (!parts) {
        env.dialogs.message(error, Icon::Error, kImportTitle);
        return std::nullopt;
    }
    prepared.parts = std::move(*parts);
    return prepared;
}

}  // namespace tovik
