// The running report of the analyses done: analyses.txt in the users folder, a sequence of
// entries, each the report text of a run followed by a line of 40 asterisks and an empty line.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/env.h"
#include "trace/result_panel.h"

namespace tovik {

// <savePathUsers>\analyses.txt
std::string analysesReportPath(std::string_view savePathUsers);

// The text shown in the report box: CR LF before every line of analyses.txt (so it begins with
// an empty line). What was gathered before a failure, and no message (no report yet is usual).
std::string readAnalysesReport(const FileSystem& fs, std::string_view savePathUsers);

// A report entry: the block & 40 asterisks & CR LF.
std::string reportEntry(std::string_view block);

// Appends s & CR LF to analyses.txt, creating it when missing; on a failure shows "Problème
// rencontré lors de l'écriture du fichier historique des analyses" and answers false.
[[nodiscard]] bool appendReportEntry(Env& env, std::string_view savePathUsers, std::string_view s);

// The file part of posting a report block: appendReportEntry of its reportEntry. The windowed
// panel shows the entry in its report box as well.
[[nodiscard]] bool postReportBlock(Env& env, std::string_view savePathUsers,
                                   std::string_view block);

// Deletes analyses.txt, whatever comes of it (a missing report is usual).
void deleteAnalysesReport(FileSystem& fs, std::string_view savePathUsers);

// A report panel without a report box: it keeps analyses.txt only (the command line, tests).
class AnalysesReportFile : public ResultPanel {
public:
    AnalysesReportFile(Env& env, std::string savePathUsers)
        : env_(env), savePathUsers_(std::move(savePathUsers)) {}
    void postReportBlock(const std::string& s) override;

    // How many report blocks were posted.
    int posted = 0;

private:
    Env& env_;
    std::string savePathUsers_;
};

}  // namespace tovik
