// A project of three small source positions (column, beam, roof) written
// through the document layer, taken over into a slab position when it is read.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "common/takeover/last_uebernahme.h"
#include "common/takeover/lu_berechnung.h"
#include "dialogs/diagnosen_zeigen.h"
#include "tests/common/position/position_fixture.h"

namespace {

namespace fs = std::filesystem;

// indexLuda is left at its default here, so the result counts as one of the position's own
// actions; Platte() sets it by hand for the stale one.
LKEinwirkung Einwirkung(int nr, int gruppe, int alt = 0) {
    LKEinwirkung a;
    a.einw = nr;
    a.indexGruppeHHHH = gruppe;
    a.alternativgruppe = alt;
    a.desc = std::to_string(nr);
    return a;
}

// The caller picks the parent because each source program keeps its settings elsewhere: the column
// below "input"/"Einwirkungen"/"BauZustand", the beam directly in "input", the roof in
// "export_einw".
void Einstellungen(QXDOM_HANDLE parent, std::vector<LKEinwirkung> actions) {
    CLKData s;
    s.lknorm = 3;
    s.einwirkungen = std::move(actions);
    s.modified = true;
    s.WriteData(parent);
}

QXDOM_HANDLE Ordner(QXDOM_HANDLE parent, const char* desc) {
    const QXDOM_HANDLE f = QXDOM_AddChildElement(parent, "folder");
    QXDOM_SetString(f, "desc", desc);
    return f;
}

// desc carries both the extreme and the component ("max Az", "min Az", "max My"), and the unit
// stays a separate text, so a test can pair a valid number with an unknown unit.
void Wert(QXDOM_HANDLE folder, const char* desc, const char* unit, double val) {
    const QXDOM_HANDLE v = QXDOM_AddChildElement(folder, "value");
    QXDOM_SetString(v, "desc", desc);
    QXDOM_SetString(v, "unit", unit);
    QXDOM_SetDouble(v, "val", val);
}

// Sources and slab meet only through files in the project folder. Every source a test needs must
// be saved before Lies(), because the take-over runs inside ReadData; the order of Platte() and
// the sources among themselves does not matter.
class LUProjekt : public PositionTest {
protected:
    // A source position; returns its support folder below "exports".
    QXDOM_HANDLE Quelle(const char* name, const char* prog, const char* modul) {
        // quelle_ holds a single open document that Root() and Speichere() work on. Finish one
        // source with Speichere() before the next Quelle() call overwrites the handle.
        quelle_ = QXDOM_CreateDoc(Path(std::string(name) + ".qxx"));
        const QXDOM_HANDLE root = QXDOM_GetRootElement(quelle_);
        QXDOM_SetString(root, "progname", prog);
        QXDOM_SetString(root, "modulename", modul);
        // Must exist before the builders go on: all three look "input" up through Root() and hang
        // settings or spacing below it.
        QXDOM_AddChildElement(root, "input");
        return Ordner(QXDOM_AddChildElement(root, "exports"), "Auflager");
    }
    QXDOM_HANDLE Root() const { return QXDOM_GetRootElement(quelle_); }
    void Speichere() {
        // ASSERT_EQ leaves with a plain return, so the method has to be void, and a failure ends
        // this method but not the calling test.
        ASSERT_EQ(QXDOM_SaveDoc(quelle_), 1);
        QXDOM_CloseDoc(quelle_);
    }

