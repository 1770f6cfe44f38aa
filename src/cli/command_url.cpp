// tovik-at-cli url ADDRESS...: how each address is split and what the event table would report
// for it, one line of eleven TAB-separated fields per address.
#include <array>
#include <string>

#include "cli/commands.h"
#include "engines/analyse_engine_url.h"
#include "engines/split_url.h"
#include "text/cp1252.h"

namespace tovik {

namespace {

std::string urlLine(Program& program, const std::string& address) {
    const UrlParts parts = splitUrl(address);
    EngineResult engine;
    if (!isIgnoredUrl(address))
        engine = analyseEngineUrl(program.engines, program.lastSimpleSearch, address);

    const std::array<std::string_view, 11> fields = {parts.protocol,
                                                     parts.separators,
                                                     parts.server,
                                                     parts.path,
                                                     parts.file,
                                                     parts.extension,
                                                     parts.anchor,
                                                     engine.engineName,
                                                     queryKindText(engine.queryType),
                                                     engine.searchEquation,
                                                     engine.packet};
    std::string line(fields[0]);
    for (std::size_t i = 1; i < fields.size(); ++i) {
        line += '\t';
        line += fields[i];
    }
    return line;
}

}  // namespace

std::optional<std::string> checkUrlArgs(CliOptions& options, CliPaths& /*paths*/) {
    if (options.args.empty()) return "url demande au moins une adresse";
    return std::nullopt;
}

int commandUrl(CliRun& run) {
    for (const std::string& address : run.options.args) {
        const std::string line = toUtf8(urlLine(run.program, address)) + "\n";
        std::fwrite(line.data(), 1, line.size(), run.out);
    }
    std::fflush(run.out);
    return 0;
}

}  // namespace tovik
