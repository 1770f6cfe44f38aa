// The session synthesis of an event table at the format's limit (32 767 lines), against a plain
// read of the same file: the ratio stays flat when the table grows, since the table is read once
// per run and the per-page totals come from an index.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "platform/silent_dialogs.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

#include "io/local_file_system.h"
#include "synthesis/synthesize_sessions.h"
#include "text/cp1252.h"
#include "text/csv_line.h"
#include "text/paths.h"
#include "text/text_reader.h"

namespace {

using namespace tovik;
using bench::cpuSeconds;
using bench::Folder;
using bench::plainReadSeconds;

constexpr int kLinesAtTheLimit = 32767;
constexpr int kPagesPerSession = 160;

class NullPanel : public ResultPanel {
public:
    // Report blocks are thrown away, and DoNotOptimize keeps the string from being optimized out.
    void postReportBlock(const std::string& s) override { benchmark::DoNotOptimize(s); }
};

// Writes 23 fields, the same count as the title line: 8, 6, 5 and 4 per statement. The columns the
// synthesis does not vary are held at fixed values.
std::string row(const std::string& ref, const std::string& date, const std::string& time,
                const std::string& action, const std::string& server = "",
                const std::string& url = "", const std::string& duration = "",
                const std::string& title = "", const std::string& level = "",
                const std::string& engine = "", const std::string& type = "",
                const std::string& eq = "") {
    CsvLine line;
    line.text(ref).text(date).text(time).text("13").text(action).text("").text("1").text("");
    line.text(server).text("1").text("1").text(url).text("1").text("1");
    line.text("00:00:10").text("00:00:10").text(duration).text(title).text(level);
    line.text(engine).text(type).text(eq).text("");
    return line.line();
}

// Builds "dd/mm/yyyy hh:mm:ss" from the session number. For session 75, the day is 1+75%28 = 20,
// the hour 75/60%24 = 1 and the minute 75%60 = 15, giving "20/03/2002 01:15:00".
std::string sessionLine(int session) {
    char line[32];
    std::snprintf(line, sizeof line, "%02d/03/2002 %02d:%02d:00", 1 + session % 28,
                  session / 60 % 24, session % 60);
    return line;
}

// An event table of `lines` lines: sessions of markers and page ends over many distinct pages
// of sites and engines. `chosen` lists every session.
std::string eventTable(int lines, std::vector<std::string>& chosen) {
    std::string table = "version 4.3\r\nbench\r\n";
    CsvLine titles;
    for (int i = 0; i < 23; ++i) titles.text("t");
    table += titles.line();
    // The two header lines and the title line already count, so the limit includes them.
    int written = 3;
    int ref = 3;
    for (int s = 0; written < lines; ++s) {
        std::string key = sessionLine(s);
        chosen.push_back(key);
        std::string date = key.substr(0, 10);
        // A session line has an empty first field and the quoted "session du …" key, then 21 empty
        // fields, for 23 in all.
        table += "," + CsvLine().text("session du " + key).fields();
        for (int i = 0; i < 21; ++i) table += ",\"\"";
        table += "\r\n";
        ++written;
        // Every row is checked against the limit, so the table ends with exactly `lines` lines,
        // and the last session may be cut anywhere. A full session takes 164 lines, so 32 767
        // lines give about 200 sessions.
        for (std::string_view m : {"Ouverture Session"_cp, "Début de navigation"_cp}) {
            if (written >= lines) break;
            table += row(std::to_string(ref++), date, "10:00:00", std::string(m));
            ++written;
        }
        // Every fifth page is an engine result, with the engine name in two casings: "MOTEUR" at p
        // = 0 and 10, and "Moteur" at p = 5 and 15. Pages with p%7 == 0 carry an unreadable
        // duration. page/3 makes three consecutive pages share a URL, which feeds the per-page
        // totals.
        for (int p = 0; p < kPagesPerSession && written < lines; ++p, ++written) {
            int page = s * kPagesPerSession + p;
            std::string site = "www.site" + std::to_string(page % 97) + ".fr";
            std::string url = "http://" + site + "/page" + std::to_string(page / 3) + ".htm";
            if (p % 5 == 0)
                table +=
                    row(std::to_string(ref++), date, "10:01:00", "Fin page", "www.moteur.fr",
                        "http://www.moteur.fr/q?x=" + std::to_string(page / 2), "00:00:07", "",
                        std::string("Résultats"_cp), p % 10 ? "Moteur" : "MOTEUR", "Simple", "x");
            else
                table +=
                    row(std::to_string(ref++), date, "10:01:00", "Fin page", site, url,
                        p % 7 ? "00:00:05" : "xxxxxxxx", "Titre " + std::to_string(page), "Site");
        }
        if (written < lines) {
            table += row(std::to_string(ref++), date, "10:30:00", "Fin de navigation");
            ++written;
        }
    }
    return table;
}

void BM_Synthesis(benchmark::State& state) {
    bool perSession = state.range(1) != 0;
    Folder folder;
    LocalFileSystem fs;
    std::vector<std::string> chosen;
    std::string eventPath = joinPath(folder.path, "bench_event.csv");
    bench::requireWritten(
        fs.writeAll(eventPath, eventTable(static_cast<int>(state.range(0)), chosen)));
    // The plain read is measured once, before the loop, as the best of five.
    double plain = plainReadSeconds(fs, eventPath);

    SilentDialogs dialogs;
    SystemClock clock;
    NullProgressView progress;
    Env env{dialogs, fs, clock, progress};
    RunProgress bar(progress);
    NullPanel panel;
    double total = 0;
    for (auto _ : state) {
        // The run is rebuilt each iteration. Its flag is the negation of per_session.
        SynthesisRun run{env, bar, panel, !perSession, joinPath(folder.path, "bilan.csv")};
        double start = cpuSeconds();
        const SynthesisStatus status = synthesizeSessions(run, eventPath, chosen);
        total += cpuSeconds() - start;
        if (status != SynthesisStatus::Written)
            state.SkipWithError("the synthesis reported a failure");
    }
    // Mean CPU time per iteration, divided by the plain read.
    state.counters["ratio_to_plain_read"] = total / static_cast<double>(state.iterations()) / plain;
}

// The sizes are 4095, 16383 and 32767 lines. The last size is run both with and without
// per_session.
BENCHMARK(BM_Synthesis)
    ->ArgNames({"lines", "per_session"})
    ->Args({kLinesAtTheLimit / 8, 1})
    ->Args({kLinesAtTheLimit / 2, 1})
    ->Args({kLinesAtTheLimit, 0})
    ->Args({kLinesAtTheLimit, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
