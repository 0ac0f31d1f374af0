/*
 * Exercises the settings object, the startup log and the report setting store against throwaway
 * folders and a fresh registry. Tests built on the fixture seed registry values or environment
 * variables, then construct a CRegSettings, whose constructor reads them, and check its fields.
 * Saving is checked across two objects: the first must be destroyed before the second is built,
 * because the destructor does the writing. The log clock and the report store are hooks set
 * through free functions, so whoever installs one has to clear it again before the next test runs.
 */
#include "common/settings/reg_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "common/settings/report_settings.h"
#include "common/settings/startup_log.h"
#include "platform/registry/registry.h"
#include "platform/rtfx/rtfx.h"
#include "settings_fixture.h"

namespace {

using namespace std::chrono;
using settings::CRegSettings;

// 4 March 2026, 09:05:03.007 UTC.
system_clock::time_point FixedInstant() {
    // Day, month, hour, minute, second and millisecond are all below ten, so the expected stamp
    // also proves the zero padding: 7 ms must come out four digits wide, as 0007.
    return sys_days{year{2026} / March / 4} + hours{9} + minutes{5} + seconds{3} + milliseconds{7};
}

// Copies the whole stream buffer, line ends included. A file that cannot be opened gives an empty
// string, so a missing log shows as a failed text comparison.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Adds a fixed log clock and an in-memory report store to the private folders, so that log stamps
// are predictable and report settings stay inside one test.
class RegSettingsTest : public SettingsWorld {
protected:
    // The base goes first: it sets up the folders and environment variables that the settings
    // depend on.
    void SetUp() override {
        SettingsWorld::SetUp();
        settings::SetStartupLogClock(FixedInstant);
        // The first five characters of a query choose the operation and the rest is the key:
        // "sets/Lister" stores under "Lister", and another prefix such as "gets/" looks the key
        // up. A query must therefore have at least five characters. Keys are compared with regard
        // to case here.
        settings::SetReportSettingStore([this](std::string_view query, std::string& value) {
            const std::string key(query.substr(5));
            if (query.substr(0, 5) == "sets/") {
                report_[key] = value;
                return true;
            }
            const auto it = report_.find(key);
            // The value is left untouched for an unknown key, so the caller's default survives.
            if (it == report_.end()) return false;
            value = it->second;
            return true;
        });
    }
    // The store's lambda holds a pointer to this fixture, so it must be removed before the fixture
    // is destroyed.
    void TearDown() override {
        settings::SetStartupLogClock({});
        settings::SetReportSettingStore({});
        SettingsWorld::TearDown();
    }
    // GoogleTest builds a new fixture object for each test, so the map starts empty every time.
    std::map<std::string, std::string> report_;
};

TEST_F(RegSettingsTest, FreshProfileGivesDefaultsCreatesKeysAndLogsMarkers) {
    // The default project folder is taken from HOME, which is why it is pointed into the private
    // world before the settings are constructed.
    Set("HOME", Path("home"));
    const CRegSettings s;
    EXPECT_TRUE(registry::KeyExists(settings::kPavexKey));
    EXPECT_TRUE(registry::KeyExists(settings::kSuiteKey));
    // The fallback "?" tells a stored "0" from a value that was never written: the first start
    // must really have stored it.
    EXPECT_EQ(registry::GetText(settings::kSuiteKey, "bLeftSplitterVertical", "?"), "0");

    EXPECT_EQ(s.projectDir, Path("home"));
    EXPECT_EQ(s.userName, "unbekannt");
    EXPECT_EQ(s.userMaterialFile, "user.material.dat");
    EXPECT_EQ(s.GetDefaultNorm(), "DIN");
    EXPECT_EQ(s.lastProject, "");
    EXPECT_TRUE(s.projectLRU.empty());
    EXPECT_EQ(s.mainSplitterPos, 200);
    EXPECT_EQ(s.leftSplitterPos, 540);
    EXPECT_EQ(s.leftTopSplitterPos, 210);
    EXPECT_EQ(s.dispFlags, 127);
    EXPECT_EQ(s.posListCol, 31);
    EXPECT_EQ(s.animFlag, 0);
    EXPECT_EQ(s.createPosWithVText, 0);
    EXPECT_TRUE(s.showInfoScreen);
    // Although the first start has written to the registry, the object does not count as changed,
    // so its destructor has nothing to save.
    EXPECT_FALSE(s.changed);
    EXPECT_DOUBLE_EQ(s.progVersion, 2.42);
    // No viewer is stored, so the lister falls back to one in the program folder.
    EXPECT_EQ(s.GetLister(), Path("bin/plumo"));
    // No <common>/vomo folder: the template lies in the program root.
    EXPECT_EQ(s.GetVorlage(), root_.string() + "/Standard Vorlage.rtf");
    EXPECT_FALSE(s.customer[0].empty());
    EXPECT_EQ(s.developerUser, settings::kDefaultDeveloperUser);

    const std::string stamp = "[04.03.2026 / 09:05:03:0007] ";
    // The log lies in the user's state folder, never in the program's.
    EXPECT_FALSE(std::filesystem::exists(Path("startup.log")));
    // Comparing the whole file checks the order of the five constructor markers and that nothing
    // else was logged. The marker texts are matched literally, so changing one in the constructor
    // means changing it here.
    EXPECT_EQ(ReadAll(Path("config/state/log/startup.log")),
              stamp + "CRegSettings():29\n" + stamp + "CRegSettings():50\n" + stamp + "CRegSettings():66\n" +
                  stamp + "CRegSettings():86\n" + stamp + "CRegSettings():121\n");
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
}

// A start that changes nothing leaves the settings file alone (every write replaces the file):
// the settings are written once per run at most, on the first start only.
TEST_F(RegSettingsTest, SecondStartDoesNotRewriteTheSettings) {
    { CRegSettings first; }
    const std::string file = registry::HiveFile(registry::Hive::CurrentUser).string();
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    {
        CRegSettings second;
        EXPECT_FALSE(second.changed);
    }
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // A replaced file would normally show another inode; the modification time also catches a
    // rewrite in place.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

TEST_F(RegSettingsTest, SaveWritesBackWhatTheNextStartReads) {
    {
        CRegSettings s;
        // The new values differ from the defaults of a fresh profile, for example 250 against 200
        // for the main splitter and 5 against 127 for dispFlags. A value that was not stored would
        // come back as its default and fail.
        s.projectDir = "/projekte/2026";
        s.lastProject = "/projekte/2026/haus.qxx";
        s.userName = "Anna";
        s.defaultNorm = "EC2";
        s.createPosWithVText = 1;
        s.projectLRU = {"/p/a", "/p/b"};
        s.mainWinRectX2 = 1024;
        s.mainSplitterPos = 250;
        s.leftTopSplitterPos = 300;
        s.dispFlags = 5;
        s.posListCol = 3;
        s.showInfoScreen = false;
        s.lister = "/usr/bin/viewer";
        s.customer[4] = "kontakt@example.org";
        // This field is read by the settings but not written back, so the next start is expected
        // to give the default name again.
        s.userMaterialFile = "not-written.dat";
        s.changed = true;  // the destructor saves
    }
    const CRegSettings again;
    EXPECT_EQ(again.projectDir, "/projekte/2026");
    EXPECT_EQ(again.lastProject, "/projekte/2026/haus.qxx");
    EXPECT_EQ(again.userName, "Anna");
    EXPECT_EQ(again.defaultNorm, "EC2");
    EXPECT_EQ(again.createPosWithVText, 1);
    EXPECT_EQ(again.projectLRU, (std::vector<std::string>{"/p/a", "/p/b"}));
    EXPECT_EQ(again.mainWinRectX2, 1024);
    EXPECT_EQ(again.mainSplitterPos, 250);
    EXPECT_EQ(again.leftTopSplitterPos, 300);
    EXPECT_EQ(again.dispFlags, 5);
    EXPECT_EQ(again.posListCol, 3);
    EXPECT_FALSE(again.showInfoScreen);
    // The flag is stored as the text "0", not as a number value.
    EXPECT_EQ(registry::GetText(settings::kSuiteKey, "bShowInfoScreen", "?"), "0");
    EXPECT_EQ(again.GetLister(), "/usr/bin/viewer");
    EXPECT_EQ(again.customer[4], "kontakt@example.org");
    EXPECT_EQ(again.userMaterialFile, "user.material.dat");
}

TEST_F(RegSettingsTest, StoredValuesOfTheWrongKindOrEmptyGiveDefaultsAndPathsBecomeNative) {
    // An empty text counts as no value, so the norm falls back to DIN.
    registry::WriteText(settings::kPavexKey, "defaultNorm", "");
    // A value of another kind than expected is treated like a missing one: no conversion is tried,
    // and even the text "12" for dispFlags gives the default 127.
    registry::WriteNumber(settings::kPavexKey, "Name", 7);                // text expected
    registry::WriteText(settings::kSuiteKey, "dispFlags", "12");          // number expected
    registry::WriteText(settings::kSuiteKey, "projectLRU", "C:\\a.qxx");  // list expected
    registry::WriteText(settings::kPavexKey, "ProjectDir", "C:\\Projekte\\Haus");
    registry::WriteNumber(settings::kSuiteKey, "leftTopSplitterPos", 99);
    registry::WriteNumber(settings::kSuiteKey, "mainSplitterPos", 111);
    registry::WriteText(settings::kSuiteKey, "bShowInfoScreen", "0");
    const CRegSettings s;
    EXPECT_EQ(s.defaultNorm, "DIN");
    EXPECT_EQ(s.userName, "unbekannt");
    EXPECT_EQ(s.dispFlags, 127);
    EXPECT_TRUE(s.projectLRU.empty());
    // Only the separators change; the drive letter stays part of the path.
    EXPECT_EQ(s.projectDir, "C:/Projekte/Haus");
    EXPECT_EQ(s.leftTopSplitterPos, 99);
    EXPECT_EQ(s.mainSplitterPos, 111);  // kept: the layout has a left top splitter
    EXPECT_FALSE(s.showInfoScreen);
    // The suite key already exists here, and the start does not add this value, whereas on a fresh
    // profile it stores "0".
    EXPECT_EQ(registry::GetValueKind(settings::kSuiteKey, "bLeftSplitterVertical"),
              registry::ValueKind::None);
}

TEST_F(RegSettingsTest, HostProgramInfoGivesTheProgramVersion) {
    std::filesystem::create_directories(root_ / "pi");
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the settings read it. Opening the same path again below empties the file first.
    std::ofstream(Path("pi/Quanix.pi")) << "<root progname=\"Quanix\" modulename=\"\" progVersion=\"3.15\"/>";
    EXPECT_DOUBLE_EQ(CRegSettings().progVersion, 3.15);
    std::ofstream(Path("pi/Quanix.pi")) << "<root progname=\"Quanix\" modulename=\"\"/>";
    // An information file without progVersion gives the same version as no file at all. A new
    // object is needed because the version is read on construction.
    EXPECT_DOUBLE_EQ(CRegSettings().progVersion, 2.42);
}

TEST_F(RegSettingsTest, HelpersStoreTextsAndParseLeadingNumbers) {
    const CRegSettings s;
    // The section is appended to the suite key, and numbers are stored as short text: 0.1 stays
    // "0.1", but a third keeps only "0.333333", so a double may lose digits on its way through the
    // registry.
    s.WriteDouble("calc", "tenth", 0.1);
    s.WriteLong("calc", "minusFive", -5);
    s.WriteDouble("calc", "third", 1.0 / 3.0);
    EXPECT_EQ(registry::GetText("software\\Vomo\\Morv2005\\calc", "tenth", ""), "0.1");
    EXPECT_EQ(registry::GetText("software\\Vomo\\Morv2005\\calc", "minusFive", ""), "-5");
    EXPECT_EQ(registry::GetText("software\\Vomo\\Morv2005\\calc", "third", ""), "0.333333");

    struct LongCase {
        const char* stored;
        std::int32_t expected;
    };
    // Leading blanks and a sign are accepted and reading stops at the first character that does
    // not fit: "12abc" gives 12. Without leading digits, or beyond 32 bits as with 99999999999,
    // the default 77 is used.
    const LongCase longs[] = {{"12abc", 12}, {"abc", 77}, {"  -7", -7},
                              {"+3", 3},     {"", 77},    {"99999999999", 77}};
    for (const LongCase& c : longs) {
        registry::WriteText(settings::kSuiteKey, "n", c.stored);
        // Starting from 0 shows that the default is really written to the target and not just left
        // there.
        std::int32_t value = 0;
        s.ReadLong("", "n", &value, 77);
        EXPECT_EQ(value, c.expected) << c.stored;
    }
    struct DoubleCase {
        const char* stored;
        double expected;
    };
    // An exponent belongs to the number, so "2.5e1x" gives 25. The decimal sign is the point:
    // "1,5" stops at the comma and gives 1.0, not the default 1.5.
    const DoubleCase doubles[] = {{"2.5e1x", 25.0}, {" -0.5", -0.5}, {"x1", 1.5}, {"1,5", 1.0}};
    for (const DoubleCase& c : doubles) {
        registry::WriteText(settings::kSuiteKey, "d", c.stored);
        double value = 0;
        s.ReadDouble("", "d", &value, 1.5);
        EXPECT_DOUBLE_EQ(value, c.expected) << c.stored;
    }

    // Written by hand, a number may stand as a number value, as the settings' own numbers do (it was
    // passed over: the default).
    registry::WriteNumber(settings::kSuiteKey, "n", 1);
    std::int32_t number = 77;
    s.ReadLong("", "n", &number, 77);
    EXPECT_EQ(number, 1);
    double real = 0;
    s.ReadDouble("", "n", &real, 1.5);
    EXPECT_DOUBLE_EQ(real, 1.0);

    std::string text = "old";
    s.ReadString("missing", "v", &text, "def");
    EXPECT_EQ(text, "def");
    // The last argument replaces the suite key as the base, so the same section and name under two
    // bases are separate values.
    s.WriteString("sub", "v", "in other base", "software\\Other");
    s.ReadString("sub", "v", &text, "def", "software\\Other");
    EXPECT_EQ(text, "in other base");
    s.ReadString("sub", "v", &text, "def");  // the suite key has no such value
    EXPECT_EQ(text, "def");
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
}

// The text for the user is returned; nothing is shown here.
TEST_F(RegSettingsTest, WriteThatCannotBeStoredNamesTheKeyAndValue) {
    const CRegSettings s;
    // An empty text means success; it also shows that this write works before the folder is
    // blocked.
    EXPECT_EQ(s.WriteLong("sub", "v", 1), "");
    // A configuration "folder" that is a file: nothing can be stored.
    std::ofstream(Path("blocked")) << "x";
    // The object already exists at this point, yet the next write is affected: the folder is not
    // fixed when the settings are constructed.
    Set("KELF_CONFIG_HOME", Path("blocked"));
    EXPECT_EQ(s.WriteLong("sub", "v", 1),
              "Fehler beim Anlegen des Registry-Schlüssels 'v' in 'software\\Vomo\\Morv2005\\sub'");
    // An empty section still gets its separator, hence the trailing backslash in the reported key.
    EXPECT_EQ(s.WriteDouble("", "d", 0.5),
              "Fehler beim Anlegen des Registry-Schlüssels 'd' in 'software\\Vomo\\Morv2005\\'");
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
}

// The references are replaced in place, one per call: a second, different reference stays as it
// is. Without a hive name the current user's value is found, and a later bare occurrence of the
// same path is removed, which leaves two blanks in "X and  again". A missing value becomes empty
// text, while an unclosed or empty reference is left alone.
TEST_F(RegSettingsTest, ResolveRegistryRefs) {
    registry::WriteText("software\\a", "b", "/opt/tools", registry::Hive::LocalMachine);
    registry::WriteText("software\\u", "x", "X", registry::Hive::CurrentUser);
    registry::WriteText("software\\u", "y", "Y", registry::Hive::CurrentUser);
    const std::pair<const char*, const char*> cases[] = {
        {"plain\\text", "plain\\text"},
        {"[$HLM\\software\\a\\b]\\data", "/opt/tools\\data"},
        {"[$HCU\\software\\u\\x]-[$HCU\\software\\u\\y]", "X-[$HCU\\software\\u\\y]"},
        {"[$software\\u\\x] and software\\u\\x again", "X and  again"},
        {"[$HCU\\software\\u\\missing]/p", "/p"},
        {"[$HCU\\software\\u\\x", "[$HCU\\software\\u\\x"},
        {"[$]", "[$]"},
    };
    for (const auto& [in, out] : cases) {
        std::string text = in;
        CRegSettings::ResolveRegistryRefs(text);
        EXPECT_EQ(text, out) << in;
    }
}

// Works without the fixture, so it sets the clock itself and has to clear it at the end.
TEST(StartupLog, LineFormatAndUnwritableLog) {
    settings::SetStartupLogClock(FixedInstant);
    os::PrivateTempFolder temp("kelf-startup-log");
    const std::string path = (temp.path() / "startup.log").string();
    ASSERT_TRUE(settings::WriteStartupLog(path, "first"));
    ASSERT_TRUE(settings::WriteStartupLog(path, "second"));
    EXPECT_EQ(ReadAll(path), "[04.03.2026 / 09:05:03:0007] first\n[04.03.2026 / 09:05:03:0007] second\n");
    EXPECT_EQ(settings::FormatStartupLogStamp(sys_days{year{1999} / December / 31} + hours{23} + minutes{59} +
                                              seconds{59} + milliseconds{999}),
              "[31.12.1999 / 23:59:59:0999]");
    // A missing folder is made; a folder that cannot be made loses the line.
    EXPECT_TRUE(settings::WriteStartupLog((temp.path() / "neu" / "startup.log").string(), "made"));
    std::ofstream(temp.path() / "datei") << "x";
    EXPECT_FALSE(settings::WriteStartupLog((temp.path() / "datei" / "startup.log").string(), "lost"));
    settings::SetStartupLogClock({});
}

// The log never grows without bound: a full log becomes ".1", the older ones move on, the
// oldest is dropped.
TEST(StartupLog, FullLogIsRotated) {
    os::PrivateTempFolder temp("kelf-startup-log");
    const std::string path = (temp.path() / "startup.log").string();
    const std::string line(1000, 'x');
    std::size_t written = 0;
    int rotations = 0;
    // Two rotations more than there are generations force the oldest file to be dropped at least
    // once.
    for (int i = 0; rotations < settings::kStartupLogGenerations + 2; ++i) {
        ASSERT_TRUE(settings::WriteStartupLog(path, line));
        written += line.size();
        // Only the 1000 text bytes of a line are counted, while the file also gets a stamp, a
        // blank and a line end. After three lines the count is 3000 and the file has 3090 bytes,
        // so a file smaller than the count must have been started afresh.
        if (std::filesystem::file_size(path) < written) {
            ++rotations;
            // Counting goes on from the real size of the new file; otherwise every later line
            // would look like another rotation.
            written = std::filesystem::file_size(path);
        }
    }
    for (int g = 1; g <= settings::kStartupLogGenerations; ++g) {
        const std::string older = path + "." + std::to_string(g);
        ASSERT_TRUE(std::filesystem::exists(older)) << older;
        // The allowance of 1100 bytes covers one whole line of 1030 bytes that crosses the limit
        // before the log is rotated.
        EXPECT_LE(std::filesystem::file_size(older), settings::kStartupLogRotateBytes + 1100);
    }
    EXPECT_FALSE(std::filesystem::exists(path + "." + std::to_string(settings::kStartupLogGenerations + 1)));
    EXPECT_LT(std::filesystem::file_size(path), settings::kStartupLogRotateBytes);
}

TEST_F(RegSettingsTest, DeveloperModeFollowsTheConfiguredAccountName) {
    CRegSettings s;
    // Case is not simply ignored: the default account matches as "KELFDEV" and "Kelfdev" but not
    // as "kelfdev". The same object answers all four cases, so the variable is read on each call.
    const std::pair<const char*, bool> cases[] = {
        {"KELFDEV", true}, {"Kelfdev", true}, {"kelfdev", false}, {"", false}};
    for (const auto& [env, expected] : cases) {
        Set("DUDIRIVA", env);
        EXPECT_EQ(s.IsDeveloperUser(), expected) << env;
    }
    // The account name is read on construction, so a new object is needed to see it. It replaces
    // the default name rather than adding to it, which is why KELFDEV is refused below.
    s.WriteString("", "developerUser", "anna");
    const CRegSettings configured;
    Set("DUDIRIVA", "ANNA");
    EXPECT_TRUE(configured.IsDeveloperUser());
    Set("DUDIRIVA", "KELFDEV");
    EXPECT_FALSE(configured.IsDeveloperUser());
    // Unsetting directly is fine here because the earlier Set has already noted the former value,
    // which TearDown restores.
    unsetenv("DUDIRIVA");
    EXPECT_FALSE(configured.IsDeveloperUser());

    const std::string logs = configured.DeveloperLogFolder();
    EXPECT_EQ(logs, Path("config/logs"));
    EXPECT_TRUE(std::filesystem::is_directory(logs));
    // Only the owner may enter the log folder; the mask drops special bits such as set-group-ID,
    // which could come from the parent folder.
    EXPECT_EQ(std::filesystem::status(logs).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

}  // namespace

// Without a store of its own the settings use the RTF writer's: what one sets the other reads.
TEST(ReportSettings, ShareTheRtfWritersStore) {
    std::string viewer = "/opt/plumo";
    ASSERT_TRUE(settings::ReportSetting("sets/Lister", viewer));
    std::string seen = "unchanged";
    // Stored as "Lister" and read as "lister": this store ignores case in its keys, unlike the
    // fixture's map.
    ASSERT_EQ(rtfx::Setting("gets/lister", seen), rtfx::Status::Ok);
    EXPECT_EQ(seen, "/opt/plumo");
    std::string missing = "default";
    EXPECT_FALSE(settings::ReportSetting("gets/NieGesetzt", missing));
    EXPECT_EQ(missing, "default");
}
