#include "trace/analyses_report.h"

#include "io/text_file.h"
#include "io/write_failure_cause.h"
#include "text/cp1252.h"
#include "text/paths.h"
#include "text/text.h"
#include "text/text_reader.h"

namespace tovik {

std::string analysesReportPath(std::string_view savePathUsers) {
    return joinPath(savePathUsers, "analyses.txt");
}

std::string readAnalysesReport(const FileSystem& fs, std::string_view savePathUsers) {
    std::string shown;
    auto report = openTextReader(fs, analysesReportPath(savePathUsers)).file;
    if (!report) return shown;
    std::string line;
    while (report->readLine(line) && !report->failed()) {
        shown += kCrLf;
        shown += line;
    }
    return shown;
}

std::string reportEntry(std::string_view block) {
    std::string entry(block);
    entry.append(40, '*');
    entry += kCrLf;
    return entry;
}

bool appendReportEntry(Env& env, std::string_view savePathUsers, std::string_view s) {
    std::string entry(s);
    entry += kCrLf;
    const std::string path = analysesReportPath(savePathUsers);
    FsStatus status = env.fs.writeAll(path, entry, WriteMode::Append);
    if (status.ok()) return true;
    env.dialogs.message(
        std::string(
            "Problème rencontré lors de l'écriture\r\ndu fichier historique des analyses"_cp) +
            writeFailureCause(status, path),
        Icon::None);
    return false;
}

bool postReportBlock(Env& env, std::string_view savePathUsers, std::string_view block) {
    return appendReportEntry(env, savePathUsers, reportEntry(block));
}

void AnalysesReportFile::postReportBlock(const std::string& s) {
    ++posted;
    static_cast<void>(tovik::postReportBlock(env_, savePathUsers_, s));  // a failure shows its box
}

void deleteAnalysesReport(FileSystem& fs, std::string_view savePathUsers) {
    // A report that cannot be deleted shows again at the next reading of the panel.
    static_cast<void>(fs.removeFile(analysesReportPath(savePathUsers)));
}

}  // namespace tovik
