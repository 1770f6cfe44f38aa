// The bar of a class run follows the users as they finish, whichever finishes first: it does not
// wait for the first user of the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "engines/load_engines.h"
#include "run/class_run.h"
#include "support/faulty_file_system.h"
#include "support/fixtures.h"
#include "support/recording_dialogs.h"

namespace tovik {
namespace {

using testing::crlf;
using testing::FaultyFileSystem;
using testing::FixedClock;
using testing::RecordingDialogs;
using testing::TempDir;

// What the run shows, in order, with the users' outcomes among the bar's values; reading the
// first user's trace waits until the bar has moved (or gives up after a while).
class Watch : public FaultyFileSystem, public ProgressView, public ClassRunListener {
public:
    explicit Watch(std::string heldTrace) : heldTrace_(std::move(heldTrace)) {}

    Opened<InputFile> openRead(std::string_view path) const override {
        if (path.ends_with(heldTrace_)) {
            std::unique_lock lock(mutex_);
            moved_.wait_for(lock, std::chrono::seconds(5), [this] { return barMoved_; });
        }
        return FaultyFileSystem::openRead(path);
    }

    void open() override {}
    void setComment(std::string_view) override {}
    void setValue(int percent) override {
        std::lock_guard lock(mutex_);
        events.push_back("value:" + std::to_string(percent));
        if (percent > 0) barMoved_ = true;
        moved_.notify_all();
    }
    void processEvents() override {}
    void close() override {}

    void userDone(const ClassUserOutcome& outcome) override {
        std::lock_guard lock(mutex_);
        events.push_back("done:" + outcome.name);
    }

    std::vector<std::string> events;

private:
    std::string heldTrace_;
    mutable std::mutex mutex_;
    mutable std::condition_variable moved_;
    bool barMoved_ = false;
};

class Blocks : public ResultPanel {
public:
    void postReportBlock(const std::string&) override {}
};

TEST(ClassRunProgress, TheBarMovesWhenAnyUserIsDone) {
    TempDir dir;
    dir.makeFolder("Users");
    for (const char* name : {"martin", "durand", "petit"})
        std::filesystem::copy(std::string(TOVIK_SOURCE_DIR) + "/examples/Users/" + name,
                              dir.path() + "/Users/" + name,
                              std::filesystem::copy_options::recursive);
    dir.write("Users/Users.txt", crlf({"martin", "durand", "petit"}));
    Watch watch("martin\\martin.csv");
    RecordingDialogs dialogs;
    FixedClock clock;
    Program program(Env{dialogs, watch, clock, watch});
    program.config.programDir = std::string(TOVIK_SOURCE_DIR) + "/data";
    program.config.savePathUsers = dir.path() + "/Users";
    loadEngines(program.env, program.config.programDir, program.engines);

    // Two workers: martin, first of the list, is held until the bar has moved for another user.
    Blocks blocks;
    const ClassRunResult result = runClassAnalysis(
        program, blocks, watch, {2, program.config.savePathUsers + "\\classe.csv"});
    EXPECT_EQ(result.analysedCount, 3);
    const std::vector<std::string>& e = watch.events;
    const auto at = [&](const std::string& event) {
        return std::find(e.begin(), e.end(), event) - e.begin();
    };
    ASSERT_LT(at("done:martin"), std::ssize(e));
    EXPECT_LT(at("value:33"), at("done:martin")) << "the bar waited for martin";
    // Values only grow, from 0 to 100; the users are told in the list's order.
    int last = -1;
    for (const std::string& event : e) {
        if (!event.starts_with("value:")) continue;
        const int value = std::stoi(event.substr(6));
        EXPECT_GE(value, last);
        last = value;
    }
    EXPECT_EQ(last, 100);
    std::vector<std::string> done;
    for (const std::string& event : e)
        if (event.starts_with("done:")) done.push_back(event.substr(5));
    EXPECT_EQ(done, (std::vector<std::string>{"martin", "durand", "petit"}));
}

}  // namespace
}  // namespace tovik
