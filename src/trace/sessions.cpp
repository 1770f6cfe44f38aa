#include "trace/sessions.h"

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
    TraceEvent evt;
    while (!trace.atEnd()) {
        if (!ReadEvtFromFile(trace, evt)) return false;
        if (evt.CodeAction == 1) sessionLines.push_back(sessionLine(evt));
    }
    return !trace.failed();
}

}  // namespace

void ShowUserFolderProblem(Dialogs& dialogs) {
    dialogs.message(
        "Problème rencontré : \r\nvérifier que cet utilisateur a un dossier et que dans\r\n"
        "ce dossier figurent les fichiers 'traces' et 'historique'."_cp,
        Icon::Warning, "Problème rencontré"_cp);
}

std::string sessionLine(const TraceEvent& opening) {
    return opening.Jour + " " + opening.Heure;
}

bool ReadSessions(Env& env, const User& user, std::vector<std::string>& sessionLines) {
    sessionLines.clear();
    bool read = false;
    if (!UserNameRefused(user.Name())) {
        FsStatus status;
        if (auto trace = openTextReader(env.fs, user.FileTraceName(), status))
            read = listSessions(*trace, sessionLines);
    }
    if (!read) ShowUserFolderProblem(env.dialogs);
    return read;
}

std::string SeancesSelected(const std::vector<std::string>& selectedLines) {
    std::string text;
    for (const auto& line : selectedLines) {
        text += line;
        text += kCrLf;
    }
    return text;
}

}  // namespace tovik
