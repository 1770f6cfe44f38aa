// Every changing file-system operation of a whole analysis, and of a folder change, made to fail
// in turn: no crash, a message whenever something was lost, tovik.ini always whole, analyses.txt
// never cut inside an entry, no temporary file left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "config/change_users_folder.h"
#include "engines/load_engines.h"
#include "run/analysis_command.h"
#include "support/faulty_file_system.h"
#include "support/fixtures.h"
#include "support/recording_dialogs.h"
#include "text/cp1252.h"
#include "trace/analyses_report.h"

namespace tovik {
namespace {

using testing::FaultyFileSystem;
using testing::FixedClock;
using testing::RecordingDialogs;
using testing::TempDir;

class Selection : public AnalysisSelection {
public:
    std::string chosenUser() override { return "martin"; }
    std::vector<std::string> chosenSessions() override {
        return {"04/11/2026 09:00:00", "05/11/2026 14:30:00"};
    }
};

class FilePanel : public ResultPanel {
public:
    explicit FilePanel(Env& env, std::string users) : env_(env), users_(std::move(users)) {}
    void postReportBlock(const std::string& s) override {
        // The injected faults may refuse this write too; the tests count the posts.
        static_cast<void>(env_.fs.writeAll(users_ + "\\analyses.txt", reportEntry(s) + "\r\n",
                                           WriteMode::Append));
        ++posted;
    }
    int posted = 0;

private:
    Env& env_;
    std::string users_;
};

struct AnalysisOutcome {
    int posted = 0;
    std::vector<testing::RecordedMessage> messages;
    std::vector<std::string> changedPaths;
    int changes() const { return static_cast<int>(changedPaths.size()); }
};

void copyExampleUsers(const TempDir& dir) {
    std::filesystem::remove_all(dir.path() + "/Users");
    std::filesystem::copy(std::string(TOVIK_SOURCE_DIR) + "/examples/Users", dir.path() + "/Users",
                          std::filesystem::copy_options::recursive);
}

// One whole analysis of the example user, the Nth change failing (0: none), or every change from
// the Nth on (`killed`: the run killed there).
AnalysisOutcome analyse(const TempDir& dir, int failAt, FsError error, bool fresh = true,
                        bool killed = false) {
    if (fresh) copyExampleUsers(dir);
    FaultyFileSystem fs;
    RecordingDialogs dialogs;
    FixedClock clock;
    NullProgressView progress;
    Program program(Env{dialogs, fs, clock, progress});
    program.config.programDir = std::string(TOVIK_SOURCE_DIR) + "/data";
    program.config.savePathUsers = dir.path() + "/Users";
    loadEngines(program.env, program.config.programDir, program.engines);
    dialogs.saveAnswers.push_back(program.config.savePathUsers + "\\martin\\at\\bilan.csv");
    (killed ? fs.killAt : fs.failAt) = failAt;
    fs.error = error;
    Selection selection;
    FilePanel panel(program.env, program.config.savePathUsers);
    runAnalysisCommand(program, selection, panel, false);
    return {panel.posted, dialogs.messages, fs.changedPaths};
}

// The outputs of the example user, by name.
std::map<std::string, std::string> outputsOf(const TempDir& dir) {
    std::map<std::string, std::string> outputs;
    for (const std::string& name : dir.names("Users/martin/at"))
        outputs[name] = dir.read("Users/martin/at/" + name);
    return outputs;
}

TEST(FileSystemFaultsTest, EveryFailingChangeAlongAnAnalysis) {
    TempDir dir;
    const AnalysisOutcome clean = analyse(dir, 0, FsError::None);
    ASSERT_EQ(clean.posted, 1);
    ASSERT_TRUE(clean.messages.empty());
    ASSERT_GT(clean.changes(), 5);

    const std::map<std::string, std::string> cleanOutputs = outputsOf(dir);
    for (FsError error : {FsError::AccessDenied, FsError::DiskFull}) {
        for (int n = 1; n <= clean.changes(); ++n) {
            SCOPED_TRACE("failing change " + std::to_string(n));
            const AnalysisOutcome run = analyse(dir, n, error);
            std::string users = dir.path() + "/Users";
            // The useful events stay in memory: the user's folder never holds a temporary file.
            EXPECT_FALSE(dir.holdsTemporaryFile("Users/martin")) << "temporary file left behind";
            if (run.posted == 1) {
                // A report posted means every output was written whole.
                EXPECT_TRUE(dir.exists("Users/martin/at/bilan.csv"));
                EXPECT_TRUE(dir.exists("Users/martin/at/martin_event.csv"));
            } else {
                EXPECT_FALSE(run.messages.empty()) << "a lost output must be reported";
            }
            std::string report = dir.read("Users/analyses.txt");
            EXPECT_TRUE(report.empty() || report.ends_with(std::string(40, '*') + "\r\n\r\n"))
                << "analyses.txt cut inside an entry";
            // No output is left cut: there was none before the run, so each is whole or absent.
            for (const std::string& name : dir.names("Users/martin/at")) {
                if (!name.ends_with(".tmp")) {
                    ASSERT_TRUE(cleanOutputs.count(name)) << name;
                    EXPECT_EQ(dir.read("Users/martin/at/" + name), cleanOutputs.at(name)) << name;
                }
            }
            // A known cause is told, once at least, where the fault struck.
            if (error == FsError::DiskFull && !run.messages.empty() && run.posted == 0) {
                bool told = false;
                for (const auto& message : run.messages)
                    told = told || message.text.ends_with("\r\nCause : le disque est plein.");
                EXPECT_TRUE(told) << run.messages[0].text;
            }
        }
    }
}

TEST(FileSystemFaultsTest, RunKilledAtEveryChangeLeavesThePreviousOutputsWhole) {
    TempDir dir;
    const AnalysisOutcome clean = analyse(dir, 0, FsError::None);
    ASSERT_EQ(clean.posted, 1);
    const std::map<std::string, std::string> fresh = outputsOf(dir);
    ASSERT_GE(fresh.size(), 4u);  // the table, the grouped file, two session files
    const std::string report = dir.read("Users/analyses.txt");

    for (int n = 1; n <= clean.changes(); ++n) {
        SCOPED_TRACE("killed at change " + std::to_string(n));
        copyExampleUsers(dir);
        // The outputs of an earlier run, and its entry in analyses.txt.
        dir.makeFolder("Users/martin/at");
        for (const auto& [name, bytes] : fresh)
            dir.write("Users/martin/at/" + name, "avant " + name);
        dir.write("Users/analyses.txt", report);
        analyse(dir, n, FsError::Other, false, true);
        for (const auto& [name, bytes] : fresh) {
            std::string now = dir.read("Users/martin/at/" + name);
            EXPECT_TRUE(now == "avant " + name || now == bytes) << name << " cut or emptied";
        }
        std::string entries = dir.read("Users/analyses.txt");
        EXPECT_TRUE(entries == report || entries == report + report) << "analyses.txt";

        // The next run of the user removes what the killed one left, and writes everything.
        const AnalysisOutcome next = analyse(dir, 0, FsError::None, false);
        EXPECT_EQ(next.posted, 1);
        EXPECT_FALSE(dir.holdsTemporaryFile("Users/martin"));
        EXPECT_FALSE(dir.holdsTemporaryFile("Users/martin/at"));
        EXPECT_EQ(outputsOf(dir), fresh);
    }
}

TEST(FileSystemFaultsTest, EveryFailingChangeAlongAFolderChange) {
    TempDir dir;
    const std::string before =
        "[SAVE_PATH_USERS]\r\nMODE=RELATIVE\r\nREPERTOIRE=\\Users\r\n[PASSWORD]\r\n' CODE=\r\n";
    auto change = [&](int failAt, int* changes) {
        dir.write("prog/tovik.ini", before);
        dir.makeFolder("prog/Users");
        dir.makeFolder("nouveau");
        FaultyFileSystem fs;
        RecordingDialogs dialogs;
        FixedClock clock;
        NullProgressView progress;
        Env env{dialogs, fs, clock, progress};
        Config config;
        config.programDir = dir.path() + "/prog";
        config.savePathUsers = config.programDir + "\\Users";
        dialogs.folderAnswers.push_back(dir.path() + "/nouveau");
        fs.failAt = failAt;
        auto result = changeUsersFolder(env, config, true);
        if (changes) *changes = fs.changes();
        return std::make_pair(result, dialogs.messages);
    };
    int total = 0;
    auto [clean, cleanMessages] = change(0, &total);
    ASSERT_EQ(clean.outcome, FolderChange::Changed);
    const std::string after = dir.read("prog/tovik.ini");
    ASSERT_NE(after, before);
    for (int n = 1; n <= total; ++n) {
        SCOPED_TRACE("failing change " + std::to_string(n));
        auto [result, messages] = change(n, nullptr);
        std::string now = dir.read("prog/tovik.ini");
        EXPECT_TRUE(now == before || now == after) << "tovik.ini not whole";
        EXPECT_FALSE(dir.exists("prog/tovik.ini_new"));
        if (result.outcome == FolderChange::Refused) {
            EXPECT_EQ(now, before);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].title, "Sélection d'un dossier"_cp);
        }
    }
}

}  // namespace
}  // namespace tovik