    // Column variant 2.3 (folders numbered by place), with a moment on x.
    void Stuetze(double gMax = 100.0) {
        // The padded upper-case "STUE  " together with "23" is expected back as progModul
        // "stue23". gMax replaces only the permanent vertical maximum, which lets a test spoil one
        // value and leave the rest of the column intact.
        const QXDOM_HANDLE a = Quelle("S1", "STUE  ", "23");
        Einstellungen(
            QXDOM_AddChildElement(
                QXDOM_AddChildElement(QXDOM_FindFirstChild(Root(), "input"), "Einwirkungen"), "BauZustand"),
            {Einwirkung(1, 0), Einwirkung(2, 1), Einwirkung(3, 1), Einwirkung(4, 2), Einwirkung(5, 3)});
        const QXDOM_HANDLE z = Ordner(a, "z-z");
        Wert(Ordner(z, "1: G"), "max Az", "kN", gMax);
        const QXDOM_HANDLE q = Ordner(z, "2: Q1");
        // 40 and -10 in one folder have opposite signs, so mode 2 makes two loads of them, the
        // minimum in an action of its own.
        Wert(q, "max Az", "kN", 40);
        Wert(q, "min Az", "kN", -10);
        Wert(Ordner(z, "7: W"), "MAX Az", "kN", 15);  // place 7: first action of the second group
        // Same folder number as under "z-z", so force 5 and moment 8 end up in the same slab
        // action as the 40, as two further loads.
        const QXDOM_HANDLE x = Ordner(Ordner(a, "x-x"), "2: Q1");
        Wert(x, "max Ax", "kN", 5);
        Wert(x, "max My", "kNm", 8);
        Speichere();
    }
    // Beam variant 2.1: every reaction vertical; two actions in one alternative group.
    void Traeger() {
        const QXDOM_HANDLE a = Quelle("T1", "TRAE", "21");
        Einstellungen(QXDOM_FindFirstChild(Root(), "input"),
                      {Einwirkung(1, 0), Einwirkung(2, 1, 0), Einwirkung(3, 1, 1), Einwirkung(4, 1, 1)});
        Wert(Ordner(a, "1: G"), "max A", "kN", 30);
        // Actions 3 and 4 share alternative group 1 and cannot act together, so 12 and 9 yield one
        // load of 12. Action 2 has no folder and gives no load.
        Wert(Ordner(a, "3: S"), "max A", "kN", 12);
        Wert(Ordner(a, "4: W"), "max A", "kN", 9);
        Speichere();
    }
    // Roof: settings under "export_einw", spacing under "input"/"quer".
    void Dach() {
        const QXDOM_HANDLE a = Quelle("D1", "DACH", "");
        Einstellungen(QXDOM_AddChildElement(Root(), "export_einw"), {Einwirkung(1, 0), Einwirkung(2, 1)});
        QXDOM_SetDouble(QXDOM_AddChildElement(QXDOM_FindFirstChild(Root(), "input"), "quer"), "e", 2.5);
        const QXDOM_HANDLE z = Ordner(a, "z-z");
        Wert(Ordner(z, "1: G"), "max A", "kN", 6);
        Wert(Ordner(z, "2: S"), "max A", "t", 4);  // unknown unit: read as a force, with a warning
        Speichere();
    }

    // position is the file name without ".qxx"; a name no builder has saved, such as "X9", stands
    // for a missing source.
    static LUData Nimm(const char* position, int modus, double faktor = 1.0) {
        LUData lu;
        lu.position = position;
        lu.auflager = "A";
        lu.einwModus = modus;
        lu.Faktor = faktor;
        return lu;
    }

    // The slab: its own actions 1 (permanent) and 2 (variable), one stale
    // action of an earlier take-over, and the take-overs.
    void Platte(std::vector<LUData> uebernahmen, int userAltGroup = 0) {
        const QXDOM_HANDLE doc = NewDocument("Platte.qxx");
        const QXDOM_HANDLE input = QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input");
        LKEinwirkung alt = Einwirkung(7, 1, 5);
        // A nonzero indexLuda marks an action as created by the take-over with that place in the
        // list, counted from 1. Reading removes such actions, while 1 and 2 carry no mark and
        // stay.
        alt.indexLuda = 1;
        Einstellungen(input, {Einwirkung(1, 0), Einwirkung(2, 1, userAltGroup), alt});
        CLastUebernahme liste;
        liste.Records() = std::move(uebernahmen);
        liste.WriteData(input);
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }
    void Lies(TestPosition& p) {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(Path("Platte.qxx"));
        ASSERT_NE(doc, 0u);
        // Has to be set before ReadData, since the take-over reports its warnings while reading
        // and the tests count them through Messages().
        p.m_melde = kelf::ZeigePositionsMeldung;  // as the hosts show what the position tells
        p.ReadData(doc);
        QXDOM_CloseDoc(doc);
    }
    // Returns a pointer into p's own vector, or nullptr if no action has that number. It is valid
    // only while p lives and its actions are not changed.
    static const LKEinwirkung* Aktion(const TestPosition& p, int nr) {
        for (const LKEinwirkung& a : p.m_lkData.einwirkungen)
            if (a.einw == nr) return &a;
        return nullptr;
    }
    // val holds the forces in x, y, z at 0 to 2 and the moments about x, y, z at 3 to 5, so index
    // 2 is the vertical force.
    static double Fz(const LULoad& l) { return l.val[2].GetValue(); }

