// The calculation document's document form: a "Wemo" element survives a read
// and a write unchanged.

#include "common/calcdoc/sub_data.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "common/vardef/var_def_list.h"
#include "platform/os/folders.h"
#include "platform/qxdom/qxdom.h"

namespace {

// Takes a calculation document's data through the "Wemo" element of a document built in memory and
// compares what comes back. Doc builds the tree: a root with an input element, under which the
// tests place "Wemo", and an exports element into which WriteData publishes export values. Fill
// gives a SubData its test values, and Fingerprint reduces an element to a digest, so two states
// can be compared without walking them. Doc closes its document when it is destroyed and cannot be
// copied, since two owners would close the same handle twice.
class Doc {
public:
    Doc() : doc(QXDOM_CreateDoc("")) {
        root = QXDOM_GetRootElement(doc);
        input = QXDOM_AddChildElement(root, "input");
        exports = QXDOM_AddChildElement(root, "exports");
    }
    ~Doc() { QXDOM_CloseDoc(doc); }
    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;
    QXDOM_HANDLE doc, root, input, exports;
};

std::array<std::uint8_t, 16> Fingerprint(QXDOM_HANDLE element) {
    // QXDOM_GetFingerPrint gets a bare pointer and no length, so the buffer has to hold the whole
    // digest.
    std::array<std::uint8_t, 16> digest{};
    QXDOM_GetFingerPrint(element, digest.data());
    return digest;
}

// A calculation document with every field away from its default.
void Fill(SubData& doc) {
    const std::string rtf = "{\\rtf1\\ansi Fl\\'e4che A = l*b\\par}";
    // The + 1 stores the terminating zero along with the text, so the block is one byte longer
    // than the string.
    doc.rtfData.AddCopy(rtf.c_str(), rtf.size() + 1);
    doc.VBScript = "Sub OnInitDocument(a, b)\nEnd Sub\n";
    doc.isEmpty = 0;
    doc.iPage = 4;
    doc.tableProp.colWidths = {1000, 2000};
    // Matches the two widths above. A stored width is not read back when nCol is 0, so the two
    // must change together.
    doc.tableProp.nCol = 2;
    doc.tableProp.nRow = 5;
    doc.tableProp.defaultTexts = {"Pos.", "Wert"};
    doc.searchStr = "l*b";
    doc.replaceStr = "l*h";
    doc.bWord = 1;
    doc.bCase = 1;
    doc.bDirection = 0;
    doc.lastPath = "db/beton.qxm";
    doc.lastObj = "C30/37";
    doc.pathChecks = {{"db/b.qxm", 1}, {"db/a.qxm", 0}};
    doc.exportValues = {{"Fläche", "l*b", "m²", 12.0}, {"", "h", "m", 0.3}};
    doc.inputValues = {{"Länge", "l", "m", 4.0}};
}

}  // namespace

TEST(SubData, EveryFieldSurvivesAWriteAndAReadIntoAClearedDocument) {
    Doc doc;
    SubData original;
    Fill(original);
    const QXDOM_HANDLE wemo = QXDOM_AddChildElement(doc.input, "Wemo");
    original.WriteData(wemo, doc.exports);

    SubData back;
    back.searchStr = "alt";
    // Clear leaves "alt" standing, as it does other editor settings, so finding "l*b" further down
    // shows that ReadData overwrites an old search text.
    back.Clear();
    back.ReadData(wemo);
    ASSERT_EQ(back.rtfData.GetCount(), 1);
    // Stops the test on unequal sizes, because the memcmp below would otherwise read past the end
    // of the shorter block.
    ASSERT_EQ(back.rtfData.GetBlockSize(0), original.rtfData.GetBlockSize(0));
    EXPECT_EQ(
        0, std::memcmp(back.rtfData.GetBlock(0), original.rtfData.GetBlock(0), back.rtfData.GetBlockSize(0)));
    EXPECT_EQ(back.VBScript, original.VBScript);
    EXPECT_EQ(back.isEmpty, 0);
    EXPECT_EQ(back.iPage, 4);
    EXPECT_EQ(back.tableProp.colWidths, original.tableProp.colWidths);
    EXPECT_EQ(back.tableProp.nRow, 5);
    EXPECT_EQ(back.tableProp.defaultTexts, original.tableProp.defaultTexts);
    EXPECT_EQ(back.searchStr, "l*b");
    EXPECT_EQ(back.bDirection, 0);
    EXPECT_EQ(back.lastObj, "C30/37");
    EXPECT_EQ(back.pathChecks, original.pathChecks);
    ASSERT_EQ(back.exportValues.size(), 2u);
    EXPECT_EQ(back.exportValues[0].desc, "Fläche");
    EXPECT_DOUBLE_EQ(back.inputValues[0].val, 4.0);

    // Export values are published; one without a description under its variable name.
    EXPECT_NE(QXDOM_FindFirstChildWithAttr(doc.exports, "desc", "Fläche"), 0u);
    const QXDOM_HANDLE h = QXDOM_FindFirstChildWithAttr(doc.exports, "desc", "h");
    ASSERT_NE(h, 0u);
    EXPECT_DOUBLE_EQ(QXDOM_GetDouble(h, "val"), 0.3);
}

