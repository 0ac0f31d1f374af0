// Input and output fingerprints decide whether a position is recalculated.

#include <fstream>

#include "tests/common/position/position_fixture.h"

namespace {

QXDOM_HANDLE Info(QXDOM_HANDLE doc) {
    return QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "info");
}
// The input fingerprint is computed from this element. The stored value sits in "info", so storing
// it does not change what it was computed from.
QXDOM_HANDLE Input(QXDOM_HANDLE doc) {
    return QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input");
}

}  // namespace

TEST_F(PositionTest, InputFingerprintFollowsEveryInputChangeButNotAPureResave) {
    const QXDOM_HANDLE doc = NewDocument("Pos1.qxx");
    TestPosition pos;
    pos.m_hDoc = doc;
    pos.ReadData(doc);
    // A variable, a take-over and a text block are put in so that the re-save below also covers
    // the lists, whose elements must come out the same each time.
    auto variable = std::make_unique<CVarDefVariable>();
    variable->varName = std::string("a");  // move-assigned: g++ 12 warns wrongly on a literal here
    variable->value.SetText("2*3");
    pos.m_varDefs.Add(std::move(variable));
    LUData takeOver;
    takeOver.position = "Dach1";
    takeOver.m_load.resize(1);
    pos.m_lastUebernahme.Records() = {takeOver};
    const std::string rtf = "{\\rtf1 Vortext}";
    pos.m_calcDoc.rtfData.AddCopy(rtf.c_str(), rtf.size() + 1);
    pos.WriteData(doc);

    EXPECT_EQ(pos.IsInputChanged(), 1);  // no "result" yet
    pos.StoreInputFingerprint();
    EXPECT_EQ(pos.IsInputChanged(), 1);  // still no "result"
    // An empty element is enough: the check wants a result to be present and the stored
    // fingerprint to match, whatever the result holds.
    QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "result");
    EXPECT_EQ(pos.IsInputChanged(), 0);

    pos.WriteData(doc);  // a pure re-save
    pos.WriteData(doc);
    EXPECT_EQ(pos.IsInputChanged(), 0);

    pos.m_freeText = "geändert";
    pos.WriteData(doc);
    EXPECT_EQ(pos.IsInputChanged(), 1);
    pos.StoreInputFingerprint();
    EXPECT_EQ(pos.IsInputChanged(), 0);
    // The base class does not know this element, yet it counts, because the fingerprint covers
    // what lies below "input".
    QXDOM_SetDouble(QXDOM_AddChildElement(Input(doc), "modell"), "dicke", 0.2);  // the module's own input
    EXPECT_EQ(pos.IsInputChanged(), 1);
    pos.StoreInputFingerprint();
    pos.ClearInputFingerprint();
    EXPECT_EQ(pos.IsInputChanged(), 1);
    QXDOM_CloseDoc(doc);
}

TEST_F(PositionTest, CorruptStoredFingerprintCountsAsChanged) {
    const QXDOM_HANDLE doc = NewDocument("Pos1.qxx");
    QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "result");
    TestPosition pos;
    pos.m_hDoc = doc;
    pos.StoreInputFingerprint();
    ASSERT_EQ(pos.IsInputChanged(), 0);
    std::vector<std::uint8_t> stored = QXDOM_GetBinDataVector(Info(doc), "input_fingerprint");
    ASSERT_EQ(stored.size(), 16u);

    std::vector<std::uint8_t> longer = stored;
    longer.push_back(0);  // the first 16 bytes still match
    // Stored with 17 bytes. Comparing just the first 16 would accept it, so the length has to be
    // part of the check.
    QXDOM_SetBinData(Info(doc), "input_fingerprint", longer.size(), longer.data(), 0);
    EXPECT_EQ(pos.IsInputChanged(), 1);
    QXDOM_SetString(Info(doc), "input_fingerprint", "0123456789abcdef");
    EXPECT_EQ(pos.IsInputChanged(), 1);
    // Half of the right value: 8 matching bytes must not pass as a match either.
    QXDOM_SetBinData(Info(doc), "input_fingerprint", 8, stored.data(), 0);
    EXPECT_EQ(pos.IsInputChanged(), 1);
    QXDOM_DeleteAttr(Info(doc), "input_fingerprint");
    EXPECT_EQ(pos.IsInputChanged(), 1);

    // Without an "input" element the current fingerprint is zero; a cleared
    // stored one must still ask for a calculation.
    QXDOM_DeleteElement(Input(doc));
    pos.ClearInputFingerprint();
    EXPECT_EQ(pos.IsInputChanged(), 1);
    QXDOM_CloseDoc(doc);
}

TEST_F(PositionTest, OutputFingerprintFollowsTheOutputFile) {
    std::filesystem::create_directories(project_.path() / "out");
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(
        (std::filesystem::temp_directory_path() / (project_.path().filename().string() + "-pos1.qxx"))
            .string());
    QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "info");
    TestPosition pos;
    pos.m_hDoc = doc;
    const std::string output = pos.GetRtfFileName();
    // Starts without an output file, whatever an earlier run may have left at this path.
    std::filesystem::remove(output);

    pos.StoreOutputFingerprint();  // no output file yet: zeros
    // No file when storing and none now still counts as changed, although nothing differs: without
    // an output there is nothing to be up to date.
    EXPECT_EQ(pos.IsOutputChanged(), 1);
    { std::ofstream(output) << "{\\rtf1 Ausgabe}"; }
    // The stored zeros do not match the new file, so the output counts as changed until its
    // fingerprint is stored again.
    EXPECT_EQ(pos.IsOutputChanged(), 1);
    pos.StoreOutputFingerprint();
    EXPECT_EQ(pos.IsOutputChanged(), 0);
    { std::ofstream(output, std::ios::app) << " "; }
    EXPECT_EQ(pos.IsOutputChanged(), 1);
    pos.StoreOutputFingerprint();
    pos.ClearOutputFingerprint();
    EXPECT_EQ(pos.IsOutputChanged(), 1);
    pos.StoreOutputFingerprint();
    std::filesystem::remove(output);
    // The fingerprint stored just before belonged to an existing file; removing that file is
    // enough to count as changed.
    EXPECT_EQ(pos.IsOutputChanged(), 1);
    QXDOM_CloseDoc(doc);
}
