// Taken-over values of a position are re-read from other positions of its
// project folder when the position is read.

#include "common/vardef/export_values.h"
#include "dialogs/diagnosen_zeigen.h"
#include "tests/common/position/position_fixture.h"

namespace {

// Makes a source position on disk with one exported value. Saving matters, since the taking
// position reads the file itself. In "P1.qxx" the export path "Auflager\A" is what a take-over
// addresses as "P1\Auflager\A": file name without extension, then the path.
void WriteSource(const std::string& path, double value) {
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(path);
    const QXDOM_HANDLE exports = QXDOM_AddChildElement(QXDOM_GetRootElement(doc), "exports");
    WriteExportValue(exports, "Auflager\\A", "A", "Ay", value, "kN");
    QXDOM_SaveDoc(doc);
    QXDOM_CloseDoc(doc);
}

// The old value 1.0 differs from the values the tests write to their sources (25, 40 and 99), so
// the number found later tells whether a source was read and which one.
ImportData Taken() {
    ImportData record;
    record.varPath = "P1\\Auflager\\A";
    record.varName = "P1_Ay";
    record.unit = "kN";
    record.value = 1.0;
    return record;
}

}  // namespace

TEST_F(PositionTest, TakenValuesComeFromTheProjectFolderOfTheDocument) {
    WriteSource(Path("P1.qxx"), 25.0);
    const QXDOM_HANDLE doc = NewDocument("P2.qxx");
    {
        // Lives only long enough to write the document, so the positions below know the take-over
        // from the document alone.
        TestPosition pos;
        pos.m_hDoc = doc;
        pos.AddWertUebernahme(Taken());
        pos.WriteData(doc);
    }
    // The process's current folder is elsewhere; the document's folder counts.
    TestPosition pos;
    pos.m_melde = kelf::ZeigePositionsMeldung;  // as the hosts show what the position tells
    pos.m_hDoc = doc;
    pos.ReadData(doc);
    pos.UpdateVariables();
    EXPECT_DOUBLE_EQ(pos.m_varTable.GetVariables().at("P1_Ay").value, 25.0);
    EXPECT_EQ(pos.m_varTable.GetVariables().at("P1_Ay").fullName, "P1\\Auflager\\P1_Ay");
    EXPECT_TRUE(Messages().empty());

    // An explicit project folder wins over the document's.
    const std::filesystem::path other = project_.path() / "anderes";
    std::filesystem::create_directories(other);
    WriteSource((other / "P1.qxx").string(), 40.0);
    TestPosition moved;
    // Has to come before ReadData, which looks up the sources. Both folders hold a P1.qxx, with 25
    // and 40, so the number shows which one was used.
    moved.SetProjectFolder(other);
    moved.m_hDoc = doc;
    moved.ReadData(doc);
    moved.UpdateVariables();
    EXPECT_DOUBLE_EQ(moved.m_varTable.GetVariables().at("P1_Ay").value, 40.0);
    QXDOM_CloseDoc(doc);
}

TEST_F(PositionTest, TakenValueWhoseSourceIsGoneKeepsItsNumberAndIsReportedOnce) {
    WriteSource(Path("P1.qxx"), 25.0);
    const QXDOM_HANDLE doc = NewDocument("P2.qxx");
    TestPosition pos;
    pos.m_hDoc = doc;
    pos.AddWertUebernahme(Taken());
    // Takes in 25 while P1.qxx still exists; the later position can get this number only from the
    // document.
    pos.m_varDefs.CheckWertUebernahmen();
    pos.WriteData(doc);  // stores 25 as the last value read
    std::filesystem::remove(Path("P1.qxx"));

    TestPosition later;
    later.m_melde = kelf::ZeigePositionsMeldung;
    later.m_hDoc = doc;
    later.ReadData(doc);
    later.Clear();        // a module clears its data before every read
    later.ReadData(doc);  // the host reads again: no second report
    later.m_varDefs.CheckWertUebernahmen();
    // Two reads with a Clear between them and an explicit check all come after the file is gone,
    // yet there is one message; what was already reported has to be remembered beyond Clear.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].text.find("P1\\Auflager\\A [kN] = 25.00"), std::string::npos);
    EXPECT_NE(Messages()[0].text.find("nicht aktuell"), std::string::npos);
    EXPECT_EQ(Messages()[0].icon, ui::MsgIcon::Warning);
    EXPECT_EQ(Messages()[0].caption, "");
    const auto* row = dynamic_cast<CVarDefWertUebernahme*>(later.m_varDefs.GetAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->data.IsCurrent());
    EXPECT_EQ(row->data.error, "Datei 'P1.qxx' nicht gefunden (alter Wert P1_Ay=25.00 kN).");
    later.UpdateVariables();
    EXPECT_DOUBLE_EQ(later.m_varTable.GetVariables().at("P1_Ay").value, 25.0);
    QXDOM_CloseDoc(doc);
}

TEST_F(PositionTest, TakenValueNamingAPathOutsideTheProjectIsRefused) {
    // This folder's path begins with the project folder's path as text, as "p-x" begins with "p",
    // so a mere comparison of prefixes would take it for a place inside the project.
    const std::filesystem::path outside =
        project_.path().parent_path() / (project_.path().filename().string() + "-x");
    std::filesystem::create_directories(outside);
    // A readable source is really there, so 99.0 would show up if the path were followed; the
    // refusal cannot come from a missing file.
    WriteSource((outside / "P1.qxx").string(), 99.0);
    const QXDOM_HANDLE doc = NewDocument("P2.qxx");
    TestPosition pos;
    pos.m_hDoc = doc;
    ImportData record = Taken();
    record.varPath = (outside / "P1").string() + "\\Auflager\\A";
    pos.AddWertUebernahme(record);
    pos.WriteData(doc);

    TestPosition back;
    back.m_melde = kelf::ZeigePositionsMeldung;
    back.m_hDoc = doc;
    back.ReadData(doc);
    const auto* row = dynamic_cast<CVarDefWertUebernahme*>(back.m_varDefs.GetAt(0));
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->data.value, 1.0);  // the file outside was not read
    EXPECT_NE(row->data.error.find("absolute Pfade"), std::string::npos);
    ASSERT_EQ(Messages().size(), 1u);  // the user is told
    std::filesystem::remove_all(outside);
    QXDOM_CloseDoc(doc);
}
