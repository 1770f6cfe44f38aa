// tovik-at-cli import-history --browser chromium|firefox --profile PATH --user NAME [--since DATE]
// [--until DATE] [--gap MINUTES] [--exclude FILE] [--replace]: a browser's history written as a
// user of the users folder.
#include <cstdio>

#include "cli/commands.h"
#include "import/import_history.h"
#include "import/sqlite_visit_source.h"
#include "text/cp1252.h"
#include "text/paths.h"

namespace tovik {

namespace {

// The value that follows option `k`, or the reason it is missing.
std::optional<std::string> valueOf(const CliOptions& o, std::size_t& k, std::string& value) {
    if (k + 1 >= o.args.size() || o.args[k + 1].starts_with("--"))
        return o.args[k] + " demande une valeur";
    value = o.args[++k];
    return std::nullopt;
}

std::optional<std::string> checkValues(const CliOptions& o) {
    if (!browserFromName(o.browser)) return std::string("--browser demande chromium ou firefox");
    if (o.profile.empty()) return std::string("--profile demande le dossier du profil ou sa base");
    if (o.user.empty()) return std::string("--user demande un nom d'utilisateur");
    for (const auto& date : {o.since, o.until})
        if (date && !parseImportDate(*date))
            return "date attendue sous la forme AAAA-MM-JJ ou JJ/MM/AAAA : " + *date;
    if (o.gapMinutes < kShortestSessionGap || o.gapMinutes > kLongestSessionGap)
        return std::string("--gap demande un nombre de minutes de 1 à 1440");
    return std::nullopt;
}

std::optional<long long> minutesOf(const std::string& text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

std::optional<std::string> checkImportHistoryArgs(CliOptions& o, CliPaths& paths) {
    for (std::size_t k = 0; k < o.args.size(); ++k) {
        const std::string a = o.args[k];
        std::string value;
        if (a == "--replace") {
            o.replace = true;
            continue;
        }
        if (a != "--browser" && a != "--profile" && a != "--user" && a != "--since" &&
            a != "--until" && a != "--gap" && a != "--exclude")
            return "argument inconnu de import-history : " + a;
        if (auto why = valueOf(o, k, value)) return why;
        if (a == "--browser")
            o.browser = value;
        else if (a == "--profile")
            o.profile = paths.absolute(value);
        else if (a == "--user")
            o.user = value;
        else if (a == "--since")
            o.since = value;
        else if (a == "--until")
            o.until = value;
        else if (a == "--exclude")
            o.excludeFile = paths.absolute(value);
        else if (auto minutes = minutesOf(value))
            o.gapMinutes = *minutes;
        else
            return "--gap demande un nombre de minutes : " + value;
    }
    return checkValues(o);
}

int commandImportHistory(CliRun& run) {
    const CliOptions& o = run.options;
    ImportRequest request;
    request.browser = *browserFromName(o.browser);
    request.profile = o.profile;
    request.user = o.user;
    if (o.since) request.since = parseImportDate(*o.since);
    if (o.until) request.until = parseImportDate(*o.until);
    request.gapMinutes = o.gapMinutes;
    request.excludeFile = o.excludeFile;
    request.replace = o.replace;
    request.lockWait = run.program.userLockWait;
    Env& env = run.program.env;
    SqliteVisitSource source(env.fs, request.browser, request.profile);
    PreparedImport prepared;
    const auto written = importHistory(env, run.program.config.savePathUsers, source, request,
                                       *hostTimeZone(), &prepared);
    if (!written) return 1;
    std::string report = importReportText(prepared);
    for (const std::string& path : *written) report += shownPaths(path) + "\r\n";
    std::string out = toUtf8(report);
    std::erase(out, '\r');
    std::fputs(out.c_str(), run.out);
    return 0;
}

}  // namespace tovik
