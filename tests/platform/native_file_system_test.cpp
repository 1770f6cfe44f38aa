#include "io/local_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/faulty_file_system.h"
#include "support/fixtures.h"
#include "text/cp1252.h"

namespace tovik {
namespace {

using testing::TempDir;

TEST(NativeFileSystemTest, LogicalPathsMapToNativeOnes) {
    LocalFileSystem fs;
    EXPECT_EQ(fs.nativePath("/home/ana/Users\\dupont\\at"), "/home/ana/Users/dupont/at");
    EXPECT_EQ(fs.nativePath("/tmp/\xE9l\xE8ve"), "/tmp/élève");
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

}  // namespace
}  // namespace tovik
