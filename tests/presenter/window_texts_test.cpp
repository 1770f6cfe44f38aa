#include "presenter/window_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tovik {
namespace {

// The progress window shows two lines at most: the comment's first and its last, so that
// "Veuiller patienter ..." is never pushed out by a long first line.
TEST(ProgressComment, FirstAndLastLinesOnly) {
    struct Case {
        std::string comment;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"Veuillez patienter", {"Veuillez patienter"}},
        {"Réalisation du fichier d'analyse globale.session du 04/11/2026 09:00:00\r\n"
         "Veuiller patienter ...",
         {"Réalisation du fichier d'analyse globale.session du 04/11/2026 09:00:00",
          "Veuiller patienter ..."}},
        {"un\ndeux", {"un", "deux"}},
        {"un\r\ndeux\r\ntrois\r\nVeuiller patienter ...", {"un", "Veuiller patienter ..."}},
        {"\r\nseul\r\n", {"seul"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(progressCommentLines(c.comment), c.lines) << c.comment;
}

}  // namespace
}  // namespace tovik
