// tovik-at-cli export: the tidy tables of the example class agree with the class overview figure
// for figure, the users' own files stay as they are, and what the command prints and returns.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_cli_captured.h"
#include "support/fixtures.h"
#include "text/cp1252.h"
#include "text/text_reader.h"
#include "text/time_text.h"

namespace tovik {
namespace {

namespace fs = std::filesystem;
using testing::crlf;

using Rows = std::vector<std::vector<std::string>>;

// RFC 4180 lines: fields between double quotes may hold commas and doubled quotes.
Rows readCsv(const std::string& text) {
    Rows rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(field);
            rows.push_back(row);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

// The overview's rows after its header block and column titles, each field as the field reader
// takes it.
Rows readOverview(const std::string& bytes) {
    TextReader reader(bytes);
    std::string line;
    for (int i = 0; i < 8; ++i) reader.readLine(line);
    Rows rows;
    while (!reader.atEnd()) {
        reader.readLine(line);
        TextReader fields(line);
        std::vector<std::string> row;
        std::string field;
        while (!fields.atEnd() && fields.readField(field)) row.push_back(toUtf8(field));
        rows.push_back(row);
    }
    return rows;
}

// An overview figure as the export writes it: "00:01:05" → "65", "1,50" → "1.50".
std::string exportForm(const std::string& cell) {
    if (cell.find(':') != std::string::npos) return std::to_string(*readTimeText(cell, true));
    std::string out = cell;
    for (char& c : out)
        if (c == ',') c = '.';
    return out;
}

class ExportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        d.write("prog/tovik.ini", crlf({"[PASSWORD]", "' CODE="}));
        fs::copy(std::string(TOVIK_SOURCE_DIR) + "/data/Moteurs", d.path() + "/prog/Moteurs");
        fs::copy(std::string(TOVIK_SOURCE_DIR) + "/data/pub.txt", d.path() + "/prog/pub.txt");
        fs::copy(std::string(TOVIK_SOURCE_DIR) + "/examples/Users", d.path() + "/prog/Users",
                 fs::copy_options::recursive);
    }
    testing::CliOutcome run(std::vector<std::string> command) const {
        std::vector<std::string> args{"--program-dir", d.path() + "/prog", "--users-dir",
                                      d.path() + "/prog/Users"};
        args.insert(args.end(), command.begin(), command.end());
        return testing::runCliCaptured(args, d.path() + "/prog");
    }
    std::map<std::string, std::string> filesBelow(const std::string& relative) const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(d.path() + "/" + relative)) {
            if (!entry.is_regular_file()) continue;
            files[entry.path().generic_string()] =
                d.read(fs::relative(entry.path(), d.path()).generic_string());
        }
        return files;
    }
    testing::TempDir d;
};

TEST_F(ExportCommand, TheExportAgreesWithTheOverviewFigureForFigure) {
    testing::CliOutcome all = run({"analyse-all"});
    ASSERT_EQ(all.exit, 1) << all.err;  // fabre's trace is of an earlier version, on purpose
    const auto users = filesBelow("prog/Users");
    testing::CliOutcome o = run({"export", "--all", "--out", d.path() + "/stats"});
    EXPECT_EQ(o.exit, 1);  // fabre again
    EXPECT_EQ(o.out, d.path() + "/stats\n");
    EXPECT_EQ(filesBelow("prog/Users"), users);  // nothing of the users' files changes
    EXPECT_EQ(d.names("stats"),
              (std::vector<std::string>{"clicks.csv", "datapackage.json", "measures.csv",
                                        "page_views.csv", "queries.csv", "sessions.csv"}));

    const Rows overview = readOverview(d.read("prog/Users/synthese_classe.csv"));
    const Rows measures = readCsv(d.read("stats/measures.csv"));
    const Rows sessions = readCsv(d.read("stats/sessions.csv"));
    ASSERT_FALSE(measures.empty());
    ASSERT_EQ(measures.size(), sessions.size());
    std::size_t m = 1;
    int compared = 0;
    for (const auto& row : overview) {
        if (row.size() < 3 || row[1] == "total utilisateur" || row[1] == "total classe") continue;
        ASSERT_LT(m, measures.size());
        const auto& exported = measures[m];
        EXPECT_EQ(exported[0], row[0]);
        EXPECT_EQ(sessions[m][0], row[0]);
        // The overview's session: the session line, "(2)" after a second one of that second.
        const std::string line = sessions[m][3];
        EXPECT_EQ(sessions[m][4] == "1" ? line : line + " (" + sessions[m][4] + ")", row[1]);
        ASSERT_EQ(exported.size() + 1, row.size()) << row[1];  // the overview's remark
        for (std::size_t k = 2; k < exported.size(); ++k)
            EXPECT_EQ(exported[k], exportForm(row[k]))
                << row[0] << " " << row[1] << " " << measures[0][k];
        ++m;
        ++compared;
    }
    EXPECT_EQ(m, measures.size());
    EXPECT_GE(compared, 20);

    // Every table begins with its column names; every line ends with CR LF.
    for (const char* name : {"sessions", "page_views", "queries", "clicks", "measures"}) {
        const std::string text = d.read(std::string("stats/") + name + ".csv");
        EXPECT_TRUE(text.starts_with("user,session,")) << name;
        EXPECT_EQ(text.find("\n"), text.find("\r\n") + 1) << name;
        EXPECT_EQ(text.back(), '\n') << name;
    }
}

