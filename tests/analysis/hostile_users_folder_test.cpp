// A users folder that its students can write to: links and special files planted in a user's
// folder, leftovers of killed runs, a second run of the same user. Nothing outside is read or
// written, nothing hangs, and no output is lost.
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>

#include "analysis_fixture.h"
#include "io/local_file_system.h"
#include "run/analysis_command.h"
#include "run/timeline_command.h"
#include "text/cp1252.h"
#include "trace/analyses_report.h"

namespace tovik::testing {
namespace {

// Links, named pipes and devices are planted with POSIX calls; the Windows file system's own
// hardening is checked by WindowsFolder (tests/platform).
#ifdef _WIN32
#define SKIP_WITHOUT_POSIX_LINKS() \
    GTEST_SKIP() << "links, named pipes and devices are planted with POSIX calls"
#else
#define SKIP_WITHOUT_POSIX_LINKS() static_cast<void>(0)
#endif

#ifndef _WIN32
int plantPipe(const std::string& host) {
    return ::mkfifo(host.c_str(), 0666);
}
int plantHostLink(const std::string& target, const std::string& host) {
    return ::symlink(target.c_str(), host.c_str());
}
bool isRegularFileItself(const std::string& host) {
    struct stat st {};
    return ::lstat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
#else
int plantPipe(const std::string&) {
    return -1;
}
int plantHostLink(const std::string&, const std::string&) {
    return -1;
}
bool isRegularFileItself(const std::string&) {
    return false;
}
#endif

using Lines = std::vector<std::vector<std::string>>;

struct Selection : AnalysisSelection {
    std::string user = "dupont";
    std::vector<std::string> sessions = {"12/03/2002 10:00:00"};
    std::string chosenUser() override { return user; }
    std::vector<std::string> chosenSessions() override { return sessions; }
};

class HostileUsersFolder : public AnalysisTest {
protected:
    HostileUsersFolder() {
        writeTrace({opening("10:00:00"), pageCall("10:00:01", 1, "http://s.fr/a.htm"),
                    pageEnd("10:00:02", 1, "http://s.fr/a.htm"), opening("11:00:00")});
        dir.write("dehors/victime.txt", "intact");
        dir.makeFolder("dehors/dossier");
        program.userLockWait = std::chrono::milliseconds(100);
    }
    // Per-session mode, the grouped file at the proposed place.
    void run() {
        dialogs.saveAnswers = {userFolder + "\\at\\bilan.csv"};
        runAnalysisCommand(program, selection, panel, false);
    }
    std::string host(const std::string& relative) const { return dir.path() + "/" + relative; }
    void plantLink(const std::string& relative, const std::string& target) {
        std::filesystem::remove_all(host(relative));
        ASSERT_EQ(plantHostLink(host(target), host(relative)), 0) << relative;
    }
    void expectOutsideUntouched() const {
        EXPECT_EQ(dir.read("dehors/victime.txt"), "intact");
        EXPECT_TRUE(dir.names("dehors/dossier").empty());
        EXPECT_EQ(dir.names("dehors"), (std::vector<std::string>{"dossier", "victime.txt"}));
    }

    Selection selection;
    AnalysesReportFile panel{program.env, users};
};

TEST_F(HostileUsersFolder, LinksPlantedUnderTheNamesOfTheOutputsAreReplacedNeverFollowed) {
    SKIP_WITHOUT_POSIX_LINKS();
    const std::vector<std::string> outputs = {"Users/dupont/at/dupont_event.csv",
                                              "Users/dupont/at/bilan.csv",
                                              "Users/dupont/at/dupont_synt_020312_100000.csv"};
    for (const auto& output : outputs) {
        SCOPED_TRACE(output);
        dialogs.messages.clear();
        plantLink(output, "dehors/victime.txt");
        run();
        EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text;
        expectOutsideUntouched();
        EXPECT_TRUE(isRegularFileItself(host(output))) << "the output takes the link's place";
        EXPECT_TRUE(dir.read(output).starts_with("\"version 4.3\"") ||
                    dir.read(output).starts_with("version 4.3"));
    }
    EXPECT_EQ(panel.posted, 3);
}

TEST_F(HostileUsersFolder, LinksUnderTheOtherNamesTheRunWritesAreNotFollowed) {
    SKIP_WITHOUT_POSIX_LINKS();
    // The fixed name of the temporary file of earlier versions, and the lock: the run goes on.
    for (const std::string name :
         {"Users/dupont/temporaire1_de_dupont.tmp", "Users/dupont/verrou_analyse.lock"}) {
        SCOPED_TRACE(name);
        dialogs.messages.clear();
        plantLink(name, "dehors/victime.txt");
        run();
        EXPECT_TRUE(dialogs.messages.empty());
        expectOutsideUntouched();
    }
    EXPECT_EQ(panel.posted, 2);

    // analyses.txt: the entry is refused, and the message names the file.
    dialogs.messages.clear();
    plantLink("Users/analyses.txt", "dehors/victime.txt");
    run();
    expectOutsideUntouched();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              std::string("Problème rencontré lors de l'écriture\r\ndu fichier historique des "
                          "analyses\r\nCause : "_cp) +
                  users +
                  std::string("\\analyses.txt est un lien ou n'est pas un fichier "
                              "ordinaire ; il n'a pas été modifié."_cp));
}

TEST_F(HostileUsersFolder, AFolderTheRunWouldWriteIntoThatIsALinkIsRefused) {
    SKIP_WITHOUT_POSIX_LINKS();
    struct Case {
        std::string link;    // planted in place of a folder, leading to dehors/dossier
        std::string chosen;  // the grouped file chosen in the dialog
        std::string named;   // the folder the message names
    };
    const std::vector<Case> cases = {
        {"Users/dupont/at", userFolder + "\\at\\bilan.csv", userFolder + "\\at"},
        {"sortie", dir.path() + "/sortie/bilan.csv", dir.path() + "/sortie"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        dialogs.messages.clear();
        plantLink(c.link, "dehors/dossier");
        dialogs.saveAnswers = {c.chosen};
        runAnalysisCommand(program, selection, panel, false);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text,
                  "Le dossier " + c.named +
                      std::string(" est un lien vers un autre emplacement : l'analyse n'y écrit "
                                  "aucun fichier."_cp));
        EXPECT_EQ(dialogs.messages[0].icon, Icon::Error);
        expectOutsideUntouched();
        std::filesystem::remove(host(c.link));
    }
    // The user's own folder as a link: nothing is created through it either.
    std::filesystem::rename(host("Users/dupont"), host("dehors/dossier/dupont"));
    plantLink("Users/dupont", "dehors/dossier/dupont");
    dialogs.messages.clear();
    run();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Le dossier " + userFolder +
                  std::string(" est un lien vers un autre emplacement : l'analyse n'y écrit "
                              "aucun fichier."_cp));
    EXPECT_EQ(dir.names("dehors/dossier/dupont"),
              (std::vector<std::string>{"at", "dupont.csv", "dupont_Histo.csv"}));
    EXPECT_TRUE(dir.names("dehors/dossier/dupont/at").empty());
    EXPECT_EQ(panel.posted, 0);
}

TEST_F(HostileUsersFolder, PipesAndDevicesAsInputsAreUnreadableAndNeverWait) {
    SKIP_WITHOUT_POSIX_LINKS();
    // The history as a pipe: the message of an unreadable history, and the run goes on.
    std::filesystem::remove(host("Users/dupont/dupont_Histo.csv"));
    ASSERT_EQ(plantPipe(host("Users/dupont/dupont_Histo.csv")), 0);
    run();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              std::string("Création de l'historique : "_cp) + userFolder + "\\dupont_Histo.csv");
    EXPECT_EQ(panel.posted, 1);

