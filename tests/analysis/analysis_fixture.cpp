#include "analysis_fixture.h"

#include "analysis/extract_useful_events.h"
#include "analysis/write_event_table.h"
#include "event_table/code_label.h"
#include "text/csv_line.h"
#include "text/paths.h"
#include "text/text_reader.h"
#include "trace/trace_event.h"
#include "trace/trace_file.h"

namespace tovik::testing {

std::string event(const std::string& time, int code, int window,
                  const std::vector<std::string>& content, const std::string& date) {
    CsvLine line;
    line.text(date).text(time).number(code).text(eventShortName(EventCode{code})).number(window);
    for (const auto& c : content) line.text(c);
    return line.fields();
}

std::string opening(const std::string& time, const std::string& date) {
    return event(time, 1, 0, {"ouverture"}, date);
}

std::string marker(const std::string& time, int code) {
    return event(time, code, 1, {"marqueur"});
}

std::string pageCall(const std::string& time, int window, const std::string& url,
                     const std::string& frame) {
    return event(time, 10, window, {"origine : lien", frame, url});
}

std::string pageDisplayed(const std::string& time, int window, const std::string& url,
                          const std::string& frame) {
    return event(time, 14, window, {"origine : lien", frame, url});
}

std::string pageEnd(const std::string& time, int window, const std::string& url) {
    return event(time, 13, window, {url});
}

std::string click(const std::string& time, int window, const std::string& tag,
                  const std::string& url) {
    return event(time, 41, window, {tag, url});
}

std::vector<Row> parseTable(const std::string& bytes) {
    TextReader reader(bytes);
    std::string line;
    for (int i = 0; i < 3; ++i) reader.readLine(line);
    std::vector<Row> rows;
    while (!reader.atEnd()) {
        Row row;
        for (auto& field : row.f) reader.readField(field);
        rows.push_back(row);
    }
    return rows;
}

std::vector<Row> eventRows(const std::vector<Row>& rows) {
    std::vector<Row> events;
    for (const auto& r : rows)
        if (!r.isHeader()) events.push_back(r);
    return events;
}

AnalysisTest::AnalysisTest() {
    users = dir.path() + "/Users";
    userFolder = users + "\\dupont";
    program.config.savePathUsers = users;
    dir.makeFolder("Users/dupont/at");
    writeHistory({});
    eventTableFile = userFolder + "\\at\\dupont_event.csv";
}

void AnalysisTest::writeTrace(const std::vector<std::string>& events) {
    dir.write("Users/dupont/dupont.csv", crlf({"version 4.3", "dupont"}) + crlf(events));
}

void AnalysisTest::writeHistory(const std::vector<std::string>& records) {
    dir.write("Users/dupont/dupont_Histo.csv", crlf({"version 4.3", "dupont"}) + crlf(records));
}

void AnalysisTest::writeHtml(const std::string& name, const std::string& bytes) {
    dir.write("Users/dupont/html/" + name, bytes);
}

void AnalysisTest::extract(const std::vector<std::string>& sessions) {
    history = History{};
    history.readFromFile(program.env, userFolder + "\\dupont_Histo.csv");
    useful = extractUsefulEvents(analysisContext(program, runProgress), sessions,
                                 userFolder + "\\dupont.csv");
}

std::vector<Row> AnalysisTest::runTable(const std::vector<std::string>& sessions) {
    extract(sessions);
    writeTable();
    return parseTable(dir.read(tableFile()));
}

void AnalysisTest::writeTable() {
    EventTableOutcome outcome = writeEventTable(analysisContext(program, runProgress), history,
                                                useful, eventTableFile, userFolder);
    tableFailed = !outcome.written;
    tableKept = std::move(outcome.table);
}

std::string AnalysisTest::keptLines() const {
    std::string lines;
    for (const std::string& header : useful.headerLines) lines += header + "\r\n";
    for (const UsefulEvent& kept : useful.events) {
        CsvLine line;
        line.text(std::to_string(kept.reference));
        appendTraceFields(line, kept.event, codeLabel(kept.event.code));
        lines += line.line();
    }
    return lines;
}

}  // namespace tovik::testing