TEST_F(ExportCommand, NamedUsersOnlyAndTheSameBytesEveryTime) {
    testing::CliOutcome first = run({"export", "moreau", "roux", "--out", d.path() + "/a"});
    EXPECT_EQ(first.exit, 0) << first.err;
    EXPECT_EQ(first.err, "");
    testing::CliOutcome second = run({"export", "moreau", "roux", "--out", d.path() + "/a"});
    EXPECT_EQ(second.exit, 0);
    const Rows sessions = readCsv(d.read("a/sessions.csv"));
    ASSERT_EQ(sessions.size(), 1U + 12U + 3U);
    EXPECT_EQ(sessions[1][0], "moreau");
    EXPECT_EQ(sessions[13][0], "roux");
    // The filtered opening and the second session of the same second are told apart.
    EXPECT_EQ(sessions[11],
              (std::vector<std::string>{"moreau", "11", "2026-12-05T09:00:00",
                                        "05/12/2026 09:00:00", "2", "false", "true", "56"}));
    EXPECT_EQ(sessions[12][5], "true");
    testing::TempDir other;
    const std::string copy = other.path() + "/b";
    EXPECT_EQ(run({"export", "moreau", "roux", "--out", copy}).exit, 0);
    for (const char* name : {"sessions.csv", "page_views.csv", "queries.csv", "clicks.csv",
                             "measures.csv", "datapackage.json"})
        EXPECT_EQ(other.read(std::string("b/") + name), d.read(std::string("a/") + name)) << name;
    EXPECT_FALSE(d.holdsTemporaryFile("a"));
    // A user named twice is exported once: the keys stay unique.
    EXPECT_EQ(run({"export", "moreau", "moreau", "--out", d.path() + "/c"}).exit, 0);
    EXPECT_EQ(readCsv(d.read("c/sessions.csv")).size(), 1U + 12U);
}

TEST_F(ExportCommand, UsersThatCannotBeExportedAndUsageErrors) {
    testing::CliOutcome o = run({"export", "absent", "--out", d.path() + "/none"});
    EXPECT_EQ(o.exit, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_TRUE(o.err.starts_with("Utilisateur absent :\n[warning] Problème rencontré\n")) << o.err;
    EXPECT_FALSE(d.exists("none/sessions.csv"));

    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"export"},
                                               {"export", "moreau"},
                                               {"export", "--out"},
                                               {"export", "--all", "moreau", "--out", "x"},
                                               {"export", "--jobs", "2", "--out", "x"}}) {
        EXPECT_EQ(run(args).exit, 2) << args.size();
    }
}

// The output folder is held before anything is written: a link is refused whole, and a table
// that cannot take its place is named with its cause while the others are still written.
TEST_F(ExportCommand, AnOutputFolderThatIsALinkAndATableThatCannotBeWritten) {
    fs::create_directories(d.path() + "/elsewhere");
    std::error_code made;
    fs::create_directory_symlink(d.path() + "/elsewhere", d.path() + "/link", made);
    // Wine makes no symbolic link; the held folders' own tests cover Windows.
    if (!made) {
        const testing::CliOutcome o = run({"export", "moreau", "--out", d.path() + "/link"});
        EXPECT_EQ(o.exit, 1);
        EXPECT_NE(o.err.find("/link est un lien vers un autre emplacement : l'export n'y écrit "
                             "aucun fichier."),
                  std::string::npos)
            << o.err;
        EXPECT_TRUE(fs::is_empty(d.path() + "/elsewhere"));
    }

    fs::create_directories(d.path() + "/out/sessions.csv");
    const testing::CliOutcome o = run({"export", "moreau", "--out", d.path() + "/out"});
    EXPECT_EQ(o.exit, 1);
    EXPECT_NE(o.err.find("Erreur détectée lors de la création du fichier "), std::string::npos)
        << o.err;
    EXPECT_NE(o.err.find("sessions.csv est un dossier, pas un fichier"), std::string::npos)
        << o.err;
    EXPECT_TRUE(d.exists("out/queries.csv"));
}

}  // namespace
}  // namespace tovik
