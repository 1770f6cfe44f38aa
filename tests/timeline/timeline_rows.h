// Rows of the event table as the timeline reads them back, written in a few words.
#pragma once

#include <string>
#include <vector>

#include "event_table/code_label.h"
#include "event_table/table_row.h"
#include "support/kept_text.h"

namespace tovik::testing {

inline TableRow marker(std::string_view label, const std::string& timeInSession) {
    TableRow row;
    row.actionLabel = keptText(std::string(label));
    row.timeInSession = keptText(timeInSession);
    return row;
}

// A page end; without an address, the server's root.
inline TableRow pageEnd(const std::string& timeInSession, const std::string& window,
                        const std::string& server, const std::string& duration,
                        const std::string& level = "Site", const std::string& engine = "",
                        const std::string& equation = "", const std::string& title = "",
                        const std::string& url = "") {
    TableRow row = marker(codeLabel(EventCode::PageEnd), timeInSession);
    row.window = keptText(window);
    row.server = keptText(server);
    row.pageDuration = keptText(duration);
    row.level = keptText(level);
    row.engineName = keptText(engine);
    row.searchEquation = keptText(equation);
    row.pageTitle = keptText(title);
    row.url = keptText(url.empty() ? "http://" + server + "/" : url);
    return row;
}

}  // namespace tovik::testing
