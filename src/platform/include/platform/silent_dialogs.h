// A Dialogs that shows nothing: boxes are counted, input boxes and file dialogs are cancelled.
// For runs with no operator (benchmarks, fuzzers).
#pragma once

#include "platform/dialogs.h"

namespace tovik {

class SilentDialogs : public Dialogs {
public:
    void message(std::string_view, Icon, std::string_view) override { ++messages; }
    std::optional<std::string> input(std::string_view, std::string_view,
                                     std::string_view) override {
        return std::nullopt;
    }
    void beep() override {}
    std::string saveFile(const SaveFileRequest&) override { return {}; }
    std::string chooseFolder(std::string_view) override { return {}; }
    void setBusy(bool) override {}

    int messages = 0;
};

}  // namespace tovik
