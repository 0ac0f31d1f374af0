/*
 * Exercises the slab model end to end on small hand-built data: helper functions make points,
 * loads, supports and plates with only the fields a case needs, the tests put them into a
 * CKelfData's lists, call one operation and compare the state it leaves. Objects refer to each
 * other in two ways, by list position (a line's end points, a hole's plate) and by numbers in
 * comma-separated text (loads, supports, beams), and the tests cover both. Operations that derive
 * state, such as counting, binding variables or computing areas, are called after the lists are
 * filled. RecordingAnbindung and FakePurnFall stand in for the drawing side and the punching
 * chapter.
 */
#include "model/kelf_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "common/vardef/var_def_entry.h"
#include "model/kelf_geometrie.h"

namespace {

// X and Y are formula values in the model; assigning a double gives them a plain number, while
// tests that need a formula overwrite it with SetText.
CKelfPunkt Punkt(int nr, double x, double y) {
    CKelfPunkt p;
    p.PunktNummer = nr;
    p.X = x;
    p.Y = y;
    return p;
}

// What the numbers in liste refer to depends on typ: in these tests types 1, 5 and 6 name points
// and type 3 names regions. Passing the wrong type therefore changes which objects the load
// touches, not just how it acts.
CKelfLast Last(int nr, int typ, const char* liste, int lastfall = 1) {
    CKelfLast l;
    l.LastNummer = nr;
    l.LastTyp = typ;
    l.Liste = liste;
    l.LastFallnummer = lastfall;
    return l;
}

CKelfAuflager Lager(int nr, int typ, const char* liste) {
    CKelfAuflager a;
    a.AuflagerNummer = nr;
    a.AuflagerTyp = typ;
    a.Liste = liste;
    return a;
}

// LochinRegion keeps its default, which makes the region a plate; a test that wants a hole sets
// that position afterwards.
CKelfRegion Platte(int nr, float dicke) {
    CKelfRegion r;
    r.RegionsNummer = nr;
    r.RegionDicke = dicke;
    return r;
}

// Records what the model asks of the attached subsystems.
struct RecordingAnbindung : IKelfAnbindung {
    void DrawGraph2D(CKelfData&) override { ++draw2D; }
    void DrawGraph3D(CKelfData&) override { ++draw3D; }
    void SetPurnPunktIndex(int index) override { purnIndex = index; }
    int draw2D = 0;
    int draw3D = 0;
    // Starts at 99 so that the -1 expected after Clear can only have come from a call to
    // SetPurnPunktIndex.
    int purnIndex = 99;
};

TEST(KelfData, NewModelDefaults) {
    const CKelfData d;
    EXPECT_TRUE(d.Punkte.IsEmpty());
    EXPECT_TRUE(d.Linien.IsEmpty());
    EXPECT_TRUE(d.Regionen.IsEmpty());
    EXPECT_TRUE(d.Auflager.IsEmpty());
    EXPECT_TRUE(d.Lasten.IsEmpty());
    EXPECT_TRUE(d.FEKnoten.empty());
    EXPECT_FALSE(d.Ergebnis.HasData());
    EXPECT_FALSE(d.HatErgebnisse());
    EXPECT_EQ(d.Netzgroesse, -1.0);
    // A new model reports one load case although its load list is empty; CountLastfaelle on the
    // same empty list gives 0, so the two states differ until somebody counts.
    EXPECT_EQ(d.AnzahlLastfaelle, 1);
    EXPECT_EQ(d.AnzahlKollektive(), 0);
    // The ten entries exist from the start, so code may write Anmerkungen[3] without resizing.
    // ASSERT stops the test here if the count is off.
    ASSERT_EQ(d.Anmerkungen.size(), 10u);
    for (const std::string& a : d.Anmerkungen) EXPECT_TRUE(a.empty());
    EXPECT_EQ(d.Darstellung.BildBreite, 600);
    EXPECT_EQ(d.Darstellung.BildHoehe, 400);
    EXPECT_EQ(d.Darstellung.ErgFaktor, -1.0);
    EXPECT_EQ(d.Darstellung.DrawAnzColor, 10);
    // Colours are packed as red + 256 * green + 65536 * blue; equal parts of 192 give the grey
    // 12632256.
    EXPECT_EQ(d.Darstellung.ColorObjektPlatte, 192 + 256 * 192 + 65536 * 192);
    EXPECT_EQ(d.Darstellung.ColorSymbolLast, 90 + 256 * 90 + 65536 * 255);
    EXPECT_EQ(d.Darstellung.TypSchriftLast, 5);
    EXPECT_EQ(d.Darstellung.SchriftGroesseBemassung, 15);
    // Program data of the base part.
    EXPECT_EQ(d.m_progName, "KELF");
    EXPECT_TRUE(d.m_moduleName.empty());
    EXPECT_EQ(d.m_version, 0.1);
    EXPECT_EQ(d.m_info.norm, 1);
    EXPECT_EQ(d.m_selectedResult, -1);
    // Options and state after Clear.
    EXPECT_EQ(d.Nachkommastellen, 2);
    EXPECT_EQ(d.Mittelungstyp, 1);
    EXPECT_EQ(d.AuflagerSchriftAnz, 3);
    EXPECT_EQ(d.Norm, 0);
    EXPECT_EQ(d.Bildungsart, 2);
    EXPECT_EQ(d.Lastverhaeltnisfaktor, 1);
    // Not the same field as Darstellung.BildBreite, which is 600 in the same new model.
    EXPECT_EQ(d.BildBreite, 10.0);
    EXPECT_EQ(d.ZeichenGroesse, 5.0);
    EXPECT_EQ(d.ErgebnisKomponente, -1);
    EXPECT_EQ(d.ErgebnisDarstellung, -1);
    EXPECT_EQ(d.Raster_x, 1.0);
    EXPECT_EQ(d.AltesDokument, 0);
    EXPECT_EQ(d.Bettung.BettungsID, 0);
    EXPECT_EQ(d.Bettung.AnzeigeKomponente, -1);
}

TEST(KelfData, ClearEmptiesEverythingButKeepsLKManuellAndTheResultArray) {
    CKelfData d;
    RecordingAnbindung anbindung;
    // The model is given the address of a local object that is destroyed before d, so the test
    // detaches it again with SetAnbindung(nullptr) before the scope ends.
    d.SetAnbindung(&anbindung);
    d.Punkte.AddTail(Punkt(1, 0, 0));
    d.Lasten.AddTail(Last(1, 3, "1"));
    d.Kollektive.push_back({"1,35*(1)", "LK 1", 1});
    d.Verformungen.AddTail(CKelfVerformung{});
    d.Massketten.AddTail(CKelfMasskette{});
    d.Anmerkungen[3] = "text";
    d.Netzgroesse = 0.5;
    d.Norm = 10;
    d.Darstellung.LKManuell = 1;
    d.Darstellung.BildBreite = 800;
    d.Bettung.BettungsID = 2;
    // Array and maxNode are set separately, which lets the checks after Clear tell apart an
    // allocated array and a model that has results.
    ASSERT_TRUE(d.Ergebnis.Alloc(4, 1, 1, 36));
    d.maxNode = 4;

    d.Clear();
    EXPECT_TRUE(d.Punkte.IsEmpty());
    EXPECT_TRUE(d.Lasten.IsEmpty());
    EXPECT_TRUE(d.Verformungen.IsEmpty());
    EXPECT_TRUE(d.Massketten.IsEmpty());
    EXPECT_EQ(d.AnzahlKollektive(), 0);
    EXPECT_EQ(d.Anmerkungen, std::vector<std::string>(10));
    EXPECT_EQ(d.Netzgroesse, -1.0);
    EXPECT_EQ(d.Norm, 0);
    EXPECT_EQ(d.Darstellung.BildBreite, 600);
    EXPECT_EQ(d.Darstellung.LKManuell, 1);  // Clear leaves it
    EXPECT_EQ(d.Bettung.BettungsID, 0);
    EXPECT_EQ(d.maxNode, 0);
    EXPECT_TRUE(d.Ergebnis.HasData());  // only DeleteErgebnisse frees it
    // The array is still allocated but maxNode is back to 0, so HatErgebnisse must not be read as
    // "memory is allocated", nor HasData as "results are valid".
    EXPECT_FALSE(d.HatErgebnisse());
    EXPECT_EQ(anbindung.purnIndex, -1);  // an open punching chapter loses its point

    // The attachment survives Clear: the recorder set before it still receives both redraw
    // requests.
    d.Redraw2D();
    d.Redraw3D();
    EXPECT_EQ(anbindung.draw2D, 1);
    EXPECT_EQ(anbindung.draw3D, 1);
    d.SetAnbindung(nullptr);
    d.Redraw2D();  // nothing attached: nothing happens
    EXPECT_EQ(anbindung.draw2D, 1);
}

// The factor is 0.03 because the thickness is in cm and the element size in m: 3 * 20 cm = 60 cm =
// 0.60 m.
TEST(KelfData, DefaultElementSizeIsThreeTimesTheThinnestPlate) {
    CKelfData d;
    d.CalcDefaultNetzgroesse();
    EXPECT_EQ(d.Netzgroesse, -1.0);  // no region: unchanged

    // AddTail returns the position of the new element; it is kept because a hole refers to its
    // plate by position, not by number.
    const auto p20 = d.Regionen.AddTail(Platte(1, 20.0f));
    d.Regionen.AddTail(Platte(2, 30.0f));
    CKelfRegion loch = Platte(3, 10.0f);
    loch.LochinRegion = p20;
    d.Regionen.AddTail(loch);
    d.CalcDefaultNetzgroesse();
    // 0.03 x 20 cm = 0.60 m; the 10 cm hole does not count.
    EXPECT_NEAR(d.Netzgroesse, 0.60, 1e-12);

    CKelfData nurLoecher;
    CKelfData traeger;
    const auto platte = traeger.Regionen.AddTail(Platte(1, 20.0f));
    // The plate lives in a second model so that the hole has a valid parent while nurLoecher
    // itself contains nothing but a hole.
    loch.LochinRegion = platte;
    nurLoecher.Regionen.AddTail(loch);
    nurLoecher.CalcDefaultNetzgroesse();
    EXPECT_EQ(nurLoecher.Netzgroesse, -1.0);  // never 0.03 x 1000 = 30 m
}

// The answer is 1 only if a geometric load (type 5 or 6) names the point and neither a point load
// (type 1) nor a point support (type 1) does. Numbers that mean lines or regions must not match: a
// line support on "4" leaves the result at 1, and an area load on "4" leaves it at 0.
TEST(KelfData, IsGeomLastPunkt) {
    struct Case {
        const char* what;
        std::vector<CKelfLast> lasten;
        std::vector<CKelfAuflager> lager;
        int expected;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, {}, 0},
        {"geometric line load only", {Last(1, 6, "1,4")}, {}, 1},
        {"geometric point load only", {Last(1, 5, "4")}, {}, 1},
        {"point load and geometric load", {Last(1, 5, "4"), Last(2, 1, "4")}, {}, 0},
        {"point support and geometric load", {Last(1, 5, "4")}, {Lager(1, 1, "4")}, 0},
        {"line support naming line 4 and geometric load", {Last(1, 5, "4")}, {Lager(1, 2, "4")}, 1},
        {"geometric load on another point", {Last(1, 5, "3,5")}, {}, 0},
        {"area load on region 4", {Last(1, 3, "4")}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKelfData d;
        for (const CKelfLast& l : c.lasten) d.Lasten.AddTail(l);
        for (const CKelfAuflager& a : c.lager) d.Auflager.AddTail(a);
        EXPECT_EQ(d.IsGeomLastPunkt(4), c.expected);
    }
}

// The numbers 3, 1, 3, 7 give 3: neither the number of loads (4) nor the highest load case (7).
// Gaps in the numbering are allowed.
TEST(KelfData, CountLastfaelleCountsDistinctNumbers) {
    CKelfData d;
    d.CountLastfaelle();
    EXPECT_EQ(d.AnzahlLastfaelle, 0);
    d.Lasten.AddTail(Last(1, 3, "1", 3));
    d.Lasten.AddTail(Last(2, 3, "1", 1));
    d.Lasten.AddTail(Last(3, 2, "1", 3));
    d.Lasten.AddTail(Last(4, 1, "1", 7));
    d.CountLastfaelle();
    EXPECT_EQ(d.AnzahlLastfaelle, 3);
}

TEST(KelfData, SupportLinesMeetingEndToStart) {
    CKelfData d;
    const auto a = d.Punkte.AddTail(Punkt(1, 0, 0));
    const auto b = d.Punkte.AddTail(Punkt(2, 4, 0));
    const auto c = d.Punkte.AddTail(Punkt(3, 4, 3));
    const auto e = d.Punkte.AddTail(Punkt(4, 9, 9));
    // Lines hold list positions of their end points, so the points have to be in d.Punkte before a
    // line can be built.
    auto linie = [&](int nr, const CKelfListPos<CKelfPunkt>& s, const CKelfListPos<CKelfPunkt>& t) {
        CKelfLinie l;
        l.LinienNummer = nr;
        l.StartPunkt = s;
        l.EndPunkt = t;
        d.Linien.AddTail(l);
    };
    linie(1, a, b);
    linie(2, b, c);
    linie(3, e, c);
    for (int nr : {1, 2, 3, 99}) {  // 99: the line does not exist
        CKelfLagerLinie ll;
        ll.LinienNummer = nr;
        d.LagerLinien.push_back(ll);
    }
    d.CountLagerLinienAnschluesse();
    EXPECT_EQ(d.LagerLinien[0].AnzAnfang, 1);
    EXPECT_EQ(d.LagerLinien[0].AnzEnde, 2);
    EXPECT_EQ(d.LagerLinien[1].AnzAnfang, 2);
    EXPECT_EQ(d.LagerLinien[1].AnzEnde, 2);  // line 3 ends at point 3 too
    EXPECT_EQ(d.LagerLinien[2].AnzAnfang, 1);
    EXPECT_EQ(d.LagerLinien[2].AnzEnde, 2);
    EXPECT_EQ(d.LagerLinien[3].AnzAnfang, 1);
    EXPECT_EQ(d.LagerLinien[3].AnzEnde, 1);
}

TEST(KelfData, DeleteErgebnisseKeepsInputAndDropsTheNodesOfSupportsAndLoads) {
    CKelfData d;
    d.Punkte.AddTail(Punkt(1, 0, 0));
    for (int typ = 1; typ <= 6; ++typ) {
        d.Lasten.AddTail(Last(typ, typ, "1"));
        // Mesh nodes are stored per load index and load type; the lookup at the end of the test
        // uses the same pair, index typ - 1 with type typ. One load of each type makes sure that
        // no type's node list is left behind.
        CKelfNetz::SetzeKnoten(d.LastKnoten, static_cast<std::size_t>(typ - 1), typ, "5,6");
    }
    d.Auflager.AddTail(Lager(1, 1, "1"));
    CKelfNetz::SetzeKnoten(d.AuflagerKnoten, 0, 1, "5");
    d.FEKnoten.resize(3);
    d.FEElemente.resize(1);
    d.FEElementeVernetzt.resize(1);
    d.LagerLinien.resize(2);
    CKelfSchnittlinie schnitt;
    schnitt.Nummer = 4;
    schnitt.EndeX = 6.0;
    d.SetzeSchnittVerlauf(*d.Schnittlinien.AddTail(schnitt).Get(), {{1, 2}, {2, 3}, {0.5, 1.5}}, {3.0, 4.0});
    // Checked before the deletion, since a nullptr afterwards proves nothing if the values were
    // not stored in the first place.
    ASSERT_NE(d.SchnittWerteVon(*d.Schnittlinien.GetHead()), nullptr);
    d.Grundbewehrung.resize(2);
    d.AusgabeCodes = {100000, 220009};
    d.PurnAZmaxLK = {1, 2, 3};
    d.VedAusLast = {1.0};
    d.ListeAusKnoten = "1,2";
    d.NachweiseVorhanden = 111;
    // Needed for the bedding result to be freed below: without value sets DeleteErgebnisse leaves
    // that field allocated, as BeddingResultStaysWithoutValueSets shows.
    d.Bettung.Werte.resize(1);
    ASSERT_TRUE(d.BettungsErgebnis.Feld.Alloc(3, 1, 1, 4));
    ASSERT_TRUE(d.Ergebnis.Alloc(3, 1, 1, 36));
    d.maxNode = 3;
    d.ErgebnisKomponente = 4;
    d.Darstellung.DrawTyp = 2;
    ASSERT_TRUE(d.HatErgebnisse());

    d.DeleteErgebnisse();
    EXPECT_FALSE(d.HatErgebnisse());
    EXPECT_FALSE(d.Ergebnis.HasData());
    EXPECT_FALSE(d.BettungsErgebnis.Feld.HasData());
    EXPECT_EQ(d.maxNode, 0);
    EXPECT_EQ(d.ErgebnisKomponente, -1);
    EXPECT_EQ(d.Darstellung.DrawTyp, 0);
    EXPECT_EQ(d.NachweiseVorhanden, 0);
    EXPECT_TRUE(d.FEKnoten.empty());
    EXPECT_TRUE(d.FEElemente.empty());
    EXPECT_EQ(d.FEElementeVernetzt.size(), 1u);  // rebuilt by the next mesh import
    EXPECT_TRUE(d.LagerLinien.empty());
    // Input stays: the section line without its mesh crossings, the output selection and the
    // basic reinforcement.
    ASSERT_EQ(d.Schnittlinien.GetCount(), 1u);
    EXPECT_EQ(d.Schnittlinien.GetHead()->Nummer, 4);
    EXPECT_EQ(d.Schnittlinien.GetHead()->EndeX, 6.0);
    EXPECT_EQ(d.SchnittKreuzungenVon(*d.Schnittlinien.GetHead()), nullptr);
    EXPECT_EQ(d.SchnittWerteVon(*d.Schnittlinien.GetHead()), nullptr);
    EXPECT_EQ(d.Grundbewehrung.size(), 2u);
    EXPECT_EQ(d.AusgabeCodes.size(), 2u);
    EXPECT_TRUE(d.PurnAZmaxLK.empty());
    EXPECT_TRUE(d.VedAusLast.empty());
    EXPECT_TRUE(d.ListeAusKnoten.empty());
    EXPECT_EQ(d.AuflagerFEKnoten(0, 1), "");
    // The loads themselves remain in the list; what is gone is their assignment to mesh nodes,
    // which would otherwise refer to nodes of a mesh that no longer exists.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(d.LastFEKnoten(i, static_cast<int>(i) + 1), "") << i;
    EXPECT_EQ(d.Punkte.GetCount(), 1u);
    EXPECT_EQ(d.Lasten.GetCount(), 6u);
}

// Same allocation as in the test above but with Bettung.Werte empty, which is the one condition
// that keeps the field.
TEST(KelfData, BeddingResultStaysWithoutValueSets) {
    CKelfData d;
    ASSERT_TRUE(d.BettungsErgebnis.Feld.Alloc(3, 1, 1, 4));
    d.DeleteErgebnisse();
    EXPECT_TRUE(d.BettungsErgebnis.Feld.HasData());
}

TEST(KelfData, NewPointNumbersNeverReuseANamedNumber) {
    CKelfData d;
    // Asking for a number does not reserve it: AddPunkt right after still gets 1.
    EXPECT_EQ(d.NeuePunktNummer(), 1);
    EXPECT_EQ(d.AddPunkt(0.0, 0.0), 1);
    EXPECT_EQ(d.AddPunkt(5.0, 0.0), 2);
    EXPECT_EQ(d.AddPunkt(5.00005, -0.00005), 2);  // the same point: nothing added
    EXPECT_EQ(d.Punkte.GetCount(), 2u);
    EXPECT_EQ(d.FindPunkt(5.0, 0.0), 2);
    // 0 means not found, which works because numbering starts at 1. An offset of 0.00005 per
    // coordinate still matches and 0.0002 does not, so the tolerance lies between them.
    EXPECT_EQ(d.FindPunkt(5.0, 0.0002), 0);

    // Point 7 is first in the list but the highest: the next number is 8.
    CKelfData e;
    e.Punkte.AddTail(Punkt(7, 1, 1));
    e.Punkte.AddTail(Punkt(3, 2, 2));
    EXPECT_EQ(e.AddPunkt(3.0, 3.0), 8);

    // Point 2 is deleted while a point support and a geometric load still name
    // it: a new point must not take number 2.
    d.Auflager.AddTail(Lager(1, 1, "2"));
    d.Punkte.Remove(d.GetPunkt(2));
    // Only point 1 is left, yet the support still names 2, so the next number is 3. Reusing 2
    // would silently attach the old support to the new point.
    EXPECT_EQ(d.NeuePunktNummer(), 3);
    d.Auflager.RemoveAll();
    // The supports are gone, so now the load's list alone has to keep number 2 blocked.
    d.Lasten.AddTail(Last(1, 6, "1,2"));
    EXPECT_EQ(d.AddPunkt(9.0, 9.0), 3);
    EXPECT_EQ(d.GetPunkt(3)->X.GetValue(), 9.0);

    // Lines: line supports, line loads and beams count.
    CKelfLinie l;
    l.LinienNummer = 1;
    d.Linien.AddTail(l);
    EXPECT_EQ(d.NeueLinienNummer(), 2);
    CKelfBalken b;
    b.Liste = "1,4";
    d.Balken.AddTail(b);
    EXPECT_EQ(d.NeueLinienNummer(), 5);
}

TEST(KelfData, UpdateVariablesBindsPointAndLoadValuesToThePositionTable) {
    CKelfData d;
    auto a = std::make_unique<CVarDefVariable>();
    a->varName = "a";
    a->desc = "Spannweite";
    a->unit = "m";
    a->value = 3.0;
    // The definition list takes over ownership; a is null from here on.
    d.m_varDefs.Add(std::move(a));
    CKelfPunkt p = Punkt(1, 0, 0);
    p.X.SetText("a*2");
    d.Punkte.AddTail(p);
    CKelfLast l = Last(1, 3, "1");
    l.Pza.SetText("a+1");
    d.Lasten.AddTail(l);
    CKelfBalken b;
    b.Breite.SetText("a");
    d.Balken.AddTail(b);

    // Binds the points and loads that are in the lists at this moment, so it has to follow the
    // additions. With a = 3, "a*2" gives 6 and "a+1" gives 4.
    d.UpdateVariables();
    EXPECT_EQ(d.Punkte.GetHead()->X.GetVariableTable(), &d.m_varTable);
    EXPECT_DOUBLE_EQ(d.Punkte.GetHead()->X.GetValue(), 6.0);
    EXPECT_DOUBLE_EQ(d.Lasten.GetHead()->Pza.GetValue(), 4.0);
    EXPECT_NE(d.Balken.GetHead()->Breite.GetVariableTable(), &d.m_varTable);  // beams keep theirs
}

// A punching case with one formula value.
struct FakePurnFall : IKelfPurnFall {
    // Copies the whole case including its formula, and the caller owns the copy.
    std::unique_ptr<IKelfPurnFall> Clone() const override { return std::make_unique<FakePurnFall>(*this); }
    // The model knows punching cases only through the interface, so this call is how
    // UpdateVariables reaches formula values inside them.
    void BindVariables(CVariableTable& table) override { wert.SetVariableTable(table); }
    // The name "wert" must be the same here and in ReadData, or a written value would not be found
    // again.
    void WriteData(QXDOM_HANDLE element) const override { WriteFormulaValue(element, "wert", wert); }
    void ReadData(QXDOM_HANDLE element) override { wert.ReadDom(element, "wert"); }
    CFormulaValue wert;
};

TEST(KelfData, UpdateVariablesBindsPunchingCasesAndClearEmptiesTheTable) {
    CKelfData d;
    auto a = std::make_unique<CVarDefVariable>();
    a->varName = "d";
    a->value = 0.25;
    d.m_varDefs.Add(std::move(a));
    auto fall = std::make_unique<FakePurnFall>();
    fall->wert.SetText("d*4");
    d.PurnDaten.push_back(std::move(fall));
    d.UpdateVariables();
    // Read through PurnDaten because fall was moved from. The cast holds since the list's one
    // element is a FakePurnFall; 0.25 * 4 = 1.0.
    EXPECT_DOUBLE_EQ(static_cast<FakePurnFall&>(*d.PurnDaten[0]).wert.GetValue(), 1.0);

    d.Clear();
    EXPECT_TRUE(d.PurnDaten.empty());
    EXPECT_EQ(d.m_varDefs.GetSize(), 0);
    // Definitions and the table of values are separate stores; both must be empty, or formulas of
    // the next position could still resolve old names.
    EXPECT_TRUE(d.m_varTable.GetVariables().empty());
}

struct LKCase {
    const char* what;
    // The combination code passed to UpdateLKData, not the stored Norm, which uses a different
    // numbering (see LKCodeAusNorm).
    int code;
    int flags[6];  // TragSV, TragA, staendig, haeufig, nichthaeufig, selten
    int bettungsKombination;
    int idGZ2;
    int altesDokument;
    CKelfLKSchalter expected;
};

// The order of kinds is that of LKCase::flags, so a row's flags and its expected kinds can be
// compared position by position.
CKelfLKSchalter Schalter(int code, std::array<bool, 6> kinds, bool gz2, bool strgeo, bool gammaInfAus) {
    CKelfLKSchalter s;
    s.Norm = code;
    s.TragSV = kinds[0];
    s.TragA = kinds[1];
    s.staendig = kinds[2];
    s.haeufig = kinds[3];
    s.nichthaeufig = kinds[4];
    s.selten = kinds[5];
    s.BettungGZ2 = gz2;
    s.BettungSTRGEO = strgeo;
    s.nachweisMitGammaInfAus = gammaInfAus;
    return s;
}

// With the bedding combination on, idGZ2 = 1 selects STR/GEO; with 0 the code decides, code 0
// switching on BettungGZ2 and code 3 switching on selten instead, even though its own flag is 0.
// Without the bedding combination idGZ2 has no effect.
TEST(KelfData, LoadCombinationSwitches) {
    const LKCase cases[] = {
        {"flags map one to one",
         0,
         {1, 0, 1, 0, 1, 0},
         0,
         0,
         0,
         Schalter(0, {true, false, true, false, true, false}, false, false, false)},
        {"EC with bedding: rare kind instead of GZ 2",
         3,
         {1, 0, 0, 0, 0, 0},
         1,
         0,
         0,
         Schalter(3, {true, false, false, false, false, true}, false, false, false)},
        {"DIN with bedding, GZ 2",
         0,
         {1, 0, 0, 0, 0, 0},
         1,
         0,
         0,
         Schalter(0, {true, false, false, false, false, false}, true, false, false)},
        {"bedding STR/GEO",
         4,
         {1, 1, 0, 0, 0, 0},
         1,
         1,
         0,
         Schalter(4, {true, true, false, false, false, false}, false, true, false)},
        {"STR/GEO chosen without bedding combination",
         2,
         {0, 0, 0, 1, 0, 1},
         0,
         1,
         0,
         Schalter(2, {false, false, false, true, false, true}, false, false, false)},
        {"old document",
         3,
         {1, 0, 0, 0, 0, 0},
         0,
         0,
         1,
         Schalter(3, {true, false, false, false, false, false}, false, false, true)},
    };
    for (const LKCase& c : cases) {
        SCOPED_TRACE(c.what);
        CKelfData d;
        d.TragSV = c.flags[0];
        d.TragA = c.flags[1];
        d.staendig = c.flags[2];
        d.haeufig = c.flags[3];
        d.nichthaeufig = c.flags[4];
        d.selten = c.flags[5];
        d.BettungsKombination = c.bettungsKombination;
        d.Bettung.m_id_GZ2 = c.idGZ2;
        d.AltesDokument = c.altesDokument;
        const std::optional<CKelfLKSchalter> geschaltet = d.UpdateLKData(c.code);
        // Must come before the dereference below, since reading an empty optional is undefined.
        ASSERT_TRUE(geschaltet.has_value());
        const CKelfLKSchalter s = *geschaltet;
        EXPECT_EQ(s, c.expected);
        // Applied to the position's load-combination settings.
        const CLKData& lk = d.m_lkData;
        EXPECT_EQ(lk.lknorm, c.code);
        EXPECT_EQ(lk.modus, 3);
        EXPECT_TRUE(lk.mitAlternativLasten);
        // The sense is inverted: the switch says "off" (nachweisMitGammaInfAus), the setting says
        // "on", so an old document yields false here.
        EXPECT_EQ(lk.nachweisMitGammaInf, c.altesDokument == 0);
        EXPECT_EQ(lk.checkSwitches[0], s.TragSV);
        EXPECT_EQ(lk.checkSwitches[1], s.TragA);
        // The slots are not contiguous: index 2 is skipped, so flag position and slot differ by
        // one from staendig onwards.
        EXPECT_EQ(lk.checkSwitches[3], s.staendig);
        EXPECT_EQ(lk.checkSwitches[4], s.haeufig);
        EXPECT_EQ(lk.checkSwitches[5], s.nichthaeufig);
        EXPECT_EQ(lk.checkSwitches[6], s.selten);
        EXPECT_EQ(lk.checkSwitches[14], s.BettungGZ2);
        EXPECT_EQ(lk.checkSwitches[15], s.BettungSTRGEO);
    }
}

TEST(KelfData, CombinationCodeOfEachDesignCode) {
    const std::pair<int, int> cases[] = {{0, 0},  {1, 3},  {2, 2},  {10, 4},
                                         {11, 3}, {12, 3}, {3, -1}, {-1, -1}};
    // Stored and combination codes overlap in value but not in meaning: stored 1 gives 3, while
    // stored 3 is unknown and gives -1.
    for (const auto& [norm, code] : cases) EXPECT_EQ(CKelfData::LKCodeAusNorm(norm), code) << norm;
}

TEST(KelfData, OldDocumentFlagFollowsVersion) {
    EXPECT_TRUE(CKelfData::IstAltesDokument(0.0));
    EXPECT_TRUE(CKelfData::IstAltesDokument(13.09));
    // The limit itself already counts as new; a version of 0.0 counts as old.
    EXPECT_FALSE(CKelfData::IstAltesDokument(13.1));
    EXPECT_FALSE(CKelfData::IstAltesDokument(13.64));
}

}  // namespace