    // The trace as a pipe, then as a device: the message of an unreadable trace.
    for (const std::string target : {"", "/dev/zero"}) {
        SCOPED_TRACE(target);
        dialogs.messages.clear();
        std::filesystem::remove(host("Users/dupont/dupont.csv"));
        if (target.empty())
            ASSERT_EQ(plantPipe(host("Users/dupont/dupont.csv")), 0);
        else
            ASSERT_EQ(plantHostLink(target, host("Users/dupont/dupont.csv")), 0);
        run();
        ASSERT_GE(dialogs.messages.size(), 1u);
        EXPECT_TRUE(dialogs.messages.back().text.starts_with("Le fichier des TRACES"))
            << dialogs.messages.back().text;
    }
    EXPECT_EQ(panel.posted, 1);
}

TEST_F(HostileUsersFolder, SavedCopiesLeadingOutOfTheUserFolderAreMissing) {
    SKIP_WITHOUT_POSIX_LINKS();
    writeTrace(
        {opening("10:00:00"), pageCall("10:00:01", 1, "http://s.fr/p.htm"),
         pageEnd("10:00:02", 1, "http://s.fr/p.htm"), pageCall("10:00:03", 1, "http://s.fr/q.htm"),
         pageEnd("10:00:04", 1, "http://s.fr/q.htm"), pageCall("10:00:05", 1, "http://s.fr/r.htm"),
         pageEnd("10:00:06", 1, "http://s.fr/r.htm"), pageCall("10:00:07", 1, "http://s.fr/s.htm"),
         pageEnd("10:00:08", 1, "http://s.fr/s.htm"),
         pageCall("10:00:09", 1, "http://s.fr/t.htm")});
    auto record = [](int key, const std::string& page, const std::string& second) {
        return "\"" + std::to_string(key) + R"(","S","s.fr","/","","http://s.fr/)" + page +
               R"(.htm","12/03/2002","10:00:)" + second + R"(",")" + page + ".htm\"";
    };
    writeHistory({R"("1","O","Session 1","12/03/2002","10:00:00")", record(2, "p", "01"),
                  record(3, "q", "03"), record(4, "r", "05"), record(5, "s", "07")});
    dir.write("dehors/page.htm", "<title>Dehors</title>");
    writeHtml("s.htm", "<title>Dedans</title>");
    dir.makeFolder("Users/dupont/html");
    plantLink("Users/dupont/html/p.htm", "dehors/page.htm");
    ASSERT_EQ(plantHostLink("/dev/zero", host("Users/dupont/html/q.htm")), 0);
    ASSERT_EQ(plantPipe(host("Users/dupont/html/r.htm")), 0);
    auto titles = [&] {
        run();
        Lines found;
        for (const auto& r : parseTable(dir.read(tableFile())))
            if (r[Code] == "13") found.push_back({r[Url], r[Title]});
        return found;
    };
    EXPECT_EQ(titles(), (Lines{{"http://s.fr/p.htm", "Copie locale absente"},
                               {"http://s.fr/q.htm", "Copie locale absente"},
                               {"http://s.fr/r.htm", "Copie locale absente"},
                               {"http://s.fr/s.htm", "Dedans"}}));

    // The html folder itself a link out of the user's folder: every copy is missing.
    std::filesystem::rename(host("Users/dupont/html"), host("dehors/html"));
    plantLink("Users/dupont/html", "dehors/html");
    EXPECT_EQ(titles(), (Lines{{"http://s.fr/p.htm", "Copie locale absente"},
                               {"http://s.fr/q.htm", "Copie locale absente"},
                               {"http://s.fr/r.htm", "Copie locale absente"},
                               {"http://s.fr/s.htm", "Copie locale absente"}}));
}

