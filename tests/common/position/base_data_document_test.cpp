// The common part of the position document: header, info, page fields,
// annotations, preamble, take-overs and exports.

#include <cmath>
#include <cstring>

#include "platform/registry/registry.h"
#include "tests/common/position/position_fixture.h"

namespace {

// Shorthand for the tests below. A missing child gives the handle 0, so comparing with 0u tells
// whether an element was written.
QXDOM_HANDLE Child(QXDOM_HANDLE parent, const char* name) {
    return QXDOM_FindFirstChild(parent, name);
}

}  // namespace

// Goes through the document twice: the first position is written and its elements are checked
// directly, then the file is closed, opened again and read into a second, empty position. Only
// what really reached the file can show up in the second one.
TEST_F(PositionTest, CommonPartRoundTrip) {
    TestPosition pos;
    pos.m_progName = "KELF";
    pos.m_version = 99.0;  // replaced by the registry's version when written
    pos.m_info.comment = "Decke über EG";
    pos.m_info.owner = "Ingenieurbüro";
    pos.m_info.creationDate = "2026-12-14";
    pos.m_info.lastUser = "mk";
    pos.m_info.errors = 2;
    pos.m_info.materialGroup = 1;
    pos.m_info.norm = 12;
    pos.m_info.laenderCode = 49;
    pos.m_info.lkNorm = 3;
    // This flag and brelox do not survive writing: the document gets 0 for both, and WriteData
    // also resets m_info.brelox in the position itself, as the checks after writing show.
    pos.m_info.bIsTemplate = 1;
    pos.m_info.brelox = true;
    pos.m_nPage = 17;
    pos.m_freeText = "Freitext";
    pos.m_posDesc = "Pos. 1 Decke";
    pos.m_dickeLinie = true;
    pos.m_annotations = {{1, "bearbeiter", "mk"}, {2, "status", "geprüft"}};
    auto variable = std::make_unique<CVarDefVariable>();
    variable->varName = "l";
    variable->desc = "Spannweite";
    variable->unit = "m";
    variable->value.SetText("5,5");
    // Marks the variable for the "exports" element, where it is found by its desc "Spannweite".
    // "Breite" gets there another way, through the calculation document's exportValues.
    variable->bExported = 1;
    pos.m_varDefs.Add(std::move(variable));
    pos.m_varDefs.UpdateVarTable();
    LUData takeOver;
    takeOver.position = "Dach1";
    takeOver.EinwSrc2DestMax = {0, 3};
    LULoad load;
    load.lc = 3;
    load.val[2] = -8.0;
    takeOver.m_load = {load};
    pos.m_lastUebernahme.Records() = {takeOver};
    pos.m_lkData.SetNorm(3);
    const std::string rtf = "{\\rtf1 Vortext}";
    // The + 1 stores the terminating zero with the text, so the block is one byte longer than
    // rtf.size().
    pos.m_calcDoc.rtfData.AddCopy(rtf.c_str(), rtf.size() + 1);
    pos.m_calcDoc.isEmpty = 0;
    pos.m_calcDoc.exportValues = {{"Breite", "b", "m", 2.0}};

    const QXDOM_HANDLE doc = QXDOM_CreateDoc(Path("Pos1.qxx"));
    pos.m_hDoc = doc;
    pos.WriteData(doc);

    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    const QXDOM_HANDLE info = Child(root, "info");
    const QXDOM_HANDLE input = Child(root, "input");
    // The fixture registers 13.0 for "KELF" and the writer formats it with two decimals, so
    // neither 99.0 nor "13" may appear here. The progDesc below comes from the same registered
    // entry.
    EXPECT_EQ(QXDOM_GetString(root, "version"), "13.00");
    EXPECT_EQ(QXDOM_GetInt(info, "bModularisieren"), 1);
    EXPECT_EQ(QXDOM_GetInt(info, "bIsTemplate"), 0);
    EXPECT_EQ(QXDOM_GetInt(info, "Brelox"), 0);
    EXPECT_EQ(QXDOM_GetString(info, "progDesc"), "Hochbaudeckenplatte");
    EXPECT_FALSE(pos.m_info.brelox);
    for (const char* name : {"vardef", "Wemo", "lastUeberlagerung", "lastUebernahme", "annotations"})
        EXPECT_NE(Child(input, name), 0u) << name;
    const QXDOM_HANDLE exports = Child(root, "exports");
    EXPECT_NE(QXDOM_FindFirstChildWithAttr(exports, "desc", "Spannweite"), 0u);
    EXPECT_NE(QXDOM_FindFirstChildWithAttr(exports, "desc", "Breite"), 0u);
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);

    const QXDOM_HANDLE reopened = QXDOM_OpenDoc(Path("Pos1.qxx"));
    TestPosition back;
    // The receiving position names the annotations it wants, and reading fills in their values by
    // name. "alt" shows that a name absent from the document is overwritten with an empty text
    // instead of keeping its old value.
    back.m_annotations = {{1, "bearbeiter", ""}, {2, "status", ""}, {3, "fehlt", "alt"}};
    back.m_hDoc = reopened;
    EXPECT_EQ(back.ReadData(reopened), 1);
    EXPECT_EQ(back.m_progName, "KELF");
    EXPECT_DOUBLE_EQ(back.m_version, 13.0);
    EXPECT_EQ(back.m_info.comment, "Decke über EG");
    EXPECT_EQ(back.m_info.owner, "Ingenieurbüro");
    EXPECT_EQ(back.m_info.creationDate, "2026-12-14");
    EXPECT_EQ(back.m_info.lastUser, "mk");
    EXPECT_EQ(back.m_info.errors, 2);
    EXPECT_EQ(back.m_info.norm, 12);
    EXPECT_EQ(back.m_info.laenderCode, 49);
    EXPECT_EQ(back.m_info.lkNorm, 3);
    EXPECT_EQ(back.m_info.bIsTemplate, 0);
    EXPECT_EQ(back.m_nPage, 17);
    EXPECT_EQ(back.m_freeText, "Freitext");
    EXPECT_EQ(back.m_posDesc, "Pos. 1 Decke");
    EXPECT_TRUE(back.m_dickeLinie);
    EXPECT_EQ(back.m_annotations[1].value, "geprüft");
    EXPECT_EQ(back.m_annotations[2].value, "");  // missing attribute reads empty
    ASSERT_EQ(back.m_varDefs.GetSize(), 1);
    EXPECT_EQ(dynamic_cast<CVarDefVariable*>(back.m_varDefs.GetAt(0))->varName, "l");
    ASSERT_EQ(back.m_lastUebernahme.Records().size(), 1u);
    // The list has to point to the position that read it, not to the one it was written from.
    EXPECT_EQ(back.m_lastUebernahme.GetOwner(), &back);
    EXPECT_EQ(back.m_lastUebernahme.Records()[0].EinwSrc2DestMax, (std::vector<std::int32_t>{0, 3}));
    EXPECT_DOUBLE_EQ(back.m_lastUebernahme.Records()[0].m_load[0].val[2].GetValue(), -8.0);
    EXPECT_EQ(back.m_lkData.lknorm, 3);
    ASSERT_EQ(back.m_calcDoc.rtfData.GetCount(), 1);
    EXPECT_EQ(back.m_calcDoc.exportValues[0].desc, "Breite");

    // Reading the same document again keeps one text block, so the text is
    // written again, and the "Wemo" element comes back unchanged.
    back.ReadData(reopened);
    EXPECT_EQ(back.m_calcDoc.rtfData.GetCount(), 1);
    const QXDOM_HANDLE wemo = Child(Child(QXDOM_GetRootElement(reopened), "input"), "Wemo");
    std::uint8_t before[16], after[16];
    // Fingerprints of the same element are taken on both sides of WriteData; 16 equal bytes mean
    // that its content was written back identically.
    QXDOM_GetFingerPrint(wemo, before);
    back.WriteData(reopened);
    QXDOM_GetFingerPrint(wemo, after);
    EXPECT_EQ(0, std::memcmp(before, after, 16));

    back.UpdateVariables();
    ASSERT_TRUE(back.m_varTable.GetVariables().contains("l"));
    EXPECT_DOUBLE_EQ(back.m_varTable.GetVariables().at("l").value, 5.5);
    QXDOM_CloseDoc(reopened);
}