    QXDOM_HANDLE quelle_ = 0;
};

TEST_F(LUProjekt, ColumnBeamAndRoofBecomeLoadsAndActionsOfTheSlab) {
    Stuetze();
    Traeger();
    Dach();
    // The order given here fixes both the index into Records() and the indexLuda of created
    // actions: column 1, beam 2.
    Platte({Nimm("S1", 2), Nimm("T1", 2), Nimm("D1", 1, -1.0)});
    TestPosition p;
    Lies(p);
    const auto& r = p.m_lastUebernahme.Records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(Aktion(p, 7), nullptr) << "the stale action of an earlier reading is gone";

    // Column: renumbered folders, moment split off, maximum and minimum.
    const LUData& s = r[0];
    EXPECT_EQ(s.progModul, "stue23");
    EXPECT_EQ(s.indexLuda, 1);
    // The map is indexed by source action number, so reading entry 4 needs at least five elements;
    // the assertion stops the test before an access out of range.
    ASSERT_GE(s.EinwSrc2DestMax.size(), 5u);
    EXPECT_EQ(s.EinwSrc2DestMax[1], 1);  // permanent onto the slab's own action 1
    EXPECT_EQ(s.EinwSrc2DestMax[2], 2);  // variable onto the slab's own action 2
    EXPECT_EQ(s.EinwSrc2DestMax[4], 2);  // folder 7 is action 4 of the second variable group
    // Six loads from six values: 100 in action 1; 40, 15, 8 and 5 in action 2; -10 in the created
    // minimum action.
    ASSERT_EQ(s.m_load.size(), 6u);
    EXPECT_TRUE(std::is_sorted(s.m_load.begin(), s.m_load.end(),
                               [](const LULoad& a, const LULoad& b) { return a.lc < b.lc; }));
    EXPECT_EQ(s.m_load[0].lc, 1);
    EXPECT_DOUBLE_EQ(Fz(s.m_load[0]), 100);
    EXPECT_EQ(s.m_load[0].ltype, kLoadKindPoint);
    // action 2: 40 down, 15 of the renumbered folder, the moment 8 about y, the force 5 in x
    std::vector<std::array<double, 6>> zwei;
    for (const LULoad& l : s.m_load)
        if (l.lc == 2)
            zwei.push_back({l.val[0].GetValue(), l.val[1].GetValue(), l.val[2].GetValue(),
                            l.val[3].GetValue(), l.val[4].GetValue(), l.val[5].GetValue()});
    ASSERT_EQ(zwei.size(), 4u);
    EXPECT_EQ(zwei[0], (std::array<double, 6>{0, 0, 40, 0, 0, 0}));
    EXPECT_EQ(zwei[1], (std::array<double, 6>{0, 0, 15, 0, 0, 0}));
    EXPECT_EQ(zwei[2], (std::array<double, 6>{0, 0, 0, 0, 8, 0}));
    EXPECT_EQ(zwei[3], (std::array<double, 6>{5, 0, 0, 0, 0, 0}));
    // Loads are sorted by lc, and the minimum's action is created after the slab's own 1 and 2, so
    // its higher number puts it last.
    const LULoad& minimum = s.m_load.back();
    EXPECT_DOUBLE_EQ(Fz(minimum), -10);
    const LKEinwirkung* minAktion = Aktion(p, minimum.lc);
    ASSERT_NE(minAktion, nullptr);
    EXPECT_EQ(minAktion->indexLuda, 1);
    EXPECT_EQ(minAktion->maxmin, 1);
    EXPECT_GT(minAktion->alternativgruppe, 0);
    // Platte() wrote action 2 with group 0, so a shared nonzero group can only come from this
    // reading.
    EXPECT_EQ(Aktion(p, 2)->alternativgruppe, minAktion->alternativgruppe)
        << "maximum and minimum exclude each other";

    // Beam: one load for the alternative group acting only vertically, in a
    // group of its own, not that of the column.
    const LUData& t = r[1];
    ASSERT_EQ(t.m_load.size(), 2u);
    EXPECT_EQ(t.m_load[0].lc, 1);
    EXPECT_DOUBLE_EQ(Fz(t.m_load[0]), 30);
    EXPECT_DOUBLE_EQ(Fz(t.m_load[1]), 12);  // the larger of 12 and 9
    const LKEinwirkung* gruppe = Aktion(p, t.m_load[1].lc);
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(gruppe->indexLuda, 2);
    EXPECT_GT(gruppe->alternativgruppe, 0);
    // With a common group number the beam's load could never act together with the column's loads
    // in that group.
    EXPECT_NE(gruppe->alternativgruppe, minAktion->alternativgruppe);

    // Roof: factor -1 on every value, settings and spacing from its own places.
    const LUData& d = r[2];
    EXPECT_DOUBLE_EQ(d.e, 2.5);
    ASSERT_EQ(d.m_load.size(), 2u);
    EXPECT_DOUBLE_EQ(Fz(d.m_load[0]), -6);
    // 4 * -1 = -4: the number given in "t" is taken over without conversion.
    EXPECT_DOUBLE_EQ(Fz(d.m_load[1]), -4);
    EXPECT_EQ(d.m_load[1].lc, 2);
    const auto& meldungen = Messages();
    // Exactly one message also shows that column and beam were read without a warning.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].text.find("D1"), std::string::npos);
    EXPECT_NE(meldungen[0].text.find("'t'"), std::string::npos);
}

TEST_F(LUProjekt, ReadingTwiceGivesTheSameActionsAndLeavesTheUsersGroups) {
    Stuetze();
    Platte({Nimm("S1", 2)}, 0);
    TestPosition p;
    Lies(p);
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(Path("Platte.qxx"));
    // Writes the result of the first reading back, including the minimum action already marked
    // with indexLuda 1. If the second reading did not remove it before mapping, the list would
    // grow with each reading.
    p.WriteData(doc);
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);
    TestPosition again;
    Lies(again);
    // Equal sizes are asserted first because the loop uses one index for both vectors.
    ASSERT_EQ(again.m_lkData.einwirkungen.size(), p.m_lkData.einwirkungen.size());
    for (std::size_t i = 0; i < p.m_lkData.einwirkungen.size(); ++i) {
        EXPECT_EQ(again.m_lkData.einwirkungen[i].einw, p.m_lkData.einwirkungen[i].einw);
        EXPECT_EQ(again.m_lkData.einwirkungen[i].indexLuda, p.m_lkData.einwirkungen[i].indexLuda);
    }

