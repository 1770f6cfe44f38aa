#include "analysis_fixture.h"

#include "analysis/ecrire_table_evenements.h"
#include "analysis/garder_evt_utiles.h"
#include "text/line_writer.h"
#include "text/text_reader.h"
#include "trace/trace_event.h"

namespace tovik::testing {

std::string evt(const std::string& heure, int code, int fen,
                const std::vector<std::string>& content, const std::string& jour) {
    CsvLine line;
    line.text(jour).text(heure).number(code).text(evtString(code)).number(fen);
    for (const auto& c : content) line.text(c);
    return line.fields();
}

std::string ouverture(const std::string& heure, const std::string& jour) {
    return evt(heure, 1, 0, {"ouverture"}, jour);
}

std::string marqueur(const std::string& heure, int code) {
    return evt(heure, code, 1, {"marqueur"});
}

std::string appel(const std::string& heure, int fen, const std::string& url,
                  const std::string& cadre) {
    return evt(heure, 10, fen, {"origine : lien", cadre, url});
}

std::string affichee(const std::string& heure, int fen, const std::string& url,
                     const std::string& cadre) {
    return evt(heure, 14, fen, {"origine : lien", cadre, url});
}

std::string finPage(const std::string& heure, int fen, const std::string& url) {
    return evt(heure, 13, fen, {url});
}

std::string clic(const std::string& heure, int fen, const std::string& tag,
                 const std::string& url) {
    return evt(heure, 41, fen, {tag, url});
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
    program.config.SavePathUsers = users;
    dir.makeFolder("Users/dupont/at");
    writeHisto({});
    program.analysis.FileEventName = userFolder + "\\at\\dupont_event.csv";
}

void AnalysisTest::writeTrace(const std::vector<std::string>& events) {
    dir.write("Users/dupont/dupont.csv", crlf({"version 4.3", "dupont"}) + crlf(events));
}

void AnalysisTest::writeHisto(const std::vector<std::string>& records) {
    dir.write("Users/dupont/dupont_Histo.csv", crlf({"version 4.3", "dupont"}) + crlf(records));
}

void AnalysisTest::writeHtml(const std::string& name, const std::string& bytes) {
    dir.write("Users/dupont/html/" + name, bytes);
}

void AnalysisTest::extract(const std::string& seances) {
    histo = Histo{};
    histo.ReadFromFile(program.env, userFolder + "\\dupont_Histo.csv");
    usefulFile = garder_evt_utiles(analysisContext(program), seances, userFolder, "dupont",
                                   userFolder + "\\dupont.csv");
}

std::vector<Row> AnalysisTest::runTable(const std::string& seances) {
    extract(seances);
    writeTable();
    return parseTable(dir.read(tableFile()));
}

void AnalysisTest::writeTable() {
    tableFailed = !ecrire_table_evenements(analysisContext(program), histo, usefulFile,
                                           program.analysis.FileEventName, userFolder);
}

}  // namespace tovik::testing
