// The global analysis (history, useful events, event table with numbering, display times and
// titles) of a trace at the format's limit (32 767 lines), against a plain read of the same trace.
// Only the current session's rows are held, and the lists searched for a first match go through
// an index: the ratio stays flat from a few hundred sessions down to one session of thousands of
// pages.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "platform/silent_dialogs.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

#include "analysis/extract_useful_events.h"
#include "analysis/write_event_table.h"
#include "io/local_file_system.h"
#include "run/program.h"
#include "text/csv_line.h"
#include "text/paths.h"
#include "text/text_reader.h"
#include "trace/trace_event.h"

namespace {

using namespace tovik;
using bench::clockTime;
using bench::cpuSeconds;
using bench::Folder;
using bench::plainReadSeconds;
using bench::twoDigits;

constexpr int kLinesAtTheLimit = 32767;
constexpr int kDistinctPages = 6000;
constexpr int kSavedCopies = 400;

std::string event(const std::string& date, int t, int code, const std::vector<std::string>& c) {
    return bench::traceEvent(date, t, code, c, 3);
}

std::string pageUrl(int page) {
    if (page % 11 == 0) return "http://www.moteur.fr/search?q=mot" + std::to_string(page);
    return "http://www.site" + std::to_string(page % 37) + ".fr/dossier" +
           std::to_string(page % 101) + "/page" + std::to_string(page) + ".htm#s" +
           std::to_string(page % 3);
}

// A trace of `lines` lines cut into `sessions` sessions of page visits over many distinct pages,
// and the history of the sessions, which saved a copy of every visited page when `saved` (each
// displayed page then costs the opening of its copy for its title). `chosen` lists every session.
void makeUser(const std::string& userFolder, int lines, int sessions, bool saved,
              std::vector<std::string>& chosen) {
    std::string trace = "version 4.3\r\nbench\r\n";
    std::string history = "version 4.3\r\nbench\r\n";
    const int perSession = (lines - 2) / sessions;
    int written = 2, record = 0, t = 0, page = 0;
    for (int s = 0; s < sessions; ++s) {
        std::string date = twoDigits(1 + s % 28) + "/03/2002";
        t = 8 * 3600 + s * 60;
        std::string key = date + " " + clockTime(t);
        chosen.push_back(key);
        history += bench::sessionRecord(++record, date, t);
        int end = s + 1 == sessions ? lines : written + perSession;
        trace += event(date, t, 1, {"ouverture"});
        trace += event(date, ++t, 3, {"navigation"});
        written += 2;
        while (written + 5 <= end) {
            std::string url = pageUrl(page * 7919 % kDistinctPages);
            ++page;
            trace += event(date, ++t, 10, {"origine : lien", "vers cadre : - ", url});
            trace += event(date, ++t, 14, {"origine : lien", "vers cadre : ", url});
            trace += event(date, ++t, 40, {"balise : A", url});
            trace += event(date, ++t, 41, {"balise : img dans A", url});
            trace += event(date, ++t, 13, {url});
            written += 5;
            if (saved)
                history += bench::pageRecord(
                    ++record, url, date, t, "copie" + std::to_string(page % kSavedCopies) + ".htm");
        }
        while (written < end) {
            trace += event(date, ++t, 4, {"navigation"});
            ++written;
        }
    }
    std::filesystem::create_directories(userFolder + "/html");
    std::filesystem::create_directories(userFolder + "/at");
    LocalFileSystem fs;
    bench::requireWritten(fs.writeAll(joinPath(userFolder, "bench.csv"), trace));
    bench::requireWritten(fs.writeAll(joinPath(userFolder, "bench_Histo.csv"), history));
    for (int i = 0; i < kSavedCopies; ++i)
        bench::requireWritten(
            fs.writeAll(joinPath(userFolder, "html\\copie" + std::to_string(i) + ".htm"),
                        "<html><head><title>Copie " + std::to_string(i) + "</title></head>" +
                            std::string(2000, 'x') + "</html>"));
}

void BM_GlobalAnalysis(benchmark::State& state) {
    Folder folder;
    const std::string userFolder = folder.path + "/bench";
    std::vector<std::string> chosen;
    makeUser(userFolder, kLinesAtTheLimit, static_cast<int>(state.range(0)), state.range(1) != 0,
             chosen);
    LocalFileSystem fs;
    const std::string traceFile = joinPath(userFolder, "bench.csv");
    double plain = plainReadSeconds(fs, traceFile);

    SilentDialogs dialogs;
    SystemClock clock;
    NullProgressView progress;
    Program program(Env{dialogs, fs, clock, progress});
    program.config.savePathUsers = folder.path;
    program.engines.validUrls = {{"Moteur", "www.moteur.fr", ""}};
    program.engines.simpleSearches = {{"Moteur", "www.moteur.fr", "/search", "", "q=", "p="}};
    const std::string eventTableFile = joinPath(userFolder, "at\\bench_event.csv");
    RunProgress runProgress(progress);

    double total = 0;
    for (auto _ : state) {
        double start = cpuSeconds();
        History history;
        history.readFromFile(program.env, joinPath(userFolder, "bench_Histo.csv"));
        const AnalysisContext context = analysisContext(program, runProgress);
        const UsefulEvents useful = extractUsefulEvents(context, chosen, traceFile);
        const bool written =
            writeEventTable(context, history, useful, eventTableFile, userFolder).written;
        total += cpuSeconds() - start;
        if (!written || dialogs.messages > 0)
            state.SkipWithError("the analysis reported a failure");
    }
    state.counters["ratio_to_plain_read"] = total / static_cast<double>(state.iterations()) / plain;
}

BENCHMARK(BM_GlobalAnalysis)
    ->ArgNames({"sessions", "saved_copies"})
    ->Args({300, 1})
    ->Args({30, 1})
    ->Args({1, 1})
    ->Args({300, 0})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
