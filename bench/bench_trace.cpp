// Reading a long trace and a long history, and emptying a large history from its front as the
// page titles of the event table do: each must grow linearly with the size.
#include <benchmark/benchmark.h>

#include <string>

#include "text/text_reader.h"
#include "trace/histo.h"
#include "trace/trace_file.h"

namespace {

std::string makeTrace(int events) {
    std::string bytes = "version 4.3\r\ndupont\r\n";
    for (int i = 0; i < events; ++i)
        bytes +=
            "\"12/03/2002\",\"10:15:30\",10,\"DNav\",1,\"origine : lien\",\"vers cadre : \","
            "\"http://www.exemple.fr/page" +
            std::to_string(i) + "\"\r\n";
    return bytes;
}

// Two readLine calls skip the header lines (version and user name) before events are read. Each
// iteration parses the whole trace, stopping at its end or at the first event that fails to read.
void ReadTrace(benchmark::State& state) {
    const std::string bytes = makeTrace(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        tovik::TextReader reader(bytes);
        std::string line;
        reader.readLine(line);
        reader.readLine(line);
        tovik::TraceEvent evt;
        int count = 0;
        while (!reader.atEnd() && tovik::ReadEvtFromFile(reader, evt)) ++count;
        benchmark::DoNotOptimize(count);
    }
    state.SetComplexityN(state.range(0));
}
// With the library's default multiplier of 8, the sizes are 1024, 8192 and 65536 events, and oN
// checks that the fitted curve is linear.
BENCHMARK(ReadTrace)->Range(1 << 10, 1 << 16)->Complexity(benchmark::oN);

// Fills the history with n sites, then reads and removes position 1 until Count reaches zero, so
// each removal takes the front. No argument to Complexity lets the library pick the best-fitting
// curve.
void FillAndEmptyHistoFromTheFront(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        tovik::Histo histo;
        for (int i = 0; i < n; ++i) {
            tovik::RequeteSite site;
            site.URL = "http://www.exemple.fr/";
            histo.Add(std::move(site));
        }
        while (histo.Count() > 0) {
            benchmark::DoNotOptimize(histo.Item(1));
            histo.Remove(1);
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(FillAndEmptyHistoFromTheFront)->Range(1 << 10, 1 << 17)->Complexity();

// Adds n sessions, then removes by the string keys "0" up to n-1, one call per key.
void RemoveHistoByKey(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        tovik::Histo histo;
        for (int i = 0; i < n; ++i) histo.Add(tovik::RequeteSession{});
        for (int i = 0; i < n; ++i) histo.Remove(std::to_string(i));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(RemoveHistoByKey)->Range(1 << 10, 1 << 17)->Complexity();

}  // namespace

BENCHMARK_MAIN();
