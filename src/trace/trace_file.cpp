#include "trace/trace_file.h"

#include "text/text.h"

namespace tovik {

namespace {

bool appendText(TextReader& file, std::string& text) {
    return file.appendField(text) && !file.failed();
}

bool readText(TextReader& file, std::string& field) {
    field.clear();
    return appendText(file, field);
}

template <typename Parse, typename T>
bool readNumber(TextReader& file, Parse parse, T& value) {
    std::string field;
    if (!readText(file, field)) return false;
    value = parse(field).value_or(0);
    return true;
}

bool readContent(TextReader& file, int parts, std::string& content) {
    if (!readText(file, content)) return false;
    for (int i = 1; i < parts; ++i) {
        content += ';';
        if (!appendText(file, content)) return false;
    }
    return true;
}

bool readCode(TextReader& file, EventCode& code) {
    std::int32_t number = 0;
    if (!readNumber(file, parseInt32, number)) return false;
    code = static_cast<EventCode>(number);
    return true;
}

int contentParts(EventCode code) {
    if (isPageEvent(code)) return 3;
    if (isMouseEvent(code)) return 2;
    return 1;
}

}  // namespace

bool readEvent(TextReader& file, TraceEvent& event) {
    // The texts keep their room from one event to the next: a trace has thousands.
    event.date.clear();
    event.time.clear();
    event.code = EventCode{};
    event.window = 0;
    event.content.clear();
    std::string shortName;
    return readText(file, event.date) && readText(file, event.time) && readCode(file, event.code) &&
           readText(file, shortName) && readNumber(file, parseInt16, event.window) &&
           readContent(file, contentParts(event.code), event.content);
}

void appendTraceFields(CsvLine& line, const TraceEvent& event, std::string_view name) {
    line.recordedText(event.date)
        .recordedText(event.time)
        .number(toNumber(event.code))
        .recordedText(name)
        .number(event.window);
    // The parts are taken before the quotes go: a quote is no separator, so they are the same.
    const std::string_view content = event.content;
    if (isPageEvent(event.code)) {
        line.recordedText(pageOrigin(content))
            .recordedText(pageFrame(content))
            .recordedText(pageAddress(content));
    } else if (isMouseEvent(event.code)) {
        line.recordedText(mouseTag(content)).recordedText(mouseAddress(content));
    } else {
        line.recordedText(content);
    }
}

std::string traceLine(const TraceEvent& event) {
    CsvLine line;
    appendTraceFields(line, event, eventShortName(event.code));
    return line.line();
}

}  // namespace tovik