// Someone who can write the users folder swaps a folder for a link while the run goes on, after
// every check the run made of it: nothing is written or read through the link.
TEST_F(HostileUsersFolder, AFolderSwappedForALinkDuringTheRunIsNeverFollowed) {
    SKIP_WITHOUT_POSIX_LINKS();
    struct Case {
        std::string folder;   // swapped for a link to dehors/dossier
        std::string trigger;  // ... just before the first operation on a path holding this
    };
    const std::vector<Case> cases = {
        {"Users/dupont/at", "_event.csv"},    // between the folder checks and the outputs
        {"Users/dupont/at", "_synt_020312"},  // between the table and the synthesis
        {"Users/dupont", "dupont.csv"},       // between the lock and the trace
    };
    writeHtml("a.htm", "<title>Dedans</title>");
    dir.write("dehors/dossier/a.htm", "<title>Dehors</title>");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder + " at " + c.trigger);
        const std::string moved = c.folder + "_vrai";
        bool swapped = false;
        fs.beforeEach = [&](std::string_view path) {
            if (swapped || path.find(c.trigger) == std::string_view::npos) return;
            swapped = true;
            std::filesystem::rename(host(c.folder), host(moved));
            ASSERT_EQ(plantHostLink(host("dehors/dossier"), host(c.folder)), 0);
        };
        run();
        fs.beforeEach = nullptr;
        EXPECT_TRUE(swapped);
        EXPECT_EQ(dir.names("dehors/dossier"), (std::vector<std::string>{"a.htm"}));
        EXPECT_EQ(dir.read("dehors/dossier/a.htm"), "<title>Dehors</title>");
        EXPECT_EQ(dir.read("dehors/victime.txt"), "intact");
        for (const std::string& table :
             {tableFile(),
              c.folder == "Users/dupont/at" ? moved + "/dupont_event.csv" : std::string()}) {
            if (table.empty() || !dir.exists(table)) continue;
            EXPECT_EQ(dir.read(table).find("Dehors"), std::string::npos) << "read through it";
        }
        std::filesystem::remove(host(c.folder));
        std::filesystem::rename(host(moved), host(c.folder));
    }
}

