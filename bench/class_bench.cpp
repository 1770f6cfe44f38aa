// The class run over a generated class (40 users of a few sessions each and 3 users at the
// format's limit): the time with one worker and with one worker per processor,
// their ratio, and the ratio of the class run to a plain pass that reads every input file (trace,
// history, saved copies) and writes every output file (event tables, synthesis files, report,
// overview) once. Wall-clock times, best of three: the workers run side by side.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_support.h"
#include "io/local_file_system.h"
#include "platform/silent_dialogs.h"
#include "run/class_run.h"
#include "text/csv_line.h"
#include "text/paths.h"
#include "trace/analyses_report.h"
#include "trace/trace_event.h"

namespace {

using namespace tovik;
namespace fs = std::filesystem;
using bench::clockTime;
using bench::twoDigits;

int kUsers = 40;  // the first argument, when given
constexpr int kUserLines = 1500;
int kLargeUsers = 3;  // the second
// The event table of a trace holds a line per event plus a line per session and three header
// lines, within the 32 767 lines of the format: this is as large as a trace of 20 sessions gets.
constexpr int kLinesAtTheLimit = 32767 - 3 - 20;

std::string event(const std::string& date, int t, int code, const std::vector<std::string>& c) {
    return bench::traceEvent(date, t, code, c, 2);
}

const char* const kWords[] = {"volcan",  "islande", "eruption", "cendres", "seisme",
                              "tsunami", "magma",   "lave",     "risque",  "prevention"};

// A search page, a result page of a query that grows or changes, or a site page.
std::string pageUrl(int user, int step) {
    const int query = step / 6;
    switch (step % 6) {
        case 0:
            return "http://www.moteur.fr/";
        case 1:
        case 3: {
            std::string q = kWords[(user + query) % 10];
            if (query % 3 != 0) q += std::string("+") + kWords[(user + 2 * query + 1) % 10];
            return "http://www.moteur.fr/search?q=" + q + "&p=" + std::to_string(step % 6 / 2);
        }
        default:
            return "http://www.site" + std::to_string((user + step) % 29) + ".fr/dossier/page" +
                   std::to_string(step % 400) + ".htm";
    }
}

// The trace and history of one user: `lines` lines in a few sessions of page visits.
void makeUser(const std::string& users, const std::string& name, int user, int lines) {
    const std::string folder = users + "/" + name;
    fs::create_directories(folder + "/html");
    std::string trace = "version 4.3\r\n" + name + "\r\n";
    std::string history = "version 4.3\r\n" + name + "\r\n";
    LocalFileSystem files;
    const int sessions = lines > kUserLines ? 20 : 3;
    const int perSession = (lines - 2) / sessions;
    int written = 2, record = 0, step = 0;
    for (int s = 0; s < sessions; ++s) {
        const std::string date = twoDigits(1 + s % 28) + "/11/2026";
        int t = 8 * 3600 + s * 97 % 3600;
        history += bench::sessionRecord(++record, date, t);
        const int end = s + 1 == sessions ? lines : written + perSession;
        trace += event(date, t, 1, {"ouverture"});
        trace += event(date, ++t, 3, {"navigation"});
        written += 2;
        while (written + 4 <= end) {
            const std::string url = pageUrl(user, step++);
            trace += event(date, t += 3, 10, {"origine : lien", "vers cadre : - ", url});
            trace += event(date, ++t, 14, {"origine : lien", "vers cadre : ", url});
            trace += event(date, t += 5 + step % 50, 41, {"balise : A", url});
            trace += event(date, ++t, 13, {url});
            written += 4;
            ++record;
            history +=
                bench::pageRecord(record, url, date, t, "copie" + std::to_string(record) + ".htm");
            // TOVIK saves a copy of every page it displays.
            bench::requireWritten(files.writeAll(
                folder + "/html/copie" + std::to_string(record) + ".htm",
                "<html><head><title>Page " + std::to_string(step) + "</title></head><body>" +
                    std::string(1200, 'x') + "</body></html>"));
        }
        while (written < end) {
            trace += event(date, ++t, 4, {"navigation"});
            ++written;
        }
    }
    bench::requireWritten(files.writeAll(folder + "/" + name + ".csv", trace));
    bench::requireWritten(files.writeAll(folder + "/" + name + "_Histo.csv", history));
}

std::string makeClass(const std::string& users) {
    std::string list;
    for (int u = 0; u < kUsers + kLargeUsers; ++u) {
        const std::string name = "eleve" + std::to_string(u);
        makeUser(users, name, u, u < kUsers ? kUserLines : kLinesAtTheLimit);
        list += name + "\r\n";
    }
    LocalFileSystem files;
    bench::requireWritten(files.writeAll(users + "/Users.txt", list));
    return list;
}

double seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class Quiet : public ClassRunListener {
public:
    void userDone(const ClassUserOutcome& outcome) override {
        if (outcome.analysed) return;
        ++failed;
        for (const auto& box : outcome.boxes)
            std::fprintf(stderr, "%s: %s\n", outcome.name.c_str(), box.text.c_str());  // NOLINT
    }
    int failed = 0;
};

double classRun(const std::string& users, unsigned jobs) {
    LocalFileSystem files;
    SilentDialogs dialogs;
    SystemClock clock;
    NullProgressView progress;
    Program program(Env{dialogs, files, clock, progress});
    program.config.savePathUsers = users;
    program.engines.validUrls = {{"Moteur", "www.moteur.fr", ""}};
    program.engines.simpleSearches = {{"Moteur", "www.moteur.fr", "/search", "", "q=", "p="}};
    AnalysesReportFile panel(program.env, users);
    Quiet quiet;
    const auto start = std::chrono::steady_clock::now();
    const ClassRunResult result =
        runClassAnalysis(program, panel, quiet, {jobs, joinPath(users, "synthese_classe.csv")});
    const double elapsed = seconds(start);
    if (quiet.failed || !result.overviewWritten) {
        std::fprintf(stderr, "the class run failed for %d users\n", quiet.failed);
        std::exit(1);
    }
    return elapsed;
}

// Every input read as the program reads it and every output written once, in one thread.
double plainPass(const std::string& users, const std::string& scratch) {
    LocalFileSystem files;
    std::vector<std::string> inputs;
    std::map<std::string, std::string> outputs;
    for (const auto& entry : fs::recursive_directory_iterator(users)) {
        if (!entry.is_regular_file()) continue;
        const std::string path = entry.path().string();
        const bool output = path.find("/at/") != std::string::npos ||
                            entry.path().filename() == "analyses.txt" ||
                            entry.path().filename() == "synthese_classe.csv";
        if (!output) {
            inputs.push_back(path);
            continue;
        }
        std::string bytes;
        bench::requireWritten(files.readAll(path, bytes));
        outputs[scratch + "/" + std::to_string(outputs.size()) + ".csv"] = std::move(bytes);
    }
    const auto start = std::chrono::steady_clock::now();
    std::size_t fields = 0;
    for (const auto& path : inputs) {
        if (path.ends_with(".htm")) {
            std::string bytes;
            bench::requireWritten(files.readAll(path, bytes));
            fields += bytes.size();
            continue;
        }
        auto reader = openTextReader(files, path).file;
        std::string field;
        while (reader && reader->readField(field)) ++fields;
    }
    for (const auto& [path, bytes] : outputs) bench::requireWritten(files.writeAll(path, bytes));
    benchmark::DoNotOptimize(fields);
    return seconds(start);
}

double bestOfThree(const std::function<double()>& f) {
    double best = 1e9;
    for (int i = 0; i < 3; ++i) best = std::min(best, f());
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        kUsers = std::atoi(argv[1]);
        kLargeUsers = std::atoi(argv[2]);
    }
    bench::Folder folder;
    const std::string users = folder.path + "/Users";
    const std::string scratch = folder.path + "/scratch";
    fs::create_directories(scratch);
    makeClass(users);
    const unsigned processors = std::max(1U, std::thread::hardware_concurrency());

    const double all = bestOfThree([&] { return classRun(users, processors); });
    const double one = bestOfThree([&] { return classRun(users, 1); });
    const double plain = bestOfThree([&] { return plainPass(users, scratch); });
    std::printf("class of %d users (%d at %d lines), %u processors\n", kUsers + kLargeUsers,
                kLargeUsers, kLinesAtTheLimit, processors);
    std::printf("class run, 1 worker:            %8.3f s\n", one);
    std::printf("class run, %u workers:           %8.3f s\n", processors, all);
    std::printf("read every input, write every output once: %8.3f s\n", plain);
    std::printf("speed-up with %u workers:        %8.2f x\n", processors, one / all);
    std::printf("class run / plain read and write: %8.2f x\n", all / plain);
    return 0;
}