// An "info" element is required for reading to go past the header. Without it ReadData returns 0
// after taking progname, modulename and version, and "input" is not evaluated even though it is
// there.
TEST_F(PositionTest, DocumentWithoutInfoGivesOnlyTheHeader) {
    const QXDOM_HANDLE doc = QXDOM_CreateDoc("");
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    QXDOM_SetString(root, "progname", "KELF");
    QXDOM_SetString(root, "modulename", "M");
    QXDOM_SetString(root, "version", "12.5");
    const QXDOM_HANDLE input = QXDOM_AddChildElement(root, "input");
    QXDOM_SetInt(input, "nPage", 9);
    QXDOM_AddChildElement(input, "lastUebernahme");
    QXDOM_AddChildElement(QXDOM_FindFirstChild(input, "lastUebernahme"), "lu");
    TestPosition pos;
    EXPECT_EQ(pos.ReadData(doc), 0);
    EXPECT_EQ(pos.m_moduleName, "M");
    EXPECT_DOUBLE_EQ(pos.m_version, 12.5);
    // The document says 9, but the position keeps its initial 1, because "input" was not read.
    EXPECT_EQ(pos.m_nPage, 1);
    EXPECT_TRUE(pos.m_lastUebernahme.Records().empty());
    EXPECT_EQ(pos.ReadData(0), 0);
    QXDOM_CloseDoc(doc);
}

