// Values exported by positions and taken over by others of the same project.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "common/settings/reg_settings.h"
#include "common/vardef/export_values.h"
#include "common/vardef/position_file.h"
#include "common/vardef/wert_uebernahme.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"

namespace fs = std::filesystem;

namespace {

// Every test in this fixture gets its own temporary folder, which plays the project folder, and
// scripted message boxes, so that a test can check that none was shown.
class Project : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp_.valid()); }
    // The dialog hook is static in CVarDefList and the tests install lambdas that capture their
    // locals by reference. Left in place, it would be called with dead references by a later test.
    void TearDown() override { CVarDefList::SetUnavailableValuesDialog(nullptr); }

    // A source position with one exported value below the folder "Auflager".
    void WriteSource(const std::string& name, double value, const std::string& unit = "kN") {
        // The part of a path before the first backslash names the file: a source written as "P1"
        // becomes P1.qxx and is found through "P1\Auflager\A1".
        const QXDOM_HANDLE doc = QXDOM_CreateDoc((folder() / (name + ".qxx")).string());
        const QXDOM_HANDLE exports = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "exports");
        WriteExportValue(exports, "Auflager\\A1", "A1", "Ay", value, unit);
        // Update reads the source from disk, so the document has to be saved before its handle is
        // closed.
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }
    const fs::path& folder() const { return temp_.path(); }

    os::PrivateTempFolder temp_{"kelf-vardef-test"};
    ui::ScopedScriptedMessages messages_;
};

// The default old value 7.0 differs from the numbers the sources hold, so a check can tell a kept
// number from a freshly read one. All records share the name P1_Ay; the test of unavailable values
// relies on that clash.
ImportData Taken(const std::string& varPath, double oldValue = 7.0) {
    ImportData record;
    record.varPath = varPath;
    record.varName = "P1_Ay";
    record.value = oldValue;
    record.unit = "kN";
    return record;
}

// Counts direct children only; values inside subfolders are not included.
int CountValues(QXDOM_HANDLE parent) {
    int n = 0;
    for (QXDOM_HANDLE c = QXDOM_FindFirstChild(parent, "value"); c != 0; c = QXDOM_FindNextChild(c, "value"))
        ++n;
    return n;
}

}  // namespace

TEST(ExportTree, WritingReusesFoldersAndReplacesValuesWithTheSameDesc) {
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    const QXDOM_HANDLE exports = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "exports");
    // The first and third call name the same folders and the same desc "v", so the third
    // overwrites 1.0 with 3.0. The second shares only folder A and adds C beside B.
    WriteExportValue(exports, "A\\B\\x", "v", "vx", 1.0, "m");
    WriteExportValue(exports, "A\\C\\y", "w", "wy", 2.0, "m");
    WriteExportValue(exports, "A\\B\\x", "v", "vx", 3.0, "m");

    ASSERT_EQ(QXDOM_GetChildCount(exports), 1u);  // one folder A
    const QXDOM_HANDLE a = QXDOM_FindFirstChild(exports, "folder");
    EXPECT_EQ(QXDOM_GetString(a, "desc"), "A");
    ASSERT_EQ(QXDOM_GetChildCount(a), 2u);  // B and C
    const QXDOM_HANDLE b = QXDOM_FindFirstChildWithAttr(a, "desc", "B");
    ASSERT_EQ(CountValues(b), 1);
    EXPECT_DOUBLE_EQ(QXDOM_GetDouble(QXDOM_FindFirstChild(b, "value"), "val"), 3.0);

    // A value and a folder sharing a "desc": the first child of that desc is used.
    WriteExportValue(exports, "", "A", "clash", 9.0, "");
    // With an empty path the value goes directly below "exports", where desc "A" already belongs
    // to the folder. No second child appears; the folder element itself receives the varName.
    EXPECT_EQ(QXDOM_GetChildCount(exports), 1u);
    EXPECT_EQ(QXDOM_GetString(a, "varName"), "clash");
    QXDOM_CloseDoc(doc);
}

