// Per-user settings store: case-insensitive keys, value kinds, defaults,
// persistence across processes, and storage failures.
#include "platform/registry/registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/os/folders.h"
#include "platform/os/process.h"

namespace {

namespace fs = std::filesystem;
using registry::Status;

// Points the store at a fresh folder for one test.
class RegistryTest : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running, so no test writes anywhere
    // without its private folder. The old value is copied before setenv replaces it. The subfolder
    // does not exist yet; the first write has to make it.
    void SetUp() override {
        ASSERT_TRUE(tmp.valid());
        if (const char* old = std::getenv("KELF_CONFIG_HOME")) saved = old;
        setenv("KELF_CONFIG_HOME", (tmp.path() / "vomo").c_str(), 1);
    }
    // An empty saved value stands for a variable that was not set, so it is removed again and not
    // set to an empty string.
    void TearDown() override {
        if (saved.empty())
            unsetenv("KELF_CONFIG_HOME");
        else
            setenv("KELF_CONFIG_HOME", saved.c_str(), 1);
    }
    os::PrivateTempFolder tmp{"registry-test"};
    std::string saved;
};

TEST_F(RegistryTest, KeysAndNamesIgnoreLetterCase) {
    ASSERT_EQ(registry::WriteText("software\\Vomo\\Morv2005", "Fangradius", "50"), Status::Ok);
    EXPECT_EQ(registry::GetText("SOFTWARE\\vomo\\morv2005", "fangradius", ""), "50");
    // Leading, trailing and doubled backslashes in a key path make no difference.
    EXPECT_EQ(registry::GetText("\\software\\\\Vomo\\Morv2005\\", "Fangradius", ""), "50");
    // Writing under another spelling replaces the one value and keeps the first spelling of the key.
    ASSERT_EQ(registry::WriteText("Software\\VOMO\\MORV2005", "FANGRADIUS", "75"), Status::Ok);
    EXPECT_EQ(registry::ValueNames("software\\vomo\\morv2005"), (std::vector<std::string>{"Fangradius"}));
    EXPECT_EQ(registry::GetText("software\\Vomo\\Morv2005", "Fangradius", ""), "75");
    // The key level was written as "Vomo" and later as "VOMO": there is still one key, with its
    // first spelling.
    EXPECT_EQ(registry::SubKeyNames("software"), (std::vector<std::string>{"Vomo"}));
    EXPECT_TRUE(registry::KeyExists("SOFTWARE\\VOMO"));
    EXPECT_FALSE(registry::KeyExists("software\\Vomo\\Pavex"));
}

TEST_F(RegistryTest, ValueKindsAndDefaults) {
    const std::string key = "software\\Vomo\\Morv2005\\DlgCoord";
    EXPECT_EQ(registry::GetNumber(key, "x", 17), 17);                           // no file yet
    EXPECT_FALSE(fs::exists(registry::HiveFile(registry::Hive::CurrentUser)));  // reading creates nothing

    ASSERT_EQ(registry::WriteNumber(key, "x", -120), Status::Ok);
    // The line break, tab, quotes and angle brackets would be altered or break the file if they
    // were stored unescaped.
    ASSERT_EQ(registry::WriteText(key, "name", "Zeile 1\nÜbergang <&> \"q\"\t"), Status::Ok);
    // The empty entry in the middle counts and must not be dropped when reading back.
    ASSERT_EQ(registry::WriteTextList(key, "projectLRU", {"C:\\a.qxx", "", "b b"}), Status::Ok);
    ASSERT_EQ(registry::WriteTextList(key, "leer", {}), Status::Ok);

    EXPECT_EQ(registry::GetNumber(key, "x", 0), -120);
    EXPECT_EQ(registry::GetText(key, "name", ""), "Zeile 1\nÜbergang <&> \"q\"\t");
    EXPECT_EQ(registry::GetTextList(key, "projectLRU", {}),
              (std::vector<std::string>{"C:\\a.qxx", "", "b b"}));
    // A stored empty list is a value of its own, so the default {"d"} is not used.
    EXPECT_EQ(registry::GetTextList(key, "leer", {"d"}), std::vector<std::string>{});
    EXPECT_EQ(registry::GetValueKind(key, "x"), registry::ValueKind::Number);
    EXPECT_EQ(registry::GetValueKind(key, "name"), registry::ValueKind::Text);
    EXPECT_EQ(registry::GetValueKind(key, "projectLRU"), registry::ValueKind::TextList);
    EXPECT_EQ(registry::GetValueKind(key, "fehlt"), registry::ValueKind::None);

    // A value of another kind reads as the default and reports WrongKind.
    std::string text = "unverändert";
    // The Read functions report a status and leave the variable as it was unless they succeed; the
    // Get functions turn the same case into the default.
    EXPECT_EQ(registry::ReadText(key, "x", text), Status::WrongKind);
    EXPECT_EQ(text, "unverändert");
    EXPECT_EQ(registry::GetText(key, "x", "dflt"), "dflt");
    std::int32_t n = 5;
    // A missing value and a missing key give the same status.
    EXPECT_EQ(registry::ReadNumber(key, "fehlt", n), Status::NotFound);
    EXPECT_EQ(registry::ReadNumber("gibt\\es\\nicht", "x", n), Status::NotFound);
    EXPECT_EQ(n, 5);

    // A write replaces a value of any kind.
    ASSERT_EQ(registry::WriteText(key, "x", "jetzt Text"), Status::Ok);
    EXPECT_EQ(registry::GetText(key, "x", ""), "jetzt Text");
    EXPECT_EQ(registry::ValueNames(key).front(), "x");  // in its old place

    EXPECT_EQ(registry::DeleteValue(key, "x"), Status::Ok);
    EXPECT_EQ(registry::DeleteValue(key, "x"), Status::Ok);  // missing is Ok
    EXPECT_EQ(registry::GetValueKind(key, "x"), registry::ValueKind::None);
    // Deleting a key takes its subkeys along, here Morv2005 and DlgCoord, but leaves the parent.
    // The other spelling finds it too.
    EXPECT_EQ(registry::DeleteKey("software\\VOMO"), Status::Ok);
    EXPECT_FALSE(registry::KeyExists(key));
    EXPECT_TRUE(registry::KeyExists("software"));
}

