#include "trace/read_sessions.h"

#include "io/text_file.h"
#include "text/cp1252.h"
#include "text/text.h"
#include "text/text_reader.h"
#include "trace/trace_file.h"

namespace tovik {

namespace {

// Reads the sessions of an open trace; false when the file ends inside an event or fails.
bool listSessions(TextReader& trace, std::vector<std::string>& sessionLines) {
    std::string header;
    if (!trace.readLine(header) || !trace.readLine(header)) return false;
    TraceEvent event;
    while (!trace.atEnd()) {
        if (!readEvent(trace, event)) return false;
        if (event.code == EventCode::SessionOpening) sessionLines.push_back(sessionLine(event));
    }
    return !trace.failed();
}

}  // namespace

void showUserFolderProblem(Dialogs& dialogs) {
    dialogs.message(
        "Problème rencontré : \r\nvérifier que cet utilisateur a un dossier et que dans\r\n"
        "ce dossier figurent les fichiers 'traces' et 'historique'."_cp,
        Icon::Warning, "Problème rencontré"_cp);
}

std::string sessionLine(const TraceEvent& opening) {
    return opening.date + " " + opening.time;
}

bool readSessions(Env& env, const User& user, std::vector<std::string>& sessionLines) {
    sessionLines.clear();
    bool read = false;
    if (!isUserNameRefused(user.name())) {
        if (auto trace = openTextReader(env.fs, user.traceFilePath()).file)
            read = listSessions(*trace, sessionLines);
    }
    if (!read) showUserFolderProblem(env.dialogs);
    return read;
}

std::vector<std::string> cutAtLineBreaks(const std::vector<std::string>& chosenLines) {
    std::vector<std::string> lines;
    lines.reserve(chosenLines.size());
    for (std::string_view line : chosenLines) {
        for (std::size_t end = line.find(kCrLf); end != std::string_view::npos;
             end = line.find(kCrLf)) {
            lines.emplace_back(line.substr(0, end));
            line.remove_prefix(end + kCrLf.size());
        }
        lines.emplace_back(line);
    }
    return lines;
}

}  // namespace tovik