    // Without any take-over only created actions go; an own action alone in its group keeps it.
    Platte({}, 3);
    TestPosition ohne;
    Lies(ohne);
    // Actions 1, 2 and 7 were written; 7 goes because of its mark even though the take-over list
    // is empty.
    ASSERT_EQ(ohne.m_lkData.einwirkungen.size(), 2u);
    EXPECT_EQ(Aktion(ohne, 2)->alternativgruppe, 3);
}

TEST_F(LUProjekt, BadSourceValuesStopOnlyThatTakeOver) {
    for (const double schlecht :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // Only "max Az" of the permanent folder is bad, yet the whole column must yield no load,
        // its valid 40 and 15 included.
        Stuetze(schlecht);
        Traeger();
        Platte({Nimm("S1", 2), Nimm("T1", 2), Nimm("X9", 2)});
        // The message service is shared by the whole process, so without clearing, the second pass
        // would also count the messages of the first.
        ui::MessageService::instance().clear();
        TestPosition p;
        Lies(p);
        const auto& r = p.m_lastUebernahme.Records();
        EXPECT_TRUE(r[0].m_load.empty());
        EXPECT_TRUE(r[0].EinwSrc2DestMax.empty());
        EXPECT_EQ(r[1].m_load.size(), 2u);
        EXPECT_TRUE(r[2].m_load.empty());
        std::string alle;
        for (const auto& m : Messages()) alle += m.text + "\n";
        EXPECT_NE(alle.find("S1"), std::string::npos) << alle;
        EXPECT_NE(alle.find("max Az"), std::string::npos) << alle;
        EXPECT_NE(alle.find("X9"), std::string::npos) << alle;
        // The missing source in a box of its own, the list's messages together after it.
        ASSERT_EQ(Messages().size(), 2u) << alle;
        // X9 is last in the list, but its message comes first.
        EXPECT_NE(Messages()[0].text.find("'X9'"), std::string::npos);
        EXPECT_NE(Messages()[1].text.find("S1"), std::string::npos);
        for (const ui::MessageRecord& m : Messages()) {
            EXPECT_EQ(m.caption, "Lastübernahme");
            EXPECT_EQ(m.icon, ui::MsgIcon::Warning);
        }
        // Covers both the stale action 7 and anything the failed column might have created before
        // it stopped.
        for (const LKEinwirkung& a : p.m_lkData.einwirkungen) EXPECT_NE(a.indexLuda, 1) << a.einw;
    }
    // A value without a number at all.
    Stuetze();
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(Path("S1.qxx"));
    // Follows first children through "Auflager", "z-z" and "1: G" to "max Az", so it depends on
    // the order in which Stuetze() creates its folders.
    QXDOM_HANDLE v = QXDOM_FindFirstChild(
        QXDOM_FindFirstChild(
            QXDOM_FindFirstChild(
                QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "exports"), "folder"),
                "folder"),
            "folder"),
        "value");
    QXDOM_DeleteAttr(v, "val");
    QXDOM_SaveDoc(doc);
    QXDOM_CloseDoc(doc);
    Platte({Nimm("S1", 2)});
    TestPosition p;
    Lies(p);
    EXPECT_TRUE(p.m_lastUebernahme.Records()[0].m_load.empty());
}