TEST_F(PositionTest, RenumberedProgramVersion) {
    struct Case {
        const char* progname;
        const char* version;
        double expected;
    };
    // The pair "ZUNK" and 12.00 is mapped to 7.0. The second row shows that 12.01 of the same
    // program stays as it is, the third that 12.00 of another program does.
    const Case cases[] = {{"ZUNK", "12.00", 7.0}, {"ZUNK", "12.01", 12.01}, {"KELF", "12.00", 12.0}};
    for (const Case& c : cases) {
        const QXDOM_HANDLE doc = NewDocument("v.qxx");
        QXDOM_SetString(QXDOM_GetRootElement(doc), "progname", c.progname);
        QXDOM_SetString(QXDOM_GetRootElement(doc), "version", c.version);
        TestPosition pos;
        pos.ReadData(doc);
        EXPECT_DOUBLE_EQ(pos.m_version, c.expected) << c.progname << " " << c.version;
        QXDOM_CloseDoc(doc);
    }
}

TEST_F(PositionTest, NewerDocumentVersionIsWarnedAboutOncePerDocument) {
    const QXDOM_HANDLE same = NewDocument("same.qxx");
    TestPosition pos;
    pos.ReadData(same);
    EXPECT_TRUE(pos.m_meldungen.empty());

    // Without a sink the position keeps the warning for its caller; nothing is shown.
    const QXDOM_HANDLE newer = NewDocument("newer.qxx");
    // Above the registered 13.0, so this document counts as newer; "same.qxx" carries 13.00 and
    // gives no warning.
    QXDOM_SetString(QXDOM_GetRootElement(newer), "version", "13.64");
    pos.ReadData(newer);
    pos.ReadData(newer);
    EXPECT_TRUE(Messages().empty());
    ASSERT_EQ(pos.m_meldungen.size(), 1u);
    EXPECT_EQ(pos.m_meldungen[0].art, MeldungsArt::Warnung);
    // With start position 0, rfind can only match at the beginning, so a result of 0 means the
    // text starts with this sentence.
    EXPECT_EQ(pos.m_meldungen[0].text.rfind(
                  "Die einzulesende Datei ist mit der Version 13.64\ndes Programms QX-KELF erstellt", 0),
              0u);
    EXPECT_NE(pos.m_meldungen[0].text.find("in Version 13.00 vor."), std::string::npos);
    EXPECT_EQ(pos.m_nPage, 0);  // reading went on: a missing "nPage" reads as 0
    QXDOM_CloseDoc(same);
    QXDOM_CloseDoc(newer);
}

// One position switches between two documents through m_hDoc. A document without a stored tab
// gives the default passed in, here 1, while a stored tab stays with its own document.
TEST_F(PositionTest, StartTabsAreKeptPerDocument) {
    const QXDOM_HANDLE first = NewDocument("a.qxx");
    const QXDOM_HANDLE second = NewDocument("b.qxx");
    TestPosition pos;
    pos.m_hDoc = first;
    pos.StoreCurrentTab(3);
    pos.m_hDoc = second;
    EXPECT_EQ(pos.GetStartTab(1), 1);
    pos.StoreCurrentTab(5);
    pos.m_hDoc = first;
    EXPECT_EQ(pos.GetStartTab(1), 3);

    QXDOM_SetInt(QXDOM_GetRootElement(first), "bJustLoaded", 1);
    SetFlag("bAlwaysWemoTab", 1);
    // bAlwaysWemoTab goes before bJustLoaded: it gives tab 0 and does not use up the mark, so the
    // mark still takes effect once the flag is off.
    EXPECT_EQ(pos.GetStartTab(1), 0);
    EXPECT_EQ(QXDOM_HasAttr(QXDOM_GetRootElement(first), "bJustLoaded"), 1);  // left in place
    SetFlag("bAlwaysWemoTab", 0);
    EXPECT_EQ(pos.GetStartTab(1), 1);  // just loaded: the default, once
    EXPECT_EQ(QXDOM_HasAttr(QXDOM_GetRootElement(first), "bJustLoaded"), 0);
    // The previous call used up the mark, so the stored tab 3 counts again; it was not lost in
    // between.
    EXPECT_EQ(pos.GetStartTab(1), 3);
    pos.m_hDoc = second;
    EXPECT_EQ(pos.GetStartTab(1), 5);
    QXDOM_CloseDoc(first);
    QXDOM_CloseDoc(second);
}

