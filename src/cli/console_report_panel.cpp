#include "cli/console_report_panel.h"

#include "text/cp1252.h"
#include "text/text.h"

namespace tovik {

void ConsoleReportPanel::postReportBlock(const std::string& s) {
    // Standard output ends its lines with "\n" like every console program; the file keeps CR LF.
    std::string utf8 = toUtf8(s);
    for (std::size_t at = utf8.find(kCrLf); at != std::string::npos; at = utf8.find(kCrLf, at))
        utf8.erase(at, 1);
    std::fwrite(utf8.data(), 1, utf8.size(), out_);
    std::fflush(out_);
    file_.postReportBlock(s);
}

}  // namespace tovik
