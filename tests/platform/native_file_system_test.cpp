#include "io/local_file_system.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <chrono>
#include <set>

#include "io/replacement_batch.h"
#include "io/replacing_file.h"
#include "io/write_failure_cause.h"
#include "support/faulty_file_system.h"
#include "support/fixtures.h"
#include "text/cp1252.h"

namespace tovik {
namespace {

using testing::TempDir;

TEST(NativeFileSystemTest, LogicalPathsMapToNativeOnes) {
    LocalFileSystem fs;
#ifdef _WIN32
    EXPECT_EQ(fs.nativePath("C:\\Users/dupont\\at"), "C:\\Users\\dupont\\at");
    EXPECT_EQ(fs.nativePath("\\\\serveur\\partage/Users"), "\\\\serveur\\partage\\Users");
    EXPECT_EQ(fs.nativePath("C:\\\xE9l\xE8ve"), "C:\\élève");
#else
    EXPECT_EQ(fs.nativePath("/home/ana/Users\\dupont\\at"), "/home/ana/Users/dupont/at");
    EXPECT_EQ(fs.nativePath("/tmp/\xE9l\xE8ve"), "/tmp/élève");
#endif
}

TEST(NativeFileSystemTest, WriteAppendReadRenameRemove) {
    TempDir dir;
    LocalFileSystem fs;
    std::string file = dir.path() + "\\sub\\\xE9t\xE9.txt";
    ASSERT_TRUE(fs.createFolder(dir.path() + "\\sub").ok());
    EXPECT_TRUE(fs.createFolder(dir.path() + "\\sub").ok()) << "an existing folder is success";
    ASSERT_TRUE(fs.writeAll(file, "a\r\n").ok());
    ASSERT_TRUE(fs.writeAll(file, "b\r\n", WriteMode::Append).ok());
    std::string bytes;
    ASSERT_TRUE(fs.readAll(file, bytes).ok());
    EXPECT_EQ(bytes, "a\r\nb\r\n");
    EXPECT_TRUE(dir.exists("sub/été.txt"));

    std::vector<std::string> names;
    ASSERT_TRUE(fs.listFiles(dir.path() + "\\sub", names).ok());
    EXPECT_EQ(names, std::vector<std::string>{"\xE9t\xE9.txt"});

    std::string other = dir.path() + "\\sub\\other.txt";
    ASSERT_TRUE(fs.writeAll(other, "old").ok());
    ASSERT_TRUE(fs.renameFile(file, other).ok()) << "rename replaces the target";
    ASSERT_TRUE(fs.readAll(other, bytes).ok());
    EXPECT_EQ(bytes, "a\r\nb\r\n");
    EXPECT_TRUE(fs.removeFile(other).ok());
    EXPECT_FALSE(fs.fileExists(other));
}

TEST(NativeFileSystemTest, FailureKinds) {
    TempDir dir;
    LocalFileSystem fs;
    std::string bytes;
    EXPECT_EQ(fs.readAll(dir.path() + "\\missing.txt", bytes).error, FsError::FileNotFound);
    EXPECT_EQ(fs.readAll(dir.path() + "\\nofolder\\x.txt", bytes).error, FsError::PathNotFound);
    EXPECT_EQ(fs.readAll(dir.path() + "\\missing.txt", bytes).number, 53);
    EXPECT_FALSE(fs.readAll(dir.path(), bytes).ok()) << "a folder is not a file";
    EXPECT_FALSE(fs.removeFile(dir.path() + "\\missing.txt").ok());
}

TEST(FaultyFileSystemTest, FailsTheNthChangeAndMatchingPaths) {
    TempDir dir;
    testing::FaultyFileSystem fs;
    fs.failAt = 2;
    EXPECT_TRUE(fs.createFolder(dir.path() + "\\a").ok());
    EXPECT_EQ(fs.writeAll(dir.path() + "\\a\\x", "1").error, FsError::AccessDenied);
    fs.failAt = 4;  // open is the 3rd change, the write the 4th: a full disk
    EXPECT_EQ(fs.writeAll(dir.path() + "\\a\\x", "1").error, FsError::DiskFull);
    EXPECT_TRUE(fs.writeAll(dir.path() + "\\a\\x", "1").ok());
    fs.failPathContaining = "locked";
    std::string bytes;
    EXPECT_FALSE(fs.readAll(dir.path() + "\\locked.txt", bytes).ok());
    EXPECT_FALSE(fs.createFolder(dir.path() + "\\locked").ok());
}

// --- hostile folders: links, special files, hard links -------------------------------------

// A folder holding a file outside the folder under test ("dehors/victime.txt") and the folder
// under test ("dossier"), where links and special files are planted.
class HostileFolder : public ::testing::Test {
protected:
    HostileFolder() {
        dir.write("dehors/victime.txt", "intact");
        dir.makeFolder("dossier");
    }
    void SetUp() override {
#ifdef _WIN32
        GTEST_SKIP() << "links, named pipes and devices are planted with POSIX calls; the same "
                        "hardening on Windows is checked by WindowsFolder";
#endif
    }
    std::string host(const std::string& relative) const {
        return dir.path() + "/" + relative;
    }
    std::string logical(const std::string& name) const {
        return dir.path() + "\\dossier\\" + name;
    }
#ifndef _WIN32
    void plantLink(const std::string& name, const std::string& target) const {
        ASSERT_EQ(::symlink(target.c_str(), host("dossier/" + name).c_str()), 0);
    }
    void plantPipe(const std::string& name) const {
        ASSERT_EQ(::mkfifo(host("dossier/" + name).c_str(), 0666), 0);
    }
    void plantHardLink(const std::string& name, const std::string& target) const {
        ASSERT_EQ(::link(host(target).c_str(), host("dossier/" + name).c_str()), 0);
    }
#else
    void plantLink(const std::string&, const std::string&) const {}
    void plantPipe(const std::string&) const {}
    void plantHardLink(const std::string&, const std::string&) const {}
#endif

