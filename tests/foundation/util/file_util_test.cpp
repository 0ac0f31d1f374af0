/*
 * Checks the file, folder and document helpers against real files in a private temporary folder
 * and against programs that do not exist. The fixture builds a small tree before each test that
 * uses it, so paths are composed from its root and expected results can be written out in full.
 * Several helpers read environment variables or the current folder, which belong to the whole
 * process, so a test that changes them puts them back before it ends. The document helpers report
 * failure through a returned result, and the tests compare its text, caption and sign.
 */
#include "foundation/util/file_util.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "foundation/util/program_folders.h"
#include "foundation/util/rich_text.h"
#include "foundation/util/shell_documents.h"
#include "platform/os/folders.h"
#include "platform/ui/message_service.h"

namespace {

namespace fs = std::filesystem;

// Both slash kinds end a folder name, so the dot in "C:\\dir.old\\file" belongs to the folder and
// gives no extension. A name's leading dot does not start an extension either, a trailing dot
// gives an empty one, and of several dots the last counts: "archive.tar.GZ" gives "gz", in lower
// case.
TEST(GetFileExtension, Cases) {
    const std::pair<const char*, const char*> cases[] = {
        {"/a/Plan.QXX", "qxx"},    {"C:\\a\\Plan.QXX", "qxx"}, {".profile", ""},
        {"/a/name.", ""},          {"/home/u/.profile", ""},   {"/dir.old/file", ""},
        {"C:\\dir.old\\file", ""}, {"archive.tar.GZ", "gz"},   {"", ""},
    };
    for (const auto& [path, ext] : cases) EXPECT_EQ(util::GetFileExtension(path), ext) << path;
}

TEST(SortStringList, CaseFlagDecidesOrderOfLetters) {
    std::vector<std::string> list{"C", "b", "a", "B"};
    util::SortStringList(list, false);
    EXPECT_EQ(list[0], "a");
    // With case ignored, "b" and "B" compare equal, so either order between them is accepted.
    EXPECT_TRUE((list[1] == "b" && list[2] == "B") || (list[1] == "B" && list[2] == "b"));
    EXPECT_EQ(list[3], "C");
    util::SortStringList(list, true);
    // With case respected the order is by character code: 'B' (66), 'C' (67), 'a' (97), 'b' (98).
    EXPECT_EQ(list, (std::vector<std::string>{"B", "C", "a", "b"}));
    std::vector<std::string> one{"x"};
    util::SortStringList(one, true);
    EXPECT_EQ(one, std::vector<std::string>{"x"});
}

class FolderFixture : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on an invalid
    // folder. The tree holds three files and one subfolder under "pi"; the listing test counts on
    // exactly these four entries.
    void SetUp() override {
        ASSERT_TRUE(temp_.valid());
        root_ = temp_.path();
        fs::create_directories(root_ / "Prog" / "bin");
        fs::create_directories(root_ / "pi" / "sub");
        // The unnamed stream is destroyed at the end of the statement, which closes the file and
        // puts its content on disk before a test reads it.
        std::ofstream(root_ / "pi" / "a.pi") << "x";
        std::ofstream(root_ / "pi" / "b.pi") << "x";
        std::ofstream(root_ / "pi" / "c.txt") << "x";
    }
    os::PrivateTempFolder temp_{"kelf-util-files"};
    fs::path root_;
};

TEST_F(FolderFixture, ListFilesGivesFullPathsAndHonoursTheMask) {
    util::CFileUtil files;
    const std::string folder = (root_ / "pi").string() + "/";
    std::vector<std::string> pis = files.ListFiles(folder + "*.pi");
    // Sorted first, because the comparison below needs a fixed order and a directory listing need
    // not have one.
    util::SortStringList(pis, true);
    EXPECT_EQ(pis, (std::vector<std::string>{folder + "a.pi", folder + "b.pi"}));

    // The directory attribute narrows the result to folders, so the three files matching "*" drop
    // out.
    EXPECT_EQ(files.ListFiles(folder + "*", util::kFileAttributeDirectory),
              std::vector<std::string>{folder + "sub"});
    // A mask of 0 filters nothing: a.pi, b.pi, c.txt and sub make 4, so "." and ".." are not among
    // the results.
    EXPECT_EQ(files.ListFiles(folder + "*", 0).size(), 4u);
    EXPECT_TRUE(files.ListFiles((root_ / "missing").string() + "/*.pi").empty());
}

TEST_F(FolderFixture, FileStatusHelpers) {
    const std::string a = (root_ / "pi" / "a.pi").string();
    EXPECT_TRUE(util::CFileUtil::FileExists(a));
    EXPECT_TRUE(util::FileCanBeOpened(a));
    std::time_t t = 0;
    EXPECT_TRUE(util::CFileUtil::GetModifiedTime(a, t));
    EXPECT_GT(t, 0);
    const std::string missing = (root_ / "none").string();
    EXPECT_FALSE(util::CFileUtil::FileExists(missing));
    EXPECT_FALSE(util::FileCanBeOpened(missing));
    // A recognisable value set beforehand shows that a failed query leaves the caller's variable
    // untouched.
    t = 7;
    EXPECT_FALSE(util::CFileUtil::GetModifiedTime(missing, t));
    EXPECT_EQ(t, 7);
    // The folder is cut from the text alone, so a wildcard may stand in the name. The flag decides
    // whether the drive "C:" stays; the closing slash stays either way.
    EXPECT_EQ(util::CFileUtil::GetFolder("C:/pi/*.pi", true), "C:/pi/");
    EXPECT_EQ(util::CFileUtil::GetFolder("C:/pi/*.pi", false), "/pi/");
}

