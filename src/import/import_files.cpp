#include "import/import_files.h"

#include <map>

#include "text/cp1252.h"
#include "text/csv_line.h"
#include "text/text.h"
#include "text/time_text.h"
#include "trace/trace_file.h"

namespace tovik {

namespace {

constexpr std::string_view kFormatLine = "version 4.3";
constexpr std::string_view kUntitledCopy = "sans_titre.htm";

std::string header(const std::string& name) {
    return std::string(kFormatLine) + "\r\n" + name + "\r\n";
}

std::string copyName(std::size_t index) {
    std::string digits = std::to_string(index);
    return "titre_" + std::string(digits.size() < 5 ? 5 - digits.size() : 0, '0') + digits + ".htm";
}

// A page copy whose title the analysis reads back as it is: the reader stops at the first
// "</title>", so a "<" of the title is written as the sign "‹".
std::string pageCopy(const std::string& title) {
    if (title.empty()) return "<html><head></head><body></body></html>\r\n";
    return "<html><head><title>" + replaceChar(title, '<', '\x8B') +
           "</title></head><body></body></html>\r\n";
}

// The server and the rest of an address, as a history record splits them.
std::pair<std::string, std::string> siteAndRest(const std::string& url) {
    const std::size_t slashes = url.find("//");
    const std::size_t start = slashes == std::string::npos ? 0 : slashes + 2;
    const std::size_t end = url.find('/', start);
    if (end == std::string::npos) return {url.substr(start), ""};
    return {url.substr(start, end - start), url.substr(end)};
}

}  // namespace

std::string_view displaySourceText(DisplaySource source) {
    switch (source) {
        case DisplaySource::Browser:
            return "navigateur";
        case DisplaySource::UntilNextVisit:
            return "estimée : jusqu'à la page suivante"_cp;
        case DisplaySource::Capped:
            return "estimée : plafonnée"_cp;
    }
    return {};
}

UserFiles importFiles(const PreparedImport& prepared, const ImportPart& part) {
    UserFiles files{header(part.name), header(part.name), {}, {}};
    files.detail = CsvLine()
                       .text("jour")
                       .text("heure")
                       .text("fenêtre"_cp)
                       .text("origine")
                       .text("clic")
                       .text("url")
                       .text("titre")
                       .text("durée"_cp)
                       .text("source de la durée"_cp)
                       .line();
    std::map<std::string, std::string> copyOfTitle;
    long long ident = 0;
    for (std::size_t s = part.firstSession; s < part.firstSession + part.sessionCount; ++s) {
        const MappedSession& session = prepared.mapping.sessions[s];
        for (const TraceEvent& event : session.events) files.trace += traceLine(event);
        files.history +=
            CsvLine()
                .text(std::to_string(++ident))
                .text("O")
                .text(std::string("Séance "_cp) + std::to_string(s - part.firstSession + 1))
                .text(session.date)
                .text(session.time)
                .line();
        for (const MappedPage& page : session.pages) {
            auto [it, added] = copyOfTitle.try_emplace(
                page.title, page.title.empty() ? std::string(kUntitledCopy)
                                               : copyName(files.pageCopies.size() + 1));
            if (added) files.pageCopies.emplace_back(it->second, pageCopy(page.title));
            const auto [site, rest] = siteAndRest(page.url);
            files.history += CsvLine()
                                 .text(std::to_string(++ident))
                                 .text("S")
                                 .text(site)
                                 .text(rest)
                                 .text("")
                                 .text(page.url)
                                 .text(page.date)
                                 .text(page.time)
                                 .text(it->second)
                                 .line();
            files.detail += CsvLine()
                                .text(page.date)
                                .text(page.time)
                                .number(page.window)
                                .text(page.origin)
                                .text(page.click ? "oui" : "non")
                                .text(page.url)
                                .text(quotesToApostrophes(page.title))
                                .text(writeTimeText(page.displaySeconds))
                                .text(displaySourceText(page.source))
                                .line();
        }
    }
    return files;
}

}  // namespace tovik
