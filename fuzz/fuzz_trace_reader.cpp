// Any bytes as a trace file: header lines, then events until the end or a cut event.
#include <cstddef>
#include <cstdint>

#include "text/text_reader.h"
#include "trace/trace_event.h"
#include "trace/trace_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovik;
    TextReader reader(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string line;
    reader.readLine(line);
    reader.readLine(line);
    TraceEvent event;
    while (!reader.atEnd() && readEvent(reader, event)) {
        pageOrigin(event.content);
        pageFrame(event.content);
        pageAddress(event.content);
        mouseTag(event.content);
        mouseAddress(event.content);
        eventShortName(event.code);
    }
    return 0;
}