TEST_F(HostileUsersFolder, TheTimelineRefusesALinkedFolderAsEveryCommandDoes) {
    SKIP_WITHOUT_POSIX_LINKS();
    plantLink("Users/dupont/at", "dehors/dossier");
    const std::string picture = userFolder + "\\at\\image.svg";
    EXPECT_FALSE(loadSessionTimeline(program, "dupont", "12/03/2002 10:00:00", picture));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Le dossier " + userFolder +
                  std::string("\\at est un lien vers un autre emplacement : l'analyse n'y écrit "
                              "aucun fichier."_cp));
    expectOutsideUntouched();

    // A picture asked for in a linked folder of the operator's choice: refused too.
    std::filesystem::remove(host("Users/dupont/at"));
    plantLink("sortie", "dehors/dossier");
    dialogs.messages.clear();
    EXPECT_FALSE(loadSessionTimeline(program, "dupont", "12/03/2002 10:00:00",
                                     dir.path() + "/sortie/image.svg"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    expectOutsideUntouched();
    // The same picture where the folder is a real one is written, whole.
    std::filesystem::remove(host("sortie"));
    dir.makeFolder("sortie");
    dialogs.messages.clear();
    EXPECT_TRUE(loadSessionTimeline(program, "dupont", "12/03/2002 10:00:00",
                                    dir.path() + "/sortie/image.svg"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dir.read("sortie/image.svg").starts_with("<?xml"));
}

TEST_F(HostileUsersFolder, OneRunPerUserAtATime) {
    dir.write("Users/dupont/at/bilan.csv", "synthèse précédente");
    LocalFileSystem other;  // another run, in another process as far as the lock goes
    LockResult held = other.lock(userFolder + "\\verrou_analyse.lock", std::chrono::seconds(0));
    ASSERT_TRUE(held.lock);
    run();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              std::string("Une analyse de l'utilisateur dupont est déjà en cours.\r\nAttendre "
                          "qu'elle se termine, puis relancer l'analyse."_cp));
    EXPECT_EQ(dialogs.messages[0].icon, Icon::Warning);
    EXPECT_EQ(dialogs.messages[0].title, "Analyse des traces");
    EXPECT_EQ(dir.read("Users/dupont/at/bilan.csv"), "synthèse précédente");
    EXPECT_FALSE(dir.exists("Users/dupont/at/dupont_event.csv"));
    EXPECT_EQ(panel.posted, 0);

    // Another user is analysed meanwhile.
    dir.write("Users/durand/durand.csv",
              crlf({"version 4.3", "durand", opening("10:00:00", "12/03/2002")}));
    selection.user = "durand";
    dialogs.messages.clear();
    dialogs.saveAnswers = {users + "\\durand\\at\\bilan.csv"};
    runAnalysisCommand(program, selection, panel, false);
    EXPECT_EQ(panel.posted, 1);

    // Once the other run has ended, the user is analysed.
    held.lock.reset();
    selection.user = "dupont";
    dialogs.messages.clear();
    run();
    EXPECT_EQ(panel.posted, 2);
    EXPECT_NE(dir.read("Users/dupont/at/bilan.csv"), "synthèse précédente");
}

TEST_F(HostileUsersFolder, TheNextRunRemovesWhatAKilledRunLeft) {
    const std::vector<std::string> leftovers = {
        "Users/dupont/temporaire1_de_dupont.tmp",
        "Users/dupont/temporaire1_de_dupont.4711-9af-1.tmp",
        "Users/dupont/at/dupont_event.csv.4711-9af-2.tmp",
        "Users/dupont/at/bilan.csv.4711-9af-3.tmp",
        "Users/dupont/at/dupont_synt_020312_100000.csv.4711-9af-4.tmp"};
    for (const auto& name : leftovers) dir.write(name, "reste");
    dir.write("Users/dupont/at/notes.tmp", "pas de l'analyse");
    run();
    EXPECT_TRUE(dialogs.messages.empty());
    for (const auto& name : leftovers) EXPECT_FALSE(dir.exists(name)) << name;
    EXPECT_TRUE(dir.exists("Users/dupont/at/notes.tmp"));
    EXPECT_EQ(panel.posted, 1);
}

}  // namespace
}  // namespace tovik::testing