TEST(ExportTree, WalkListsValuesBeforeTheirSubfolders) {
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    const QXDOM_HANDLE exports = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "exports");
    // The nested value is written first on purpose: the expected order below can then only come
    // from the walk, not from the order of writing.
    WriteExportValue(exports, "Auflager\\A1", "A1", "Ay", 12.345, "kN");
    WriteExportValue(exports, "top", "L", "l", 6.0, "m");
    std::vector<std::string> lines;
    std::vector<ImportData> records;
    CollectExportValues(exports, "P1", lines, records);
    ASSERT_EQ(lines.size(), 2u);
    // The number is padded to six characters with two decimals, so 6.0 gives "  6.00" and 12.345
    // gives " 12.35". The bracketed unit follows the desc, while the record keeps the varName.
    EXPECT_EQ(lines[0], "P1\\L [m] =   6.00");
    EXPECT_EQ(lines[1], "P1\\Auflager\\A1 [kN] =  12.35");
    EXPECT_EQ(records[1].varPath, "P1\\Auflager\\A1");
    EXPECT_EQ(records[1].varName, "Ay");

    lines.clear();
    // Handle 0 stands for a source without an "exports" element and adds no lines. Only the lines
    // were cleared before; the records of the first walk are still in their vector.
    CollectExportValues(0, "P2", lines, records);
    EXPECT_TRUE(lines.empty());
    QXDOM_CloseDoc(doc);
}

TEST_F(Project, UpdateReportsFoundMissingFileAndMissingValue) {
    WriteSource("P1", 42.5, "kN/m");

    // A successful update replaces both number and unit: 7.00 kN becomes 42.5 kN/m, and the record
    // counts as current.
    ImportData found = Taken("P1\\Auflager\\A1");
    EXPECT_EQ(found.Update(folder()), ImportData::kFound);
    EXPECT_DOUBLE_EQ(found.value, 42.5);
    EXPECT_EQ(found.unit, "kN/m");
    EXPECT_TRUE(found.IsCurrent());

    ImportData gone = Taken("P9\\Auflager\\A1");
    // When the file is missing, the result, the error text and IsCurrent all tell of it, but the
    // value is left alone so that formulas using it still have a number.
    EXPECT_EQ(gone.Update(folder()), ImportData::kFileNotFound);
    EXPECT_EQ(gone.error, "Datei 'P9.qxx' nicht gefunden (alter Wert P1_Ay=7.00 kN).");
    EXPECT_DOUBLE_EQ(gone.value, 7.0);  // the old number stays in use
    EXPECT_FALSE(gone.IsCurrent());

    // File and folder "Auflager" exist here and only the last part of the path does not, which
    // gives a different result code and a message naming that last part.
    ImportData noValue = Taken("P1\\Auflager\\B7");
    EXPECT_EQ(noValue.Update(folder()), ImportData::kValueNotFound);
    EXPECT_EQ(noValue.error, "Datei 'P1.qxx': Variable 'B7' nicht gefunden (alter Wert:7.00 kN).");

    // A record without a path has no source to look up and reports kFound instead of an error.
    ImportData empty;
    EXPECT_EQ(empty.Update(folder()), ImportData::kFound);
    EXPECT_TRUE(
        ui::MessageService::instance().records().empty());  // a missing source is no message box of its own
}

TEST_F(Project, SourcesOutsideTheProjectFolderAreRefused) {
    // A valid source right beside the project folder, reachable only by leaving it.
    const fs::path outside = folder().parent_path() / (folder().filename().string() + "-outside");
    fs::create_directories(outside);
    const QXDOM_HANDLE doc = QXDOM_CreateDoc((outside / "X.qxx").string());
    WriteExportValue(QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "exports"), "", "v", "v", 1.0, "");
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);
    // The link lies inside the project folder by name but leads out of it, so comparing the path
    // text alone would not notice that X.qxx is elsewhere.
    fs::create_symlink(outside, folder() / "link");

    const std::string relativeOut = "../" + outside.filename().string() + "/X";
    // Four ways out of the folder: climbing with "..", an absolute path, a link, and a path with a
    // drive letter, which has to be refused on systems without drives too.
    for (const std::string& varPath :
         {relativeOut, (outside / "X").string(), std::string("link/X"), std::string("C:/Proj/X")}) {
        ImportData record = Taken(varPath + "\\v");
        // A refused path shares its result code with a missing file; only the message tells the
        // two apart. The old number 7.0 stays in both cases.
        EXPECT_EQ(record.Update(folder()), ImportData::kFileNotFound) << varPath;
        EXPECT_NE(record.error.find("wird nicht geöffnet"), std::string::npos) << varPath;
        EXPECT_DOUBLE_EQ(record.value, 7.0);
    }
    // Without a project folder there is nothing to resolve against, so even a plain file name is
    // refused.
    EXPECT_FALSE(ResolvePositionFile("", "P1.qxx").accepted);
    // A backslash works as separator here, and acceptance does not require the file to exist: this
    // test never creates "sub".
    EXPECT_TRUE(ResolvePositionFile(folder(), "sub\\P1.qxx").accepted);
    // The sibling folder lies outside the fixture's temporary folder and has to be removed by
    // hand.
    fs::remove_all(outside);
}

