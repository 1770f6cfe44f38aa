// The Windows file system: what the POSIX calls of HostileFolder plant, made with Windows calls.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "io/local_file_system.h"
#include "platform/wide_text.h"
#include "support/fixtures.h"

namespace tovik {
namespace {

using testing::TempDir;

class WindowsFolder : public ::testing::Test {
protected:
    WindowsFolder() {
        dir.write("dehors/victime.txt", "intact");
        dir.makeFolder("dossier");
    }
    std::string logical(const std::string& name) const { return dir.path() + "\\dossier\\" + name; }
    std::wstring wide(const std::string& relative) const { return widen(dir.hostPath(relative)); }

    TempDir dir;
    LocalFileSystem fs;
};

TEST_F(WindowsFolder, WritesNeverEnterASecondNameNorAFolder) {
    ASSERT_TRUE(::CreateHardLinkW(wide("dossier/dur.csv").c_str(),
                                  wide("dehors/victime.txt").c_str(), nullptr));
    dir.makeFolder("dossier/dossier.csv");
    for (const char* name : {"dur.csv", "dossier.csv"}) {
        for (WriteMode mode : {WriteMode::Truncate, WriteMode::Append, WriteMode::CreateNew}) {
            SCOPED_TRACE(std::string(name) + " mode " + std::to_string(static_cast<int>(mode)));
            FsStatus status = fs.writeAll(logical(name), "ecrase", mode);
            EXPECT_FALSE(status.ok());
            if (mode != WriteMode::CreateNew) {
                EXPECT_EQ(status.cause, std::string_view(name) == "dossier.csv"
                                            ? FsCause::Folder
                                            : FsCause::NotRegularFile);
            }
        }
    }
    EXPECT_EQ(dir.read("dehors/victime.txt"), "intact");
    std::string bytes;
    FsStatus status = fs.readAll(logical("dossier.csv"), bytes);
    EXPECT_EQ(status.error, FsError::AccessDenied);
    EXPECT_EQ(status.cause, FsCause::Folder);
    EXPECT_TRUE(fs.readAll(logical("dur.csv"), bytes).ok()) << "a read may take a second name";
}

TEST_F(WindowsFolder, WritesNeverFollowASymbolicLink) {
    if (!::CreateSymbolicLinkW(wide("dossier/lien.csv").c_str(), wide("dehors/victime.txt").c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        GTEST_SKIP() << "symbolic links cannot be made here (error " << ::GetLastError()
                     << "): they need a privilege or the developer mode";
    const DWORD attributes = ::GetFileAttributesW(wide("dossier/lien.csv").c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        GTEST_SKIP() << "this system makes links that it does not show as reparse points (Wine "
                        "makes host links): no Windows program can tell them from files";
    EXPECT_TRUE(fs.isLink(logical("lien.csv")));
    for (WriteMode mode : {WriteMode::Truncate, WriteMode::Append, WriteMode::CreateNew})
        EXPECT_FALSE(fs.writeAll(logical("lien.csv"), "ecrase", mode).ok());
    EXPECT_EQ(dir.read("dehors/victime.txt"), "intact");
    EXPECT_FALSE(fs.isInside(logical("lien.csv"), dir.path() + "\\dossier"));
}

// Names that are devices in a plain Windows path are files of the folder in the \\?\ form the file
// system uses; paths past the old limit of 260 characters work too.
TEST_F(WindowsFolder, DeviceNamesAndLongPathsAreFilesOfTheFolder) {
    std::string deep = dir.path() + "\\dossier";
    for (int level = 0; level < 6; ++level) {
        deep += "\\" + std::string(50, static_cast<char>('a' + level));
        ASSERT_TRUE(fs.createFolder(deep).ok()) << deep.size();
    }
    for (const std::string& folder : {dir.path() + "\\dossier", deep}) {
        for (const char* name : {"nul", "aux.csv", "con", "\xE9l\xE8ve.csv"}) {
            const std::string path = folder + "\\" + name;
            SCOPED_TRACE(path);
            ASSERT_TRUE(fs.writeAll(path, "x\r\n").ok());
            std::string bytes;
            ASSERT_TRUE(fs.readAll(path, bytes).ok());
            EXPECT_EQ(bytes, "x\r\n");
            EXPECT_TRUE(fs.fileExists(path));
        }
        std::vector<std::string> names;
        ASSERT_TRUE(fs.listFiles(folder, names).ok());
        EXPECT_EQ(names.size(), 4u);
    }
    for (const char* name : {"nul", "aux.csv", "con"})
        EXPECT_TRUE(fs.isInside(logical(name), dir.path() + "\\dossier")) << name;
}

}  // namespace
}  // namespace tovik
