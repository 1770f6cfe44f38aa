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

bool readContent(TextReader& file, int parts, std::string& content) {
    std::string field;
    for (int i = 0; i < parts; ++i) {
        if (!readText(file, field)) return false;
        if (i > 0) content += ';';
        content += field;
    }
    return true;
}

int contentParts(std::int32_t code) {
    if (isPageEvent(code)) return 3;
    if (isMouseEvent(code)) return 2;
    return 1;
}

}  // namespace

bool readEvent(TextReader& file, TraceEvent& evt) {
    evt = TraceEvent{};
    std::string shortName;
    return readText(file, evt.date) && readText(file, evt.time) &&
           readNumber(file, parseInt32, evt.code) && readText(file, shortName) &&
           readNumber(file, parseInt16, evt.window) &&
           readContent(file, contentParts(evt.code), evt.Contenu);
}

void appendTraceFields(CsvLine& line, const TraceEvent& evt, std::string_view name) {
    line.text(quotesToApostrophes(evt.date))
        .text(quotesToApostrophes(evt.time))
        .number(evt.code)
        .text(quotesToApostrophes(name))
        .number(evt.window);
    const std::string content = quotesToApostrophes(evt.Contenu);
    if (isPageEvent(evt.code)) {
        line.text(pageOrigin(content)).text(pageFrame(content)).text(pageAddress(content));
    } else if (isMouseEvent(evt.code)) {
        line.text(mouseTag(content)).text(mouseAddress(content));
    } else {
        line.text(content);
    }
}

std::string traceLine(const TraceEvent& evt) {
    CsvLine line;
    appendTraceFields(line, evt, eventShortName(evt.code));
    return line.line();
}

}  // namespace tovik
