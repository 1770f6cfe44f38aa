// A program folder in a temporary folder, with recorded dialogs and a file system that can be
// made to fail.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "config/config.h"
#include "platform/env.h"
#include "support/fixtures.h"
#include "support/read_breaking_file_system.h"
#include "support/recording_dialogs.h"

namespace tovik::testing {

class ConfigFixture : public ::testing::Test {
protected:
    ConfigFixture() {
        tmp.makeFolder("prog");
        config.programDir = tmp.path() + "/prog";
    }

    // The logical path of a file of the program's folder, as the logic builds it.
    std::string inProgram(std::string_view name) const {
        return config.programDir + "\\" + std::string(name);
    }
    void writeIni(std::string_view bytes) const { tmp.write("prog/tovik.ini", bytes); }
    std::string readIni() const { return tmp.read("prog/tovik.ini"); }

    TempDir tmp;
    RecordingDialogs dialogs;
    ReadBreakingFileSystem fs;
    FixedClock clock;
    RecordingProgress progress;
    Env env{dialogs, fs, clock, progress};
    Config config;
};

}  // namespace tovik::testing
