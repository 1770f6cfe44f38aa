// Where a finished run posts its report block: the panel's report box and analyses.txt in the
// windowed program, standard output and analyses.txt on the command line.
#pragma once

#include <string>

namespace tovik {

class ResultPanel {
public:
    virtual ~ResultPanel() = default;
    // Appends one report entry: the block, then the asterisk line.
    virtual void postReportBlock(const std::string& s) = 0;
};

}  // namespace tovik