// Clear puts the position's data back to its initial state, which is 1 for the page and -1 for the
// selected result, not 0 for both. Program name, version and info come through unchanged.
TEST_F(PositionTest, ClearKeepsHeaderAndInfo) {
    TestPosition pos;
    pos.m_progName = "KELF";
    pos.m_version = 13.0;
    pos.m_info.comment = "bleibt";
    pos.m_nPage = 4;
    pos.m_freeText = "weg";
    pos.m_selectedResult = 2;
    pos.m_varDefs.Add(CreateVarDefEntry(kVarDefText));
    pos.m_calcDoc.rtfData.AddBlock(3);
    pos.Clear();
    EXPECT_EQ(pos.m_progName, "KELF");
    EXPECT_DOUBLE_EQ(pos.m_version, 13.0);
    EXPECT_EQ(pos.m_info.comment, "bleibt");
    EXPECT_EQ(pos.m_nPage, 1);
    EXPECT_EQ(pos.m_freeText, "");
    EXPECT_EQ(pos.m_selectedResult, -1);
    EXPECT_EQ(pos.m_varDefs.GetSize(), 0);
    EXPECT_EQ(pos.m_calcDoc.rtfData.GetCount(), 0);
    EXPECT_EQ(pos.m_varTable.GetParent(), nullptr);
}

// A position's formulas take angles in the user's unit as the registry held it when the position
// was made (or cleared); a later change of the setting does not turn a position's angles.
TEST_F(PositionTest, FormulasTakeTheUsersAngleUnitOfWhenThePositionWasMade) {
    // "1" selects degrees and "0" radians: sin(30) is 0.5 for the first position and about -0.988
    // for the second. Each value must be written before its position is constructed, as that is
    // when the setting is read.
    ASSERT_EQ(registry::WriteText("Software\\Vomo\\morv2005", "angleUnit", "1"), registry::Status::Ok);
    TestPosition grad;
    ASSERT_EQ(registry::WriteText("Software\\Vomo\\morv2005", "angleUnit", "0"), registry::Status::Ok);
    TestPosition bogen;
    double r = 0.0;
    ASSERT_TRUE(grad.m_varTable.Evaluate("sin(30)", r));
    EXPECT_NEAR(r, 0.5, 1e-15);
    ASSERT_TRUE(bogen.m_varTable.Evaluate("sin(30)", r));
    EXPECT_NEAR(r, std::sin(30.0), 1e-15);
    grad.Clear();  // the setting as it is now
    ASSERT_TRUE(grad.m_varTable.Evaluate("sin(30)", r));
    EXPECT_NEAR(r, std::sin(30.0), 1e-15);
    // The fixture does not reset this setting, so the test removes it itself.
    ASSERT_EQ(registry::DeleteValue("Software\\Vomo\\morv2005", "angleUnit"), registry::Status::Ok);
}

TEST_F(PositionTest, AnnotationsAndEmptyListsOnWriting) {
    const QXDOM_HANDLE doc = NewDocument("n.qxx");
    const QXDOM_HANDLE input = Child(QXDOM_GetRootElement(doc), "input");
    // Gives the document old content before writing: an attribute the position does not know and
    // an empty take-over list. The position written over it is fresh, so it has neither
    // annotations nor take-overs.
    QXDOM_SetString(QXDOM_AddChildElement(input, "annotations"), "fremd", "bleibt");
    QXDOM_AddChildElement(input, "lastUebernahme");
    TestPosition pos;
    pos.WriteData(doc);
    // No annotations of its own: the element is left as it is.
    EXPECT_EQ(QXDOM_GetString(Child(input, "annotations"), "fremd"), "bleibt");
    // No take-overs: an old list element is removed.
    EXPECT_EQ(Child(input, "lastUebernahme"), 0u);
    // No calculation document text: no "Wemo".
    EXPECT_EQ(Child(input, "Wemo"), 0u);
    QXDOM_CloseDoc(doc);
}
