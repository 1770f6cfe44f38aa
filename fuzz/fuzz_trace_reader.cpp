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
    while (!reader.atEnd() && ReadEvtFromFile(reader, event)) {
        OrigineDNav(event.Contenu);
        CadreDNav(event.Contenu);
        URLDNav(event.Contenu);
        TagMevt(event.Contenu);
        URLMevt(event.Contenu);
        evtString(event.CodeAction);
    }
    return 0;
}