TEST(TakenValueName, FollowsTheNamingRule) {
    // Folder and extension are dropped, the rest is joined to the variable with an underscore.
    // "12-Decke" begins with a digit, which a variable name may not, so "P_" is put in front, and
    // the hyphen turns into an underscore.
    EXPECT_EQ(MakeImportVarName("C:\\Proj\\12-Decke.qxx", "Ay"), "P_12_Decke_Ay");
    // The extension is recognised in capitals too. The umlaut takes two bytes in UTF-8 but yields
    // one underscore, not two.
    EXPECT_EQ(MakeImportVarName("Trägerlage 2.QXX", "Mmax"), "Tr_gerlage_2_Mmax");
    EXPECT_EQ(MakeImportVarName("P1", "A_y"), "P1_A_y");

    std::string file;
    std::vector<std::string> names;
    // The first part gets the extension and becomes the file; the remaining parts are the folders
    // followed by the value's desc.
    SplitVarPath("P1\\Auflager\\A1", file, names);
    EXPECT_EQ(file, "P1.qxx");
    EXPECT_EQ(names, (std::vector<std::string>{"Auflager", "A1"}));
    // An empty path gives an empty file name, not a bare ".qxx".
    SplitVarPath("", file, names);
    EXPECT_EQ(file, "");
}

TEST(AddTakenValue, HeadingOnlyWhenTheListBeginsWithSomethingElse) {
    CVarDefList empty;
    AddWertUebernahme(empty, Taken("P1\\a"));
    ASSERT_EQ(empty.GetSize(), 1);
    EXPECT_EQ(empty.GetAt(0)->GetKind(), kVarDefWertUebernahme);

    CVarDefList headed;
    // A list that already begins with a heading gets no further one, so the size is 2 and not 3.
    headed.Add(CreateVarDefEntry(kVarDefUeberschrift));
    AddWertUebernahme(headed, Taken("P1\\a"));
    EXPECT_EQ(headed.GetSize(), 2);

    CVarDefList variables;
    // The list begins with a variable, so the first taken value brings its own heading: variable
    // at 0, heading at 1, value at 2.
    variables.Add(CreateVarDefEntry(kVarDefVariable));
    AddWertUebernahme(variables, Taken("P1\\a"));
    ASSERT_EQ(variables.GetSize(), 3);
    EXPECT_EQ(dynamic_cast<CVarDefUeberschrift*>(variables.GetAt(1))->title, "Lastübernahmen");
    // The same value again, in other case: the row is refreshed, nothing added.
    AddWertUebernahme(variables, Taken("p1\\A", 99.0));
    ASSERT_EQ(variables.GetSize(), 3);
    EXPECT_DOUBLE_EQ(dynamic_cast<CVarDefWertUebernahme*>(variables.GetAt(2))->data.value, 99.0);
}