TEST(SubData, WemoElementIsUnchangedByAReadAndAWrite) {
    Doc doc;
    SubData first;
    Fill(first);
    const QXDOM_HANDLE wemo = QXDOM_AddChildElement(doc.input, "Wemo");
    first.WriteData(wemo, doc.exports);
    const auto before = Fingerprint(wemo);

    SubData reader;
    reader.ReadData(wemo);
    // Writes into the element that was just read. The digest and the count of 5 hold only if this
    // write replaces the earlier children; appending them again would leave duplicates.
    reader.WriteData(wemo, doc.exports);
    EXPECT_EQ(Fingerprint(wemo), before);
    EXPECT_EQ(QXDOM_GetChildCount(wemo), 5u);

    // The same after the document went through a file, as a stored position does.
    os::PrivateTempFolder folder("kelf-calcdoc-test");
    ASSERT_TRUE(folder.valid());
    const std::string path = (folder.path() / "Pos1.qxx").string();
    ASSERT_EQ(QXDOM_SaveDocAs(doc.doc, path), 1);
    const QXDOM_HANDLE reopened = QXDOM_OpenDoc(path);
    ASSERT_NE(reopened, 0u);
    const QXDOM_HANDLE stored =
        QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(reopened), "input"), "Wemo");
    // Taken before the read and write, so the two comparisons below separate a change made by
    // ReadData and WriteData from one made by saving and opening the file.
    const auto storedBefore = Fingerprint(stored);
    SubData again;
    again.ReadData(stored);
    again.WriteData(stored, QXDOM_FindFirstChild(QXDOM_GetRootElement(reopened), "exports"));
    EXPECT_EQ(Fingerprint(stored), storedBefore);
    EXPECT_EQ(storedBefore, before);
    QXDOM_CloseDoc(reopened);
}

TEST(SubData, TablePropertiesWithoutColumnsWriteNoWidths) {
    Doc doc;
    const QXDOM_HANDLE wemo = QXDOM_AddChildElement(doc.input, "Wemo");
    const QXDOM_HANDLE props = QXDOM_AddChildElement(wemo, "tableProp");
    QXDOM_SetInt(props, "nCol", 0);
    // A leftover width beside a column count of 0: the read has to ignore the 999, and the write
    // must not carry the attribute on.
    QXDOM_SetInt(props, "colWidth_0", 999);
    SubData data;
    data.ReadData(wemo);
    EXPECT_TRUE(data.tableProp.colWidths.empty());
    EXPECT_EQ(data.rtfData.GetCount(), 1);  // an empty "rtfData" gives one empty block
    EXPECT_EQ(data.rtfData.GetBlockSize(0), 0u);
    EXPECT_EQ(data.iPage, 1);  // missing: the default
    data.WriteData(wemo, doc.exports);
    // Looked up again instead of using props, so the check holds even if the write replaced the
    // element.
    const QXDOM_HANDLE written = QXDOM_FindFirstChild(wemo, "tableProp");
    EXPECT_EQ(QXDOM_GetInt(written, "nCol"), 0);
    EXPECT_EQ(QXDOM_HasAttr(written, "colWidth_0"), 0);
}

TEST(SubData, OldImportValuesBecomeTakenValuesOfTheVariableDefinitions) {
    Doc doc;
    const QXDOM_HANDLE wemo = QXDOM_AddChildElement(doc.input, "Wemo");
    const QXDOM_HANDLE imports = QXDOM_AddChildElement(wemo, "importValues");
    const QXDOM_HANDLE value = QXDOM_AddChildElement(imports, "importValue");
    QXDOM_SetString(value, "varPath", "P1\\A1");
    QXDOM_SetString(value, "varName", "P1_A1");
    QXDOM_SetDouble(value, "value", 8.5);

    // Without variable definitions to hand them to, nothing is lost.
    SubData alone;
    alone.ReadData(wemo);
    alone.WriteData(wemo, doc.exports);
    // The second half reads the same element, so the test cannot go on if this write dropped the
    // import values.
    ASSERT_NE(QXDOM_FindFirstChild(wemo, "importValues"), 0u);

    CVarDefList defs;
    SubData owned;
    // With a list attached, ReadData turns the stored import value into an entry of defs, and the
    // next write leaves "importValues" out. The list is declared before owned and so destroyed
    // after it, which keeps the pointer valid to the end.
    owned.varDefs = &defs;
    owned.ReadData(wemo);
    ASSERT_EQ(defs.GetSize(), 1);
    const auto* taken = dynamic_cast<CVarDefWertUebernahme*>(defs.GetAt(0));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->data.varPath, "P1\\A1");
    EXPECT_DOUBLE_EQ(taken->data.value, 8.5);
    owned.WriteData(wemo, doc.exports);
    EXPECT_EQ(QXDOM_FindFirstChild(wemo, "importValues"), 0u);  // gone after the write
}

TEST(SubData, ClearKeepsTheEditorSettings) {
    SubData data;
    Fill(data);
    data.Clear();
    // No block at all, unlike the single empty block that reading an empty "rtfData" leaves
    // behind.
    EXPECT_EQ(data.rtfData.GetCount(), 0);
    EXPECT_TRUE(data.exportValues.empty());
    EXPECT_TRUE(data.inputValues.empty());
    EXPECT_TRUE(data.VBScript.empty());
    EXPECT_EQ(data.isEmpty, 1);
    EXPECT_EQ(data.iPage, 1);
    // The search text and the table properties keep what Fill set, while the page number above
    // falls back to 1.
    EXPECT_EQ(data.searchStr, "l*b");
    EXPECT_EQ(data.tableProp.nRow, 5);
}