// Area and centroid follow from the outline alone: a 4 × 3 rectangle with one corner stored as
// two point records at the same place still closes; a region listing a line that does not exist
// has no outline, so it gets no area rather than the area of the lines that happen to be there.
TEST(KelfData, RegionAreaFromItsOutline) {
    CKelfData d;
    const auto a = d.Punkte.AddTail(Punkt(1, 0, 0));
    const auto b = d.Punkte.AddTail(Punkt(2, 4, 0));
    const auto c = d.Punkte.AddTail(Punkt(3, 4, 3));
    const auto c2 = d.Punkte.AddTail(Punkt(5, 4, 3));  // same place as point 3
    const auto e = d.Punkte.AddTail(Punkt(4, 0, 3));
    auto linie = [&](int nr, const CKelfListPos<CKelfPunkt>& s, const CKelfListPos<CKelfPunkt>& t) {
        CKelfLinie l;
        l.LinienNummer = nr;
        l.StartPunkt = s;
        l.EndPunkt = t;
        d.Linien.AddTail(l);
    };
    linie(1, a, b);
    linie(2, c, b);  // walked backwards
    linie(3, c2, e);
    linie(4, e, a);
    auto platte = [&](int nr, std::initializer_list<int> linien) {
        CKelfRegion r = Platte(nr, 0.2f);
        // RegionMaxLinien is both the number of lines and the next free index, so it is raised
        // with each entry; four numbers fill indices 0 to 3 and leave it at 4.
        for (int l : linien) r.RegLinienNummer[static_cast<std::size_t>(r.RegionMaxLinien++)] = l;
        d.Regionen.AddTail(r);
    };
    platte(1, {1, 2, 3, 4});
    platte(2, {1, 2, 7, 4});  // line 7 does not exist
    // Area and centroid are stored in the region, so this has to run after points, lines and
    // regions are complete. For region 1 the cross products are 0 + 12 + 12 + 0 = 24, half of
    // which is 12.
    kelf::AktualisiereAbgeleiteteWerte(d);
    // Shoelace by hand: 4 × 3 = 12 m², counter-clockwise, centroid (2, 1.5).
    EXPECT_DOUBLE_EQ(d.GetRegion(1)->Flaeche, 12.0);
    EXPECT_DOUBLE_EQ(d.GetRegion(1)->SchwerpunktX, 2.0);
    EXPECT_DOUBLE_EQ(d.GetRegion(1)->SchwerpunktY, 1.5);
    EXPECT_EQ(d.GetRegion(2)->Flaeche, 0.0);
    EXPECT_TRUE(kelf::RegionUmrissEcken(d, *d.GetRegion(2)).empty());
}