TEST(MergeTakenValues, KeepsChosenRowsDropsOthersAndPlacesNewOnesAfterTheLastKept) {
    CVarDefList list;
    list.Add(CreateVarDefEntry(kVarDefUeberschrift));
    AddWertUebernahme(list, Taken("P1\\a"));
    AddWertUebernahme(list, Taken("P1\\b"));
    AddWertUebernahme(list, Taken("P1\\c"));
    auto text = std::make_unique<CVarDefText>();
    text->text = "Ende";
    list.Add(std::move(text));

    // The records are the complete new choice. Rows a and c are matched without regard to case and
    // refreshed, b is missing from the choice and goes, and P2 is new and follows c, ahead of the
    // closing text.
    MergeWertUebernahmen(list, {Taken("p1\\A", 1.0), Taken("P1\\c", 3.0), Taken("P2\\neu", 5.0)});
    // heading, a, c, neu, text
    ASSERT_EQ(list.GetSize(), 5);
    // The cast yields null for a row of another kind, which is why the new row's position is
    // asserted before its data is read.
    const auto taken = [&](int i) { return dynamic_cast<CVarDefWertUebernahme*>(list.GetAt(i)); };
    // A matched row takes over the whole record, including the spelling of its path.
    EXPECT_EQ(taken(1)->data.varPath, "p1\\A");
    EXPECT_DOUBLE_EQ(taken(1)->data.value, 1.0);
    EXPECT_EQ(taken(2)->data.varPath, "P1\\c");
    ASSERT_NE(taken(3), nullptr);
    EXPECT_EQ(taken(3)->data.varPath, "P2\\neu");
    EXPECT_EQ(list.GetAt(4)->GetKind(), kVarDefText);
}

TEST_F(Project, UnavailableValuesAreReportedOnceAndKeepTheirNumbers) {
    WriteSource("P1", 10.0);
    CVarDefList list;
    list.SetProjectFolder(folder());
    AddWertUebernahme(list, Taken("P1\\Auflager\\A1"));
    AddWertUebernahme(list, Taken("P8\\Auflager\\A1", 3.0));
    AddWertUebernahme(list, Taken("P9\\Auflager\\A1", 4.0));

    std::vector<std::vector<std::string>> shown;
    // The dialog receives the lines by reference and answers through them: an emptied line
    // releases that row, a line left standing keeps it with its old number.
    CVarDefList::SetUnavailableValuesDialog([&](std::vector<std::string>& lines) {
        // Copied before the line is cleared, so that the comparison below sees what was offered.
        shown.push_back(lines);
        lines[1].clear();  // the user releases P9
        return true;
    });
    list.CheckWertUebernahmen();
    list.CheckWertUebernahmen();
    ASSERT_EQ(shown.size(), 1u);  // once per loaded position
    // P1 was found and is not listed; only the two unavailable rows appear, each with its old
    // number.
    EXPECT_EQ(shown[0],
              (std::vector<std::string>{"P8\\Auflager\\A1 [kN] = 3.00", "P9\\Auflager\\A1 [kN] = 4.00"}));
    ASSERT_EQ(list.GetSize(), 2);
    const auto* stale = dynamic_cast<CVarDefWertUebernahme*>(list.GetAt(1));
    EXPECT_FALSE(stale->data.IsCurrent());
    // Both remaining rows define P1_Ay, with 10 from P1 and 3 from P8. Releasing P9 took its 4 out
    // of the table as well.
    EXPECT_DOUBLE_EQ(list.GetVarTable().GetVariables().at("P1_Ay").value,
                     3.0);  // same name: the later row wins
    EXPECT_TRUE(list.HasUnavailableValues());

    list.RemoveAll();  // a new position warns again
    EXPECT_EQ(list.warned, 0);
}

TEST_F(Project, UnavailableValuesAreSilentWhenTheHostSettingIsOff) {
    // The setting is shared by the whole process, so it is switched back on before the checks, and
    // later tests find it as they expect it.
    settings::theRegSettings().WriteLong("", "bLTWarning", 0);
    CVarDefList list;
    list.SetProjectFolder(folder());
    AddWertUebernahme(list, Taken("P8\\Auflager\\A1", 3.0));
    bool shown = false;
    CVarDefList::SetUnavailableValuesDialog([&](std::vector<std::string>&) { return shown = true; });
    list.CheckWertUebernahmen();
    settings::theRegSettings().WriteLong("", "bLTWarning", 1);
    EXPECT_FALSE(shown);
    EXPECT_TRUE(list.HasUnavailableValues());  // still marked as not current
}