TEST_F(FolderFixture, ProgramFoldersFollowTheProgramDirVariable) {
    const std::string bin = (root_ / "Prog" / "bin").string();
    // Set with a trailing slash on purpose: the program folder comes back without it, and the root
    // is that folder's parent.
    ASSERT_EQ(setenv("KELF_PROGRAM_DIR", (bin + "/").c_str(), 1), 0);
    EXPECT_EQ(util::GetProgramExeDir(), bin);
    EXPECT_EQ(util::GetProgramRootDir(), (root_ / "Prog").string());

    // Common data folder: <common>/vomo when it exists, else the program root.
    ASSERT_EQ(setenv("KELF_COMMON_DATA_DIR", root_.c_str(), 1), 0);
    // The variable is set, but "vomo" does not exist below it yet, so the program root is
    // returned.
    EXPECT_EQ(util::GetCommonDataDir(), (root_ / "Prog").string());
    fs::create_directory(root_ / "vomo");
    // The same call gives another answer once the folder exists, so the earlier result must not be
    // cached.
    EXPECT_EQ(util::GetCommonDataDir(), (root_ / "vomo").string());
    unsetenv("KELF_COMMON_DATA_DIR");
    unsetenv("KELF_PROGRAM_DIR");
}

TEST_F(FolderFixture, CurrentDirGuardRestoresTheFolder) {
    const std::string before = util::GetCurrentDir();
    {
        // The guard has to exist before the folder changes, since it restores the one it found.
        // Its destructor runs at the closing brace, ahead of the last check.
        util::CCurrentDirGuard guard;
        fs::current_path(root_ / "pi");
        EXPECT_EQ(util::GetCurrentDir(), (root_ / "pi").string());
    }
    EXPECT_EQ(util::GetCurrentDir(), before);
}

// A program that is not there to open or print a document: the file, the program and what to install
// or set, in German; never the system's own words.
TEST(Documents, AMissingProgramIsNamedWithWhatToInstall) {
    ASSERT_EQ(setenv("KELF_OPEN_PROGRAM", "/no/such/opener", 1), 0);
    ASSERT_EQ(setenv("KELF_PRINT_PROGRAM", "/no/such/printer", 1), 0);
    const util::StartResult oeffnen = util::ShellOpenDocument("open", "/tmp/hilfe.pdf");
    const util::StartResult drucken = util::ShellOpenDocument("print", "/tmp/bericht.rtf");
    // The document is a file that exists, so that the missing viewer is the reason reported. A
    // missing document gives a different text, as the next test shows.
    const util::StartResult ansehen = util::OpenInViewerWith("/no/such/viewer", "/bin/sh");
    // Cleared before the first check, because a failing ASSERT leaves the function at once and
    // later tests would inherit the variables.
    unsetenv("KELF_OPEN_PROGRAM");
    unsetenv("KELF_PRINT_PROGRAM");
    const struct {
        const util::StartResult& r;
        const char* datei;
        const char* programm;
        const char* abhilfe;
    } faelle[] = {{oeffnen, "/tmp/hilfe.pdf", "/no/such/opener", "KELF_OPEN_PROGRAM"},
                  {drucken, "/tmp/bericht.rtf", "/no/such/printer", "CUPS"},
                  {ansehen, "/bin/sh", "/no/such/viewer", "Einstellungen"}};
    for (const auto& f : faelle) {
        ASSERT_FALSE(f.r) << f.datei;
        const std::string& text = f.r.failure.text;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(text.rfind(std::string("Die Datei \"") + f.datei + "\" kann nicht ", 0), 0u) << text;
        EXPECT_NE(text.find(std::string("\"") + f.programm + "\""), std::string::npos) << text;
        EXPECT_NE(text.find(f.abhilfe), std::string::npos) << text;
        // "No such" begins the system's English message for a missing file.
        EXPECT_EQ(text.find("No such"), std::string::npos) << text;
        EXPECT_EQ(f.r.failure.caption, "");
    }
}

// Returned for the caller to show, without caption or sign; nothing is shown here.
TEST(Documents, MissingFilesAreReportedWithTheirTexts) {
    ui::ScopedScriptedMessages messages;
    // Here the viewer exists and the document does not, the reverse of the test above.
    const util::StartResult viewer = util::OpenInViewerWith("/bin/true", "/no/such/file.rtf");
    const util::StartResult print = util::PrintFile("/no/such/file.rtf");
    EXPECT_FALSE(viewer);
    EXPECT_FALSE(print);
    EXPECT_EQ(viewer.failure.text, "Fehler beim Öffnen der Datei /no/such/file.rtf");
    EXPECT_EQ(print.failure.text, "Datei '/no/such/file.rtf' nicht gefunden!");
    for (const util::StartResult* r : {&viewer, &print}) {
        EXPECT_EQ(r->failure.caption, "");
        EXPECT_EQ(r->failure.sign, util::MessageSign::None);
    }
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
}

}  // namespace

namespace {

// The box writes into the control it was given, so the control's content shows what each load did.
// The failing load comes first, while the old text is still there to be lost; the good one must
// then replace it whole.
TEST_F(FolderFixture, RichTextLoadsTheFileOrKeepsItsText) {
    ui::RichEditCtrl control;
    util::CRichText box(control);
    const std::string rtf = "{\\rtf1\\ansi Bericht\\par}";
    std::ofstream(root_ / "b.rtf") << rtf;
    control.StreamInRtf("{\\rtf1 alt}");
    EXPECT_FALSE(box.LoadRtfFile((root_ / "missing.rtf").string()));
    EXPECT_EQ(control.GetRtf(), "{\\rtf1 alt}");
    EXPECT_TRUE(box.LoadRtfFile((root_ / "b.rtf").string()));
    EXPECT_EQ(control.GetRtf(), rtf);
}

}  // namespace
