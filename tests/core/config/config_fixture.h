// A program folder in a temporary folder, with recorded dialogs and a file system that can be
// made to fail.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/config/config.h"
#include "platform/env.h"
#include "support/faulty_file_system.h"
#include "support/fixtures.h"
#include "support/recording_dialogs.h"

namespace tovik::testing {

// A file that opens but cannot be read through.
class UnreadableInput : public InputFile {
public:
    std::size_t read(char*, std::size_t) override { return 0; }
    bool failed() const override { return true; }
};

// The faulty file system, where files whose path holds `unreadable` also open but cannot be read.
class ConfigFileSystem : public FaultyFileSystem {
public:
    std::string unreadable;

    std::unique_ptr<InputFile> openRead(std::string_view path, FsStatus& status) const override {
        auto file = FaultyFileSystem::openRead(path, status);
        if (file && !unreadable.empty() && path.find(unreadable) != std::string_view::npos)
            return std::make_unique<UnreadableInput>();
        return file;
    }
};

class ConfigFixture : public ::testing::Test {
protected:
    ConfigFixture() {
        tmp.makeFolder("prog");
        config.ProgramDir = tmp.path() + "/prog";
    }

    // The logical path of a file of the program's folder, as the logic builds it.
    std::string inProgram(std::string_view name) const {
        return config.ProgramDir + "\\" + std::string(name);
    }
    void writeIni(std::string_view bytes) const { tmp.write("prog/tovik.ini", bytes); }
    std::string readIni() const { return tmp.read("prog/tovik.ini"); }

    TempDir tmp;
    RecordingDialogs dialogs;
    ConfigFileSystem fs;
    FixedClock clock;
    RecordingProgress progress;
    Env env{dialogs, fs, clock, progress};
    Config config;
};

}  // namespace tovik::testing
