#include "trace/trace_file.h"

#include "text/text.h"

namespace tovik {

namespace {

bool readText(TextReader& file, std::string& field) {
    return file.readField(field) && !file.failed();
}

template <typename Parse, typename T>
bool readNumber(TextReader& file, Parse parse, T& value) {
    std::string field;
    if (!readText(file, field)) return false;
    value = parse(field).value_or(0);
    return true;
}

bool readContent(TextReader& file, int parts, std::string& contenu) {
    std::string field;
    for (int i = 0; i < parts; ++i) {
        if (!readText(file, field)) return false;
        if (i > 0) contenu += ';';
        contenu += field;
    }
    return true;
}

int contentParts(std::int32_t code) {
    if (isPageEvent(code)) return 3;
    if (isMouseEvent(code)) return 2;
    return 1;
}

}  // namespace

bool ReadEvtFromFile(TextReader& file, TraceEvent& evt) {
    evt = TraceEvent{};
    std::string shortName;
    return readText(file, evt.Jour) && readText(file, evt.Heure) &&
           readNumber(file, parseInt32, evt.CodeAction) && readText(file, shortName) &&
           readNumber(file, parseInt16, evt.NumFen) &&
           readContent(file, contentParts(evt.CodeAction), evt.Contenu);
}

void appendTraceFields(CsvLine& line, const TraceEvent& evt, std::string_view name) {
    line.text(quotesToApostrophes(evt.Jour))
        .text(quotesToApostrophes(evt.Heure))
        .number(evt.CodeAction)
        .text(quotesToApostrophes(name))
        .number(evt.NumFen);
    const std::string contenu = quotesToApostrophes(evt.Contenu);
    if (isPageEvent(evt.CodeAction)) {
        line.text(OrigineDNav(contenu)).text(CadreDNav(contenu)).text(URLDNav(contenu));
    } else if (isMouseEvent(evt.CodeAction)) {
        line.text(TagMevt(contenu)).text(URLMevt(contenu));
    } else {
        line.text(contenu);
    }
}

std::string traceLine(const TraceEvent& evt) {
    CsvLine line;
    appendTraceFields(line, evt, evtString(evt.CodeAction));
    return line.line();
}

}  // namespace tovik
