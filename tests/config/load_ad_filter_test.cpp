#include "config/load_ad_filter.h"

#include <gtest/gtest.h>

#include "platform/env.h"
#include "support/fixtures.h"
#include "support/read_breaking_file_system.h"
#include "support/recording_dialogs.h"
#include "text/cp1252.h"

namespace tovik {
namespace {

using testing::crlf;
using Entries = std::vector<std::string>;

class AdFilterTest : public ::testing::Test {
protected:
    AdFilter load(const std::string& bytes) {
        dir.write("pub.txt", bytes);
        AdFilter adFilter{{"stale"}, {"stale"}};
        loadAdFilter(env, dir.path(), adFilter);
        return adFilter;
    }
    testing::TempDir dir;
    testing::RecordingDialogs dialogs;
    testing::ReadBreakingFileSystem fs;
    testing::FixedClock clock;
    NullProgressView progress;
    Env env{dialogs, fs, clock, progress};
};

TEST_F(AdFilterTest, ReadsSectionsItemByItem) {
    struct Case {
        const char* what;
        std::string file;
        Entries type1, type2;
    } cases[] = {
        {"empty file", "", {}, {}},
        {"no header", crlf({"doubleclick", "[TYPE 3]"}), {}, {}},
        {"header at the very end", crlf({"x", "[TYPE 1]"}), {}, {}},
        {"both sections",
         crlf({"ignored", "[TYPE 1]", "  ads.fr  ", "", "[TYPE 2]", "doubleclick"}),
         {"ads.fr"},
         {"doubleclick"}},
        {"two texts on a line, quoted comma",
         crlf({"[TYPE 2]", "a, b", "\"c,d\""}),
         {},
         {"a", "b", "c,d"}},
        {"own header met again is an entry",
         crlf({"[TYPE 1]", "x", "[TYPE 1]"}),
         {"x", "[TYPE 1]"},
         {}},
        {"alternating sections",
         crlf({"[TYPE 1]", "a", "[TYPE 2]", "b", "[TYPE 1]", "c", "[TYPE 2]", "d"}),
         {"a", "c"},
         {"b", "d"}},
        {"no comment syntax", crlf({"[TYPE 1]", "; pub", "[autre]"}), {"; pub", "[autre]"}, {}},
        {"headers compared exactly", crlf({"[type 1]", "[TYPE 1]", "[type 2]"}), {"[type 2]"}, {}},
    };
    for (const auto& c : cases) {
        AdFilter adFilter = load(c.file);
        EXPECT_EQ(adFilter.type1, c.type1) << c.what;
        EXPECT_EQ(adFilter.type2, c.type2) << c.what;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AdFilterTest, EveryEntryIsKept) {
    std::vector<std::string> lines{"[TYPE 2]"};
    for (int i = 0; i < 25; ++i) lines.push_back("pub" + std::to_string(i));
    AdFilter adFilter = load(crlf(lines));
    ASSERT_EQ(adFilter.type2.size(), 25u);
    EXPECT_EQ(adFilter.type2.back(), "pub24");
}

TEST_F(AdFilterTest, CaseCountsOnlyInTypeOne) {
    AdFilter type1 = load(crlf({"[TYPE 1]", "doubleclick"}));
    AdFilter type2 = load(crlf({"[TYPE 2]", "doubleclick"}));
    struct Case {
        std::string content;
        bool type1, type2;
    } cases[] = {
        {"origine : ;vers cadre : ;http://ad.doubleclick.net/x", true, true},
        {"http://ad.DoubleClick.net/x", false, true},
        {"http://AD.DOUBLECLICK.NET", false, true},
        {"http://www.lemonde.fr", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isAdType1(type1, c.content), c.type1) << c.content;
        EXPECT_EQ(isAdType2(type2, c.content), c.type2) << c.content;
        // Each test looks at its own list only.
        EXPECT_FALSE(isAdType1(type2, c.content));
        EXPECT_FALSE(isAdType2(type1, c.content));
    }
    EXPECT_TRUE(isAdType2(load(crlf({"[TYPE 2]", std::string("Élan"_cp)})), "http://x/élan"_cp));
}

TEST_F(AdFilterTest, MissingOrUnreadableFileWarnsAndLeavesEmptyLists) {
    const std::string warning(
        "Le fichier des publicités à filtrer et/ou éliminer n'a pas été trouvé.\r\n"
        "Vous pouvez continuer ou quitter le logiciel et installer ce fichier\r\n"
        "dans le répertoire d'installation ou de votre choix (dans ce cas il\r\n"
        "vous faudra peut-être modifier le fichier tovik.ini....)\r\n\r\n"
        "Pour plus d'informations, consultez le fichier Lisezmoi.txt"_cp);
    AdFilter adFilter{{"stale"}, {"stale"}};
    loadAdFilter(env, dir.path(), adFilter);
    EXPECT_TRUE(adFilter.type1.empty());
    EXPECT_TRUE(adFilter.type2.empty());

    fs.readFailsAfter = 12;
    load(crlf({"[TYPE 1]", "a", "b"}));

    ASSERT_EQ(dialogs.messages.size(), 2u);
    for (const auto& m : dialogs.messages) {
        EXPECT_EQ(m.icon, Icon::Warning);
        EXPECT_EQ(m.title, "");
        EXPECT_EQ(m.text, warning);
    }
}

TEST_F(AdFilterTest, BinaryFileLoadsWithoutDamage) {
    std::string bytes = "[TYPE 2]\r\n";
    for (int i = 0; i < 100000; ++i) bytes += static_cast<char>((i * 131) & 0xFF);
    AdFilter adFilter = load(bytes);
    for (const auto& entry : adFilter.type2) EXPECT_FALSE(entry.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace tovik