    TempDir dir;
    LocalFileSystem fs;
};

TEST_F(HostileFolder, WritesNeverFollowALinkNorEnterASpecialFile) {
    plantLink("lien.csv", host("dehors/victime.txt"));
    plantLink("lien_mort.csv", host("dehors/absent.txt"));
    plantLink("lien_dossier", host("dehors"));
    plantLink("zero", "/dev/null");
    plantPipe("tube");
    plantHardLink("dur.csv", "dehors/victime.txt");
    for (const char* name :
         {"lien.csv", "lien_mort.csv", "lien_dossier", "zero", "tube", "dur.csv"}) {
        for (WriteMode mode : {WriteMode::Truncate, WriteMode::Append, WriteMode::CreateNew}) {
            SCOPED_TRACE(std::string(name) + " mode " + std::to_string(static_cast<int>(mode)));
            FsStatus status = fs.writeAll(logical(name), "ecrase", mode);
            EXPECT_FALSE(status.ok());
            if (mode != WriteMode::CreateNew) {
                EXPECT_EQ(status.cause, FsCause::NotRegularFile);
            }
        }
    }
    EXPECT_EQ(dir.read("dehors/victime.txt"), "intact");
    EXPECT_FALSE(dir.exists("dehors/absent.txt"));
    EXPECT_TRUE(fs.writeAll(logical("neuf.csv"), "a", WriteMode::CreateNew).ok());
    EXPECT_FALSE(fs.writeAll(logical("neuf.csv"), "b", WriteMode::CreateNew).ok());
    EXPECT_TRUE(fs.writeAll(logical("neuf.csv"), "c", WriteMode::Truncate).ok());
    EXPECT_EQ(dir.read("dossier/neuf.csv"), "c");
}

TEST_F(HostileFolder, ReadsTakeRegularFilesOnlyAndNeverWait) {
    plantPipe("tube.csv");
    plantLink("zero.csv", "/dev/zero");
    plantLink("lien.csv", host("dehors/victime.txt"));
    dir.makeFolder("dossier/dossier.csv");
    std::string bytes;
    for (const char* name : {"tube.csv", "zero.csv", "dossier.csv"}) {
        FsStatus status = fs.readAll(logical(name), bytes);
        EXPECT_EQ(status.error, FsError::AccessDenied) << name;
        EXPECT_EQ(status.cause, std::string_view(name) == "dossier.csv" ? FsCause::Folder
                                                                        : FsCause::NotRegularFile)
            << name;
    }
    // A read may follow a link (tovik.ini may be one); whether it stays inside is asked apart.
    EXPECT_TRUE(fs.readAll(logical("lien.csv"), bytes).ok());
    EXPECT_TRUE(fs.isLink(logical("lien.csv")));
    EXPECT_FALSE(fs.isLink(logical("tube.csv")));
    EXPECT_FALSE(fs.isLink(logical("absent.csv")));
}

TEST_F(HostileFolder, WhereAPathLeadsOnceItsLinksAreResolved) {
    dir.write("dossier/html/page.htm", "x");
    plantLink("html/dehors.htm", host("dehors/victime.txt"));
    plantLink("html/dedans.htm", host("dossier/html/page.htm"));
    plantLink("sortie", host("dehors"));
    const std::string folder = dir.path() + "\\dossier";
    EXPECT_TRUE(fs.isInside(logical("html\\page.htm"), folder));
    EXPECT_TRUE(fs.isInside(logical("html\\dedans.htm"), folder));
    EXPECT_FALSE(fs.isInside(logical("html\\dehors.htm"), folder));
    EXPECT_FALSE(fs.isInside(logical("sortie\\victime.txt"), folder));
    EXPECT_FALSE(fs.isInside(logical("html\\absent.htm"), folder));
    EXPECT_FALSE(fs.isInside(dir.path() + "\\dossierbis", folder)) << "a prefix is no folder";
}

TEST(NativeFileSystemTest, UniqueTokensDifferWithinAndAcrossFileSystems) {
    LocalFileSystem a, b;
    std::set<std::string> tokens;
    for (int i = 0; i < 50; ++i) {
        tokens.insert(a.uniqueToken());
        tokens.insert(b.uniqueToken());
    }
    EXPECT_EQ(tokens.size(), 100u);
    for (const auto& token : tokens)
        EXPECT_EQ(token.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz-"),
                  std::string::npos)
            << token;
}

TEST(NativeFileSystemTest, LockIsExclusiveAndGoesWithItsHolder) {
    TempDir dir;
    LocalFileSystem fs;
    const std::string path = dir.path() + "\\verrou.lock";
    LockResult first = fs.lock(path, std::chrono::milliseconds(0));
    ASSERT_TRUE(first.lock);
    auto start = std::chrono::steady_clock::now();
    LockResult second = fs.lock(path, std::chrono::milliseconds(200));
    EXPECT_FALSE(second.lock);
    EXPECT_TRUE(second.busy);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    first.lock.reset();
    EXPECT_TRUE(fs.lock(path, std::chrono::milliseconds(0)).lock);
}

TEST(NativeFileSystemTest, LockGoesWithAKilledHolderAndNeverFollowsALink) {
#ifdef _WIN32
    GTEST_SKIP() << "the holder is a forked process and the link a POSIX one";
#else
    TempDir dir;
    LocalFileSystem fs;
    const std::string path = dir.path() + "\\verrou.lock";
    // A holder killed outright leaves nothing stuck.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        LocalFileSystem own;
        LockResult held = own.lock(path, std::chrono::milliseconds(0));
        char c = held.lock ? 'y' : 'n';
        static_cast<void>(::write(ready[1], &c, 1));
        for (;;) ::pause();
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    EXPECT_TRUE(fs.lock(path, std::chrono::milliseconds(100)).busy);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(fs.lock(path, std::chrono::milliseconds(0)).lock);
    ::close(ready[0]);
    ::close(ready[1]);

    // A link planted under the lock's name is not followed.
    ::symlink((dir.path() + "/ailleurs").c_str(), (dir.path() + "/lien.lock").c_str());
    LockResult linked = fs.lock(dir.path() + "\\lien.lock", std::chrono::milliseconds(0));
    EXPECT_FALSE(linked.lock);
    EXPECT_FALSE(linked.busy);
    EXPECT_FALSE(dir.exists("ailleurs"));
#endif
}

// --- outputs replaced in one rename -------------------------------------------------------

TEST(ReplacingFileTest, TargetIsThePreviousFileOrTheNewWholeOne) {
    TempDir dir;
    LocalFileSystem fs;
    const std::string target = dir.path() + "\\table.csv";
    dir.write("table.csv", "ancienne");
    // What killed runs left: removed when the target is written again; others stay.
    dir.write("table.csv.123-abc-1.tmp", "reste");
    dir.write("table.csv.tmp", "autre");
    dir.write("autre.csv.123-abc-1.tmp", "autre");
    {
        ReplacingFile file(fs, target);
        auto [out, status] = file.create();
        ASSERT_TRUE(out);
        ASSERT_TRUE(out->write("nouvelle") && out->close());
        EXPECT_EQ(dir.read("table.csv"), "ancienne") << "untouched until complete";
    }  // abandoned
    EXPECT_EQ(dir.read("table.csv"), "ancienne");
    EXPECT_EQ(dir.names(""),
              (std::vector<std::string>{"autre.csv.123-abc-1.tmp", "table.csv", "table.csv.tmp"}));
    {
        ReplacingFile file(fs, target);
        auto [out, status] = file.create();
        ASSERT_TRUE(out);
        ASSERT_TRUE(out->write("nouvelle") && out->close());
        ASSERT_TRUE(file.commit().ok());
    }
    EXPECT_EQ(dir.read("table.csv"), "nouvelle");
    EXPECT_EQ(dir.names("").size(), 3u);
}

// The files of a batch share one listing of their folder: each still removes what killed runs
// left for it alone, and a target written twice in the batch leaves no temporary file behind.
TEST(ReplacingFileTest, FilesOfABatchRemoveTheirOwnLeftoversOnly) {
    TempDir dir;
    LocalFileSystem fs;
    dir.write("a.csv.1-x.tmp", "reste");
    dir.write("b.csv.2-y.tmp", "reste");
    dir.write("b.csv.3-z.tmp", "reste");
    dir.write("c.csv.4-w.tmp", "autre");
    dir.write("a.csv.tmp", "autre");
    {
        ReplacementBatch batch(fs);
        for (const char* name : {"a.csv", "b.csv", "a.csv"}) {
            auto file = batch.replacing(dir.path() + "\\" + name);
            auto [out, status] = file->create();
            ASSERT_TRUE(out);
            ASSERT_TRUE(out->write(name) && out->close());
            batch.add(std::move(file), [](FsStatus) { FAIL() << "not replaced"; });
        }
        batch.commit();
    }
    EXPECT_EQ(dir.names(""),
              (std::vector<std::string>{"a.csv", "a.csv.tmp", "b.csv", "c.csv.4-w.tmp"}));
}

// Linux and Windows name the same cause, whatever their own error: a folder stands there.
TEST(ReplacingFileTest, AFolderWhereTheFileGoesIsNamedAsTheCause) {
    TempDir dir;
    LocalFileSystem fs;
    dir.makeFolder("synt.csv");
    dir.write("synt.csv/dedans.txt", "intact");
    const std::string target = dir.path() + "\\synt.csv";
    {
        ReplacingFile file(fs, target);
        auto [out, status] = file.create();
        ASSERT_TRUE(out);
        ASSERT_TRUE(out->write("nouvelle") && out->close());
        status = file.commit();
        EXPECT_EQ(status.error, FsError::AccessDenied);
        EXPECT_EQ(status.cause, FsCause::Folder);
        EXPECT_EQ(writeFailureCause(status, "synt.csv"),
                  std::string("\r\nCause : synt.csv est un dossier, pas un fichier ; il n'a pas "
                              "été modifié."_cp));
    }
    for (WriteMode mode : {WriteMode::Truncate, WriteMode::Append})
        EXPECT_EQ(fs.writeAll(target, "x", mode).cause, FsCause::Folder);
    EXPECT_EQ(dir.read("synt.csv/dedans.txt"), "intact");
    EXPECT_EQ(dir.names(""), std::vector<std::string>{"synt.csv"}) << "no temporary file left";
}

TEST(ReplacingFileTest, TemporaryNamesOfATarget) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"t.csv.1-a-2.tmp", true}, {"t.csv.X9.tmp", true},   {"t.csv..tmp", false},
        {"t.csv.tmp", false},      {"t.csv.a b.tmp", false}, {"t.csv.1.tmpx", false},
        {"u.csv.1.tmp", false},    {"t.csv1.tmp", false},    {"t.csv.a.b.tmp", false},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(isTemporaryNameOf(name, "t.csv"), expected) << name;
}

TEST(WriteFailureCauseTest, OneLineWhenTheCauseIsKnown) {
    const std::vector<std::pair<FsStatus, std::string>> cases = {
        {FsStatus::failure(FsError::DiskFull), "\r\nCause : le disque est plein."},
        {FsStatus::failure(FsError::AccessDenied, FsCause::ReadOnly),
         std::string("\r\nCause : le dossier ou le disque est en lecture seule.")},
        {FsStatus::failure(FsError::AccessDenied),
         std::string("\r\nCause : l'accès à ce fichier ou à son dossier est refusé."_cp)},
        {FsStatus::failure(FsError::Other, FsCause::NotRegularFile),
         std::string("\r\nCause : F est un lien ou n'est pas un fichier ordinaire ; il n'a pas "
                     "été modifié."_cp)},
        {FsStatus::failure(FsError::AccessDenied, FsCause::Folder),
         std::string("\r\nCause : F est un dossier, pas un fichier ; il n'a pas été modifié."_cp)},
        {FsStatus::failure(FsError::PathNotFound), ""},
        {FsStatus::failure(FsError::Other), ""},
    };
    for (const auto& [status, line] : cases) EXPECT_EQ(writeFailureCause(status, "F"), line);
}

}  // namespace
}  // namespace tovik