TEST_F(LUProjekt, DeveloperLogsOnlyWithTheSwitchAndOnlyInTheLogFolder) {
    Stuetze();
    Platte({Nimm("S1", 2)});
    const fs::path logs = project_.path() / "logs";
    settings::theRegSettings().developerLogDir = logs.string();
    // A value inherited from the shell would switch the logs on and spoil the first half of the
    // test.
    unsetenv("DUDIRIVA");
    {
        TestPosition p;
        Lies(p);
    }
    EXPECT_FALSE(fs::exists(logs));
    // The switch is the variable matching developerUser, so the value is taken from the setting
    // itself.
    setenv("DUDIRIVA", settings::theRegSettings().developerUser.c_str(), 1);
    {
        TestPosition p;
        Lies(p);
    }
    // The environment belongs to the process, so the variable is removed before the checks to keep
    // later tests from logging.
    unsetenv("DUDIRIVA");
    // The names are compared literally, including the double t in "LastenGetrenntt.log".
    for (const char* name : {"LuData_1.log", "Lasten.log", "LastenGetrenntt.log"}) {
        EXPECT_TRUE(fs::exists(logs / name)) << name;
        EXPECT_FALSE(fs::exists(project_.path() / name)) << name;
    }
    std::ifstream in(logs / "LuData_1.log");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("Calc() Ende"), std::string::npos);
    // Richtung counts the axes from 0, so 2 is the vertical; the blank after "Einw=" is part of
    // the expected text.
    EXPECT_NE(text.find("Einw= 1, Typ=10, Richtung=2"), std::string::npos) << text;
}

}  // namespace
