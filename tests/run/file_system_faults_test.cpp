// Every changing file-system operation of a whole analysis, and of a folder change, made to fail
// in turn: no crash, a message whenever something was lost, tovik.ini always whole, analyses.txt
// never cut inside an entry, no temporary file left behind.
#include <gtest/gtest.h>

#include <filesystem>

#include "config/change_users_folder.h"
#include "engines/load_engines.h"
#include "run/analysis_command.h"
#include "support/faulty_file_system.h"
#include "support/fixtures.h"
#include "support/recording_dialogs.h"
#include "text/cp1252.h"

namespace tovik {
namespace {

using testing::FaultyFileSystem;
using testing::FixedClock;
using testing::RecordingDialogs;
using testing::TempDir;

class Selection : public AnalysisSelection {
public:
    std::string chosenUser() override { return "martin"; }
    std::string chosenSessions() override {
        return "04/11/2026 09:00:00\r\n05/11/2026 14:30:00\r\n";
    }
};

class FilePanel : public ResultPanel {
public:
    explicit FilePanel(Env& env, std::string users) : env_(env), users_(std::move(users)) {}
    void postReportBlock(std::string& s) override {
        s += std::string(40, '*') + "\r\n";
        // The injected faults may refuse this write too; the tests count the posts.
        static_cast<void>(
            env_.fs.writeAll(users_ + "\\analyses.txt", s + "\r\n", WriteMode::Append));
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

// One whole analysis of the example user, the Nth change failing (0: none).
AnalysisOutcome analyse(const TempDir& dir, int failAt, FsError error) {
    std::filesystem::remove_all(dir.path() + "/Users");
    std::filesystem::copy(std::string(TOVIK_SOURCE_DIR) + "/examples/Users", dir.path() + "/Users",
                          std::filesystem::copy_options::recursive);
    FaultyFileSystem fs;
    RecordingDialogs dialogs;
    FixedClock clock;
    NullProgressView progress;
    Program program(Env{dialogs, fs, clock, progress});
    program.config.programDir = std::string(TOVIK_SOURCE_DIR) + "/data";
    program.config.savePathUsers = dir.path() + "/Users";
    loadEngines(program.env, program.config.programDir, program.engines);
    dialogs.saveAnswers.push_back(program.config.savePathUsers + "\\martin\\at\\bilan.csv");
    fs.failAt = failAt;
    fs.error = error;
    Selection selection;
    FilePanel panel(program.env, program.config.savePathUsers);
    runAnalysisCommand(program, selection, panel, false);
    return {panel.posted, dialogs.messages, fs.changedPaths};
}

TEST(FileSystemFaultsTest, EveryFailingChangeAlongAnAnalysis) {
    TempDir dir;
    const AnalysisOutcome clean = analyse(dir, 0, FsError::None);
    ASSERT_EQ(clean.posted, 1);
    ASSERT_TRUE(clean.messages.empty());
    ASSERT_GT(clean.changes(), 5);
    // The last change made to the temporary file is its removal.
    int removal = 0;
    for (int i = 0; i < clean.changes(); ++i)
        if (clean.changedPaths[i].ends_with("temporaire1_de_martin.tmp")) removal = i + 1;

    for (FsError error : {FsError::AccessDenied, FsError::DiskFull}) {
        for (int n = 1; n <= clean.changes(); ++n) {
            SCOPED_TRACE("failing change " + std::to_string(n));
            const AnalysisOutcome run = analyse(dir, n, error);
            std::string users = dir.path() + "/Users";
            // Only a failed removal of the temporary file itself may leave it behind.
            EXPECT_FALSE(dir.exists("Users/martin/temporaire1_de_martin.tmp") && n != removal)
                << "temporary file left behind";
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
        }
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