TEST_F(RegistryTest, EmptyKeyPathIsTheTop) {
    ASSERT_EQ(registry::WriteNumber("", "bSaveAlways", 1), Status::Ok);
    // A lone backslash names the top just as the empty path does.
    EXPECT_EQ(registry::GetNumber("\\", "bsavealways", 0), 1);
    // All missing levels of the path are made in one call.
    EXPECT_EQ(registry::CreateKey("a\\b\\c"), Status::Ok);
    EXPECT_TRUE(registry::KeyExists("A\\B"));
}

TEST_F(RegistryTest, MachineHiveIsSeparate) {
    ASSERT_EQ(registry::WriteText("software\\a", "b", "machine", registry::Hive::LocalMachine), Status::Ok);
    // The default comes back, so the user's hive does not fall back to the value of the machine's.
    EXPECT_EQ(registry::GetText("software\\a", "b", "-"), "-");
    EXPECT_EQ(registry::GetText("software\\a", "b", "-", registry::Hive::LocalMachine), "machine");
}

TEST_F(RegistryTest, FolderThatCannotBeMadeIsAClearError) {
    // A plain file where the folder should be; works as root too, unlike permissions.
    std::ofstream(tmp.path() / "plainfile") << "x";
    // Replaces the path from SetUp; TearDown still puts back the value saved there.
    setenv("KELF_CONFIG_HOME", (tmp.path() / "plainfile" / "vomo").c_str(), 1);
    EXPECT_EQ(registry::WriteText("a", "b", "c"), Status::StorageError);
    EXPECT_NE(registry::LastError().find("plainfile"), std::string::npos) << registry::LastError();
    // Reading through Get hides the storage error behind the default; only a status or LastError
    // tells of it.
    EXPECT_EQ(registry::GetText("a", "b", "dflt"), "dflt");
}

TEST_F(RegistryTest, DamagedFileIsReportedAndNeverOverwritten) {
    ASSERT_EQ(registry::WriteText("a", "b", "c"), Status::Ok);
    const fs::path hive = registry::HiveFile(registry::Hive::CurrentUser);
    // The temporary stream closes at the end of the statement, so the store meets the shortened
    // file in the next call.
    std::ofstream(hive, std::ios::trunc) << "<registry><key name=\"a\">";  // cut short
    std::string out;
    EXPECT_EQ(registry::ReadText("a", "b", out), Status::StorageError);
    EXPECT_FALSE(registry::LastError().empty());
    // A write must refuse as well: replacing the file would lose whatever could still be recovered
    // from it by hand.
    EXPECT_EQ(registry::WriteText("a", "b", "neu"), Status::StorageError);
    std::ifstream in(hive);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "<registry><key name=\"a\">");
}

// Runs in a second process, started by the test below.
TEST(RegistryChildProcess, ReadsParentValueAndWritesOwn) {
    // In an ordinary run of all tests the variable is not set and there is no parent value to
    // read, so the test is skipped.
    if (!std::getenv("REGISTRY_TEST_CHILD"))
        GTEST_SKIP() << "runs only as the child of SurvivesAnotherProcess";
    // The other spelling shows that ignoring letter case also holds for a value read from the file
    // by a new process.
    EXPECT_EQ(registry::GetNumber("software\\vomo\\morv2005", "FROMPARENT", 0), 4711);
    EXPECT_EQ(registry::WriteText("Software\\Vomo\\Morv2005", "fromChild", "hallo"), Status::Ok);
}

TEST_F(RegistryTest, SurvivesAnotherProcess) {
    ASSERT_EQ(registry::WriteNumber("Software\\Vomo\\Morv2005", "fromParent", 4711), Status::Ok);
    // The child inherits the environment, both this mark and the KELF_CONFIG_HOME from SetUp, and
    // so works on the same store.
    setenv("REGISTRY_TEST_CHILD", "1", 1);
    // The link names the running test program, so the child is the same binary whatever folder it
    // was started from.
    const auto self = fs::read_symlink("/proc/self/exe").string();
    os::RunOptions opt;
    opt.stdoutFile = (tmp.path() / "child.log").string();
    // The filter leaves only the child's test to run; without it the child would start this test
    // again and so a further process.
    const auto run = os::RunProcess({self, "--gtest_filter=RegistryChildProcess.*"}, opt);
    // Comes before the assertion, which would return on failure and leave the mark set for later
    // tests.
    unsetenv("REGISTRY_TEST_CHILD");
    ASSERT_EQ(run.exitCode, 0) << run.message;
    // This process has used the store before the child wrote, so the value shows that changes from
    // outside are noticed.
    EXPECT_EQ(registry::GetText("software\\vomo\\morv2005", "fromchild", ""), "hallo");
    EXPECT_EQ(registry::GetNumber("software\\vomo\\morv2005", "fromparent", 0), 4711);
}

}  // namespace
