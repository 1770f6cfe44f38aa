// Reading a long trace and a long history, and emptying a large history from its front as the
// page titles of the event table do: each must grow linearly with the size.
#include <benchmark/benchmark.h>

#include <string>

#include "text/text_reader.h"
#include "trace/history.h"
#include "trace/trace_file.h"

namespace {

// Builds a two-line header (a version line, then a user name) followed by one event line per
// index. Every event line has the same fields except the page number at the end of its address, so
// the byte count grows linearly with the number of events.
std::string makeTrace(int events) {
    std::string bytes = "version 4.3\r\ndupont\r\n";
    for (int i = 0; i < events; ++i)
        bytes +=
            "\"12/03/2002\",\"10:15:30\",10,\"DNav\",1,\"origine : lien\",\"vers cadre : \","
            "\"http://www.exemple.fr/page" +
            std::to_string(i) + "\"\r\n";
    return bytes;
}

// Each iteration reads the whole prebuilt trace again from its start. Only the reading is timed,
// not the building of the text.
void readTrace(benchmark::State& state) {
    const std::string bytes = makeTrace(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        tovik::TextReader reader(bytes);
        std::string line;
        // The two readLine calls consume the version and user lines, so readEvent starts on the
        // first event line.
        reader.readLine(line);
        reader.readLine(line);
        tovik::TraceEvent event;
        int count = 0;
        while (!reader.atEnd() && tovik::readEvent(reader, event)) ++count;
        benchmark::DoNotOptimize(count);
    }
    // The event count is handed to the library as N, so timings can be fitted against the trace
    // size.
    state.SetComplexityN(state.range(0));
}
// Runs from 1024 to 65536 events, stepping by the library's default multiplier of 8, and checks
// the fit against linear growth.
BENCHMARK(readTrace)->Range(1 << 10, 1 << 16)->Complexity(benchmark::oN);

// Adds n records, then reads and removes position 1 until the history is empty. If removing the
// front moved every later item, the total would grow quadratically, and the fitted complexity
// would show it.
void fillAndEmptyHistoryFromTheFront(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        tovik::History history;
        for (int i = 0; i < n; ++i) {
            tovik::PageRecord site;
            site.url = "http://www.exemple.fr/";
            history.add(std::move(site));
        }
        while (history.count() > 0) {
            // DoNotOptimize keeps the read of the front item from being dropped before each
            // removal.
            benchmark::DoNotOptimize(history.item(1));
            history.remove(1);
        }
    }
    state.SetComplexityN(state.range(0));
}
// With no argument, Complexity lets the library pick the order that best fits the timings.
BENCHMARK(fillAndEmptyHistoryFromTheFront)->Range(1 << 10, 1 << 17)->Complexity();

void removeHistoryByKey(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        tovik::History history;
        // Adds n default session records, then makes one removal call for each string key from "0"
        // to n-1.
        for (int i = 0; i < n; ++i) history.add(tovik::SessionRecord{});
        for (int i = 0; i < n; ++i) history.remove(std::to_string(i));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(removeHistoryByKey)->Range(1 << 10, 1 << 17)->Complexity();

}  // namespace

BENCHMARK_MAIN();
