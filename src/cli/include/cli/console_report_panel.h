// Where a run of the command line posts its report block: standard output, then analyses.txt.
#pragma once

#include <cstdio>
#include <string>

#include "platform/env.h"
#include "trace/analyses_report.h"
#include "trace/result_panel.h"

namespace tovik {

class ConsoleReportPanel : public ResultPanel {
public:
    ConsoleReportPanel(std::FILE* out, Env& env, std::string savePathUsers)
        : out_(out), file_(env, std::move(savePathUsers)) {}
    void postReportBlock(const std::string& s) override;
    // How many report blocks were posted.
    int posted() const { return file_.posted; }

private:
    std::FILE* out_;
    AnalysesReportFile file_;
};

}  // namespace tovik
