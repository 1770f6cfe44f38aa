// The whole per-session analysis of one user at the format's limit (32 767 lines, 200 sessions,
// a saved copy for every other page displayed: about 3 300 copies), through the pipeline every
// command uses, against the floor of the same job's input and output: reading every input once
// (trace, history, every saved copy) and writing every output once (the event table, the grouped
// file, one file per session), as `cat` and `cp` would. The ratio says how much the analysis adds
// to the disk's own work; wall time, since the file-system calls and the syncs are the point.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "platform/silent_dialogs.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "io/local_file_system.h"
#include "platform/memory_reuse.h"
#include "run/analysis_command.h"
#include "run/program.h"
#include "text/csv_line.h"
#include "text/paths.h"
#include "trace/read_sessions.h"
#include "trace/user.h"

namespace {

using namespace tovik;
using bench::clockTime;
using bench::Folder;
using bench::twoDigits;

constexpr int kLinesAtTheLimit = 32767;
constexpr int kSessions = 200;

// The save dialog answers with the grouped file in the user's "at" folder.
class AnsweringDialogs : public SilentDialogs {
public:
    explicit AnsweringDialogs(std::string answer) : answer_(std::move(answer)) {}
    std::string saveFile(const SaveFileRequest&) override { return answer_; }

private:
    std::string answer_;
};

class CountingPanel : public ResultPanel {
public:
    void postReportBlock(const std::string&) override { ++posted; }
    int posted = 0;
};

std::string pageUrl(int page) {
    if (page % 11 == 0) return "http://www.moteur.fr/search?q=mot" + std::to_string(page);
    return "http://www.site" + std::to_string(page % 37) + ".fr/dossier" +
           std::to_string(page % 101) + "/page" + std::to_string(page) + ".htm";
}

// The user "bench" in `users`; returns the inputs' paths (native).
std::vector<std::string> makeBenchUser(const std::string& users) {
    const std::string folder = users + "/bench";
    std::filesystem::create_directories(folder + "/html");
    std::string trace = "version 4.3\r\nbench\r\n";
    std::string history = "version 4.3\r\nbench\r\n";
    std::vector<std::string> inputs = {folder + "/bench.csv", folder + "/bench_Histo.csv"};
    const int perSession = (kLinesAtTheLimit - 2) / kSessions;
    int written = 2, record = 0, page = 0;
    for (int s = 0; s < kSessions; ++s) {
        const std::string date = twoDigits(1 + s % 28) + "/03/2002";
        int t = 8 * 3600 + s * 60;
        history += bench::sessionRecord(++record, date, t);
        const int end = s + 1 == kSessions ? kLinesAtTheLimit : written + perSession;
        trace += bench::traceEvent(date, t, 1, {"ouverture"}, 3);
        trace += bench::traceEvent(date, ++t, 3, {"navigation"}, 3);
        written += 2;
        while (written + 5 <= end) {
            const std::string url = pageUrl(++page);
            trace +=
                bench::traceEvent(date, ++t, 10, {"origine : lien", "vers cadre : - ", url}, 3);
            trace += bench::traceEvent(date, ++t, 14, {"origine : lien", "vers cadre : ", url}, 3);
            trace += bench::traceEvent(date, ++t, 40, {"balise : A", url}, 3);
            trace += bench::traceEvent(date, ++t, 41, {"balise : img dans A", url}, 3);
            trace += bench::traceEvent(date, ++t, 13, {url}, 3);
            written += 5;
            if (page % 2 != 0) continue;
            const std::string copy = "copie" + std::to_string(page) + ".htm";
            history += bench::pageRecord(++record, url, date, t, copy);
            std::ofstream(folder + "/html/" + copy, std::ios::binary)
                << "<html><head><title>Copie " << page << "</title></head>"
                << std::string(2000, 'x') << "</html>";
            inputs.push_back(folder + "/html/" + copy);
        }
        while (written < end) {
            trace += bench::traceEvent(date, ++t, 4, {"navigation"}, 3);
            ++written;
        }
    }
    std::ofstream(inputs[0], std::ios::binary) << trace;
    std::ofstream(inputs[1], std::ios::binary) << history;
    std::ofstream(users + "/Users.txt", std::ios::binary) << "bench\r\n";
    return inputs;
}

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Reading every input once and writing every output once, through the same file system.
// `copies`: the bytes of every output, read beforehand (that reading is not the floor's).
double ioFloor(FileSystem& fs, const std::vector<std::string>& inputs,
               const std::vector<std::string>& copies, const std::string& scratch) {
    const auto start = std::chrono::steady_clock::now();
    std::string bytes;
    std::size_t total = 0;
    for (const std::string& input : inputs) {
        bench::requireWritten(fs.readAll(input, bytes));
        total += bytes.size();
    }
    for (std::size_t i = 0; i < copies.size(); ++i)
        bench::requireWritten(fs.writeAll(scratch + "/" + std::to_string(i), copies[i]));
    benchmark::DoNotOptimize(total);
    return seconds(std::chrono::steady_clock::now() - start);
}

void BM_PerSessionAnalysisAgainstIoFloor(benchmark::State& state) {
    Folder folder;
    const std::string users = folder.path + "/Users";
    const std::vector<std::string> inputs = makeBenchUser(users);
    const std::string at = users + "/bench/at";
    std::filesystem::create_directories(at);
    std::filesystem::create_directories(folder.path + "/copies");

    LocalFileSystem fs;
    AnsweringDialogs dialogs(joinPath(at, "bench_synt.csv"));
    SystemClock clock;
    NullProgressView progress;
    Program program(Env{dialogs, fs, clock, progress});
    program.config.savePathUsers = users;
    program.engines.validUrls = {{"Moteur", "www.moteur.fr", ""}};
    program.engines.simpleSearches = {{"Moteur", "www.moteur.fr", "/search", "", "q=", "p="}};
    std::vector<std::string> lines;
    static_cast<void>(readSessions(program.env, tovik::makeUser(users, "bench"), lines));

    double analysis = 1e9;  // the best run, as the floor is the best of its runs
    for (auto _ : state) {
        FixedSelection selection("bench", lines);
        CountingPanel panel;
        const auto start = std::chrono::steady_clock::now();
        runAnalysisCommand(program, selection, panel, false);
        analysis = std::min(analysis, seconds(std::chrono::steady_clock::now() - start));
        if (panel.posted != 1 || dialogs.messages > 0)
            state.SkipWithError("the analysis reported a failure");
    }
    std::vector<std::string> outputs;
    for (const auto& entry : std::filesystem::directory_iterator(at)) {
        if (entry.path().extension() != ".csv") continue;
        std::string bytes;
        bench::requireWritten(fs.readAll(entry.path().string(), bytes));
        outputs.push_back(std::move(bytes));
    }
    double floor = 1e9;
    for (int i = 0; i < 5; ++i)
        floor = std::min(floor, ioFloor(fs, inputs, outputs, folder.path + "/copies"));
    state.counters["inputs"] = static_cast<double>(inputs.size());
    state.counters["outputs"] = static_cast<double>(outputs.size());
    state.counters["io_floor_ms"] = floor * 1000;
    state.counters["analysis_ms"] = analysis * 1000;
    state.counters["ratio_to_io_floor"] = analysis / floor;
}

BENCHMARK(BM_PerSessionAnalysisAgainstIoFloor)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    // As the programs do.
    tovik::keepFreedMemoryForReuse();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
