// The take-over of punching points from a calculated slab: support kind,
// reinforcement and covers, the loads of the selected combinations, line
// loads on load points, bedding, and the refusals of points and indices the
// results do not cover.
#include "punching/modell/durchstanz_uebernahme.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "punching/modell/ved_aus_last.h"
#include "punching/purn_daten.h"
#include "tests/chapters/durchstanz_modell.h"

namespace {

using namespace kelf::durchstanz;
using namespace durchstanztest;

bool Enthaelt(const Meldungen& m, const std::string& teil) {
    for (const std::string& s : m)
        if (s.find(teil) != std::string::npos) return true;
    return false;
}

// Takes point `p` over as a new record of running number `nr`, interior column, no measure.
CPurnDaten& Uebernimm(CKelfData& d, int nr, int p, Meldungen& m, int fall = 0) {
    int aktuell = -1;
    EXPECT_EQ(SelectOrAddPunkt(d, aktuell, nr, p, m), PunktWahl::Neu);
    CPurnDaten& f = *PurnFall(d, aktuell);
    f.ipktnr = p;
    f.ipktid = PunktPosition(d, p);
    UpdatePunktFromModel(d, d, d, f, true, false, d.GetPunkt(p), 0, fall, m);
    return f;
}

TEST(DurchstanzUebernahme, LastPktFollowsTheSupportOfThePoint) {
    // A point counts as supported under a rigid or spring support, not under a free one
    // (0 ≤ vz ≤ 1e-6); a line support carries the points its lines start or end at.
    struct Fall {
        const char* was;
        int typ;
        double vz;
        const char* liste;
        int punkt;
        int lastPkt;
    } faelle[] = {
        {"rigid point support", CKelfAuflager::kPunktlager, -1.0, "5", 5, 0},
        {"free point support", CKelfAuflager::kPunktlager, 0.0, "5", 5, 1},
        {"spring at the free limit", CKelfAuflager::kPunktlager, 1e-6, "5", 5, 1},
        {"spring", CKelfAuflager::kPunktlager, 1e-3, "5", 5, 0},
        {"end of a rigid line support", CKelfAuflager::kLinienlager, -1.0, "2", 3, 0},
        {"start of a rigid line support", CKelfAuflager::kLinienlager, -1.0, "2", 2, 0},
        {"not on the supported line", CKelfAuflager::kLinienlager, -1.0, "2", 1, 1},
    };
    for (const Fall& c : faelle) {
        CKelfData d;
        Platte(d);
        d.Auflager.RemoveAll();
        CKelfAuflager a;
        a.AuflagerNummer = 1;
        a.AuflagerTyp = c.typ;
        a.vz = c.vz;
        a.Liste = c.liste;
        d.Auflager.AddTail(a);
        Meldungen m;
        int aktuell = -1;
        ASSERT_EQ(SelectOrAddPunkt(d, aktuell, 1, c.punkt, m), PunktWahl::Neu) << c.was;
        EXPECT_EQ(PurnFall(d, aktuell)->LastPkt, c.lastPkt) << c.was;
        EXPECT_EQ(PurnFall(d, aktuell)->iUebDiff, -1) << c.was;
    }
}

TEST(DurchstanzUebernahme, GoverningFaceGivesReinforcementAndCovers) {
    // The face needing most reinforcement governs; its other direction is raised to a fifth
    // of the governing value; nothing below 0.001 cm²/m.
    struct Fall {
        double c17, c18, c19, c20;
        double cx, asx, cy, asy;
    } faelle[] = {
        {10, 1, 4, 2, 3.0, 10.0, 4.0, 2.0},    // bottom u: Asy = max(1, 0.2·10)
        {0, 0, 0, 0, 3.0, 0.001, 4.0, 0.001},  // nothing required: bottom covers, the least value
        {1, 10, 4, 2, 3.0, 2.0, 4.0, 10.0},    // bottom v
        {1, 2, 12, 5, 2.0, 12.0, 2.5, 5.0},    // top u: Asy = max(5, 2.4)
        {1, 2, 3, 20, 2.0, 4.0, 2.5, 20.0},    // top v: Asx = max(3, 4)
    };
    for (const Fall& c : faelle) {
        CKelfData d;
        Platte(d);
        const int k = Knoten(2, 2);
        d.Ergebnis.Set(k, kExtremum, 17, c.c17);
        d.Ergebnis.Set(k, kExtremum, 18, c.c18);
        d.Ergebnis.Set(k, kExtremum, 19, c.c19);
        d.Ergebnis.Set(k, kExtremum, 20, c.c20);
        Meldungen m;
        const CPurnDaten& f = Uebernimm(d, 1, 5, m);
        EXPECT_EQ(f.iNode, k);
        EXPECT_DOUBLE_EQ(f.Dboeta.GetValue(), c.cx) << c.c17 << " " << c.c18;
        EXPECT_DOUBLE_EQ(f.Asx.GetValue(), c.asx) << c.c17 << " " << c.c18;
        EXPECT_DOUBLE_EQ(f.Dboksi.GetValue(), c.cy) << c.c17 << " " << c.c18;
        EXPECT_DOUBLE_EQ(f.Asy.GetValue(), c.asy) << c.c17 << " " << c.c18;
    }
}

TEST(DurchstanzUebernahme, NewRecordTakesPlateMaterialsAndDefaults) {
    CKelfData d;
    Platte(d, 1);  // EC2
    Meldungen m;
    const CPurnDaten& f = Uebernimm(d, 1, 5, m);
    EXPECT_TRUE(m.empty());
    EXPECT_EQ(f.BemV, 2);
    EXPECT_DOUBLE_EQ(f.D.GetValue(), 25.0);
    EXPECT_EQ(f.Btg, 4);
    EXPECT_EQ(f.Stg, 1);
    EXPECT_DOUBLE_EQ(f.X.GetValue(), 2.0);
    EXPECT_DOUBLE_EQ(f.Dst.GetValue(), 24.0);
    EXPECT_DOUBLE_EQ(f.Bst.GetValue(), 24.0);
    EXPECT_EQ(f.PlattenTyp, 0);
    EXPECT_DOUBLE_EQ(f.Lx.GetValue(), 0.0);  // EC2 without bedding needs no spans
    // The default increase of an interior column under EC2 (β = 1.15) in every slot.
    for (const PurnLast& l : f.Lasten) EXPECT_DOUBLE_EQ(l.Lfakt.GetValue(), 15.0);

    CKelfData sia;
    Platte(sia, 2);
    const CPurnDaten& s = Uebernimm(sia, 1, 5, m);
    EXPECT_EQ(s.BemV, 3);
    EXPECT_DOUBLE_EQ(s.Lx.GetValue(), 6.0);
    EXPECT_DOUBLE_EQ(s.Ly.GetValue(), 6.0);
}

TEST(DurchstanzUebernahme, ExtremumEntryOfASupportAndOfALoadPoint) {
    CKelfData d;
    Platte(d);
    testmodell::Last(d, 1, CKelfLast::kPunktlast, "6", 1);  // 10 kN
    const int s = Knoten(2, 2), p = Knoten(1, 1);
    // Support: combination 2 governs its support force by PurnAZmaxLK.
    d.PurnAZmaxLK[static_cast<std::size_t>(s)] = kLF + 2;
    for (int j = 1; j < kN; ++j) {
        d.Ergebnis.Set(s, kLF + j, 1, -10.0 * j);
        d.Ergebnis.Set(s, kLF + j, 2, -20.0 * j);
        d.Ergebnis.Set(s, kLF + j, 3, 1.0 * j);
        d.Ergebnis.Set(s, kLF + j, 8, -100.0 * j);
        d.Ergebnis.Set(p, kLF + j, 1, 5.0 * j);
    }
    // Load point: the combination governing the bottom reinforcement in u (component 25).
    d.Ergebnis.Set(p, kExtremum, 25, 1.0);
    Meldungen m;
    CPurnDaten& stuetze = Uebernimm(d, 1, 5, m);
    ApplyKollektivAuswahl(d, d, stuetze, {0, 1}, m);
    ASSERT_EQ(stuetze.Lf, 2);
    EXPECT_EQ(stuetze.Lasten[0].LastText, "Extremal");
    EXPECT_DOUBLE_EQ(stuetze.Lasten[0].Mx.GetValue(), -20.0);
    EXPECT_DOUBLE_EQ(stuetze.Lasten[0].My.GetValue(), -40.0);
    EXPECT_DOUBLE_EQ(stuetze.Lasten[0].Mxy.GetValue(), 2.0);
    EXPECT_DOUBLE_EQ(stuetze.Lasten[0].Aufla.GetValue(), 200.0);
    EXPECT_EQ(stuetze.Lasten[1].LastText, "LK[1]");
    EXPECT_EQ(stuetze.Lasten[1].ListenID, 1);
    EXPECT_DOUBLE_EQ(stuetze.Lasten[1].Aufla.GetValue(), 100.0);

    // Load point 6: 10 kN in load case 1 (the fixture's Last), so combination 1 gives
    // 1.35·10 = 13.5 kN and entry 0 of VedAusLast (largest over ultimate combinations) the same.
    CPurnDaten& last = Uebernimm(d, 2, 6, m);
    EXPECT_EQ(last.LastPkt, 1);
    ApplyKollektivAuswahl(d, d, last, {0}, m);
    ASSERT_EQ(last.Lf, 1);
    EXPECT_DOUBLE_EQ(last.Lasten[0].Mx.GetValue(), 5.0);
    EXPECT_DOUBLE_EQ(last.Lasten[0].Aufla.GetValue(), -13.5);
    EXPECT_TRUE(m.empty());
}

TEST(DurchstanzUebernahme, LineLoadsShareBetweenTheirEndPoints) {
    // 10 kN/m over the 4 m edge from point 1 to point 2 adds 20 kN to each end; 0 to 10 kN/m
    // adds (0 + 10/4)·2 = 5 kN at the start and (0 + 3·10/4)·2 = 15 kN at the end.
    struct Fall {
        double pa, pe, start, ende;
    } faelle[] = {{10.0, 10.0, 20.0, 20.0}, {0.0, 10.0, 5.0, 15.0}};
    for (const Fall& c : faelle) {
        CKelfData d;
        Platte(d);
        testmodell::Last(d, 1, CKelfLast::kLinienlast, "1", 1);
        d.Lasten.GetTail()->Pza = c.pa;
        d.Lasten.GetTail()->Pze = c.pe;
        Meldungen m;
        CalcVedAusLast(d, d, m);
        ASSERT_EQ(d.VedAusLast.size(), d.Punkte.GetCount() * kN);
        // Combination 2 has factor 1.0 on load case 1; combination 1 has 1.35.
        EXPECT_DOUBLE_EQ(d.VedAusLast[0 * kN + 2], c.start);
        EXPECT_DOUBLE_EQ(d.VedAusLast[1 * kN + 2], c.ende);
        EXPECT_DOUBLE_EQ(d.VedAusLast[1 * kN + 1], 1.35 * c.ende);
        // Entry 0 only from the ultimate combinations (type below 3).
        EXPECT_DOUBLE_EQ(d.VedAusLast[1 * kN + 0], 1.35 * c.ende);
        EXPECT_DOUBLE_EQ(d.VedAusLast[2 * kN + 2], 0.0);
    }
}

TEST(DurchstanzUebernahme, LoadCaseOutsideTheCalculationIsSkippedAndReported) {
    CKelfData d;
    Platte(d);
    testmodell::Last(d, 7, CKelfLast::kPunktlast, "6", 3);  // only load cases 1 and 2 exist
    testmodell::Last(d, 8, CKelfLast::kPunktlast, "6", 0);
    testmodell::Last(d, 9, CKelfLast::kPunktlast, "6", 2);
    Meldungen m;
    CalcVedAusLast(d, d, m);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_TRUE(Enthaelt(m, "Last Nr. 7")) << m[0];
    EXPECT_TRUE(Enthaelt(m, "Last Nr. 8")) << m[1];
    // Point 6 (position 5): only load 9 counts, 1.5·10 in combination 1.
    EXPECT_DOUBLE_EQ(d.VedAusLast[5 * kN + 1], 15.0);
}

TEST(DurchstanzUebernahme, TwentyOneSelectionsKeepTwenty) {
    CKelfData d;
    Platte(d);
    d.Kollektive.resize(22, {"1*(1)", "K", 0});
    d.Ergebnis.Alloc(d.maxNode, kLF, 22, CKelfData::kErgebnisKomponenten);
    Meldungen m;
    CPurnDaten& f = Uebernimm(d, 1, 5, m);
    std::vector<int> alle;
    for (int j = 1; j <= 21; ++j) alle.push_back(j);
    ApplyKollektivAuswahl(d, d, f, alle, m);
    EXPECT_EQ(f.Lf, 20);
    EXPECT_EQ(f.Lasten[19].ListenID, 20);
    EXPECT_TRUE(Enthaelt(m, "nur die ersten 20 Einwirkungen"));
}

TEST(DurchstanzUebernahme, BeddedPlateGivesGroundSlabAndSoilPressures) {
    CKelfData d;
    Platte(d, 1);
    d.Bettung.BettungsID = 1;
    CBettungsWerte w;
    w.RegionsListe = "1";
    d.Bettung.Werte.push_back(w);
    d.BettungsErgebnis.Feld.Alloc(d.maxNode, kLF, kN, 4);
    const int k = Knoten(2, 2);
    d.BettungsErgebnis.Feld.Set(k, kExtremum, 0, 80.0);
    d.BettungsErgebnis.Feld.Set(k, kLF + 1, 0, 60.0);
    d.PurnAZmaxLK[static_cast<std::size_t>(k)] = kLF + 1;
    Meldungen m;
    CPurnDaten& f = Uebernimm(d, 1, 5, m);
    EXPECT_EQ(f.PlattenTyp, 1);
    EXPECT_DOUBLE_EQ(f.Lx.GetValue(), 6.0);  // bedded, not DIN 1045-1: foundation size
    ApplyKollektivAuswahl(d, d, f, {0, 1}, m);
    ASSERT_EQ(f.Lf, 2);
    EXPECT_DOUBLE_EQ(f.Lasten[0].Pressung.GetValue(), 80.0);  // the extremum's soil pressure
    EXPECT_DOUBLE_EQ(f.Lasten[1].Pressung.GetValue(), 60.0);
}

TEST(DurchstanzUebernahme, ExistingRecordKeepsLastPktAndDropsItsSelectionWhenItsPointChanges) {
    CKelfData d;
    Platte(d);
    d.PurnAZmaxLK[static_cast<std::size_t>(Knoten(2, 2))] = kLF + 1;
    Meldungen m;
    CPurnDaten& f = Uebernimm(d, 1, 5, m);
    ApplyKollektivAuswahl(d, d, f, {0, 1}, m);
    f.ResultText = "alt";
    ASSERT_EQ(f.LastPkt, 0);
    int aktuell = -1;
    ASSERT_EQ(SelectOrAddPunkt(d, aktuell, 1, 6, m), PunktWahl::Vorhanden);
    f.ipktnr = 6;
    UpdatePunktFromModel(d, d, d, f, false, true, d.GetPunkt(6), 0, 0, m);
    EXPECT_EQ(f.LastPkt, 0);  // decided when the record was made
    EXPECT_EQ(f.Lf, 0);
    EXPECT_EQ(f.Lasten[0].ListenID, 0);
    EXPECT_TRUE(f.ResultText.empty());
    EXPECT_EQ(f.iNode, Knoten(1, 1));
    EXPECT_DOUBLE_EQ(f.X.GetValue(), 1.0);

    // Another row naming the same point is refused and nothing changes.
    Meldungen zweite;
    EXPECT_EQ(SelectOrAddPunkt(d, aktuell, 2, 6, zweite), PunktWahl::BereitsBelegt);
    EXPECT_EQ(AnzahlPurnFaelle(d), 1);
    EXPECT_TRUE(Enthaelt(zweite, "Punktnummer bereits vorhanden!"));
}

TEST(DurchstanzUebernahme, PointWithoutNodeIsRefused) {
    CKelfData d;
    Platte(d);
    testmodell::Punkt(d, 8, 9.0, 9.0);  // outside the mesh
    for (int j = 0; j < d.maxNode; ++j) d.Ergebnis.Set(j, kLF + 1, 8, -50.0);
    Meldungen m;
    CPurnDaten& f = Uebernimm(d, 1, 8, m);
    EXPECT_TRUE(Enthaelt(m, "Kein Knoten zu diesem Punkt gefunden"));
    EXPECT_EQ(f.iNode, -1);
    ApplyKollektivAuswahl(d, d, f, {1}, m);
    EXPECT_EQ(f.Lf, 0);  // no loads of an unrelated node
    EXPECT_EQ(f.ResultText, KeinKnotenText());
}

TEST(DurchstanzUebernahme, CaseIndicesFromTheResultsAreChecked) {
    // The governing combination recorded for the node must be a combination of the results.
    struct Fall {
        const char* was;
        int lastPkt;
        double komponente25;
        int azmax;
        bool kurz;  // PurnAZmaxLK shorter than the node array
    } faelle[] = {
        {"support: recorded case is a load case", 0, 0.0, 1, false},
        {"support: recorded case beyond the combinations", 0, 0.0, kLF + kN, false},
        {"support: no record for the node", 0, 0.0, kLF + 1, true},
        {"load point: combination number 0", 1, 0.0, 0, false},
        {"load point: number beyond the combinations", 1, 7.0, 0, false},
        {"load point: number not finite", 1, std::numeric_limits<double>::quiet_NaN(), 0, false},
    };
    for (const Fall& c : faelle) {
        CKelfData d;
        Platte(d);
        const int k = c.lastPkt == 0 ? Knoten(2, 2) : Knoten(1, 1);
        d.PurnAZmaxLK[static_cast<std::size_t>(k)] = c.azmax;
        if (c.kurz) d.PurnAZmaxLK.resize(3);
        d.Ergebnis.Set(k, kExtremum, 25, c.komponente25);
        Meldungen m;
        CPurnDaten& f = Uebernimm(d, 1, c.lastPkt == 0 ? 5 : 6, m);
        ApplyKollektivAuswahl(d, d, f, {0, 2}, m);
        ASSERT_EQ(f.Lf, 1) << c.was;
        EXPECT_EQ(f.Lasten[0].ListenID, 2) << c.was;
        EXPECT_TRUE(Enthaelt(m, "keine maßgebende Lastkombination")) << c.was;
    }
}

}  // namespace
