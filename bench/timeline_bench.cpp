// The timeline of a session of 5 000 events: the model built from the rows of the event table,
// and the model with its SVG picture, which the window and the command need in well under 100 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "event_table/code_label.h"
#include "event_table/table_row.h"
#include "text/cp1252.h"
#include "text/time_text.h"
#include "timeline/build_session_timeline.h"
#include "timeline/write_timeline_svg.h"

namespace {

using namespace tovik;

constexpr int kEvents = 5000;
constexpr int kServers = 60;

TableRow row(std::string_view label, long long at) {
    TableRow r;
    r.actionLabel = std::string(label);
    r.timeInSession = writeTimeText(at);
    return r;
}

// A session of about four hours: navigations of 40 pages between notes, pages on many servers
// in three windows, one engine page in five, some displays not measured.
std::vector<TableRow> session() {
    std::vector<TableRow> rows;
    rows.reserve(kEvents);
    long long at = 0;
    rows.push_back(row(codeLabel(EventCode::SessionOpening), at));
    int page = 0;
    while (static_cast<int>(rows.size()) < kEvents - 3) {
        rows.push_back(row(codeLabel(EventCode::NavigationStart), at += 2));
        for (int k = 0; k < 40 && static_cast<int>(rows.size()) < kEvents - 3; ++k, ++page) {
            const std::string server = "www.site" + std::to_string(page * 7 % kServers) + ".fr";
            TableRow end = row(codeLabel(EventCode::PageEnd), at += 3);
            end.window = std::to_string(1 + page % 3);
            end.server = server;
            end.url = "http://" + server + "/page" + std::to_string(page) + ".htm?a=1&b=<2>";
            end.pageTitle = std::string("Page n°"_cp) + std::to_string(page) + " \"titre\" & cie";
            end.pageDuration = page % 11 == 0 ? "xxxxxxxx" : writeTimeText(1 + page % 9);
            end.level = "Site";
            if (page % 5 == 0) {
                end.engineName = "Moteur" + std::to_string(page % 3);
                end.level = page % 10 == 0 ? "Appel" : std::string("Résultats"_cp);
                if (page % 10 != 0) end.searchEquation = "volcans actifs " + std::to_string(page);
            }
            rows.push_back(std::move(end));
            at += 1 + page % 9;
        }
        rows.push_back(row(codeLabel(EventCode::NavigationEnd), at += 1));
        rows.push_back(row(codeLabel(EventCode::NoteTakingStart), at += 1));
        rows.push_back(row(codeLabel(EventCode::NoteTakingEnd), at += 30));
    }
    rows.push_back(row(codeLabel(EventCode::SessionClosing), at += 5));
    return rows;
}

void BM_TimelineModel(benchmark::State& state) {
    const auto rows = session();
    for (auto _ : state) {
        SessionTimeline t = buildSessionTimeline(rows, "dupont", "12/03/2002 10:15:30");
        benchmark::DoNotOptimize(t);
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_TimelineModel)->Unit(benchmark::kMillisecond);

void BM_TimelineModelAndSvg(benchmark::State& state) {
    const auto rows = session();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string svg =
            writeTimelineSvg(buildSessionTimeline(rows, "dupont", "12/03/2002 10:15:30"));
        bytes = svg.size();
        benchmark::DoNotOptimize(svg);
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    state.counters["svg_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TimelineModelAndSvg)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
