// A calculation is either right or says that it failed: whole runs of KelfCalc on position
// documents, meshed by the mesher program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fem/calc/kelf_calc.h"
#include "model/results/ergebnis_komponenten.h"
#include "tests/fem/calc/beispiel_modell.h"
#include "tests/fem/calc/calc_dokument.h"

namespace fem {
namespace {

namespace rk = kelf::results;
using namespace testmodell;

#define KELF_BRAUCHT_MESHER() \
    if (std::getenv("KELF_TULVAR") == nullptr) GTEST_SKIP() << "KELF_TULVAR not set"

// A plate a × b (m), 20 cm, C30/37 after EC2, one area load of 10 kN/m² in load case 1; no
// support yet.
void Platte(CKelfData& d, double a, double b, double netz = 0.5) {
    Rechteck(d, a, b);
    CKelfRegion& r = *d.GetRegion(1);
    r.Material.EModulBeton = 33000.0f;
    r.Material.nue = 0.2f;
    r.Material.fck = 30.0f;
    r.RegionBetonID = 4;
    r.RegionStahlID = 1;
    r.RegionCux = r.RegionCox = r.RegionCuy = r.RegionCoy = 3.0f;
    r.Winkel_xv = 90.0;
    Last(d, 1, CKelfLast::kFlaechenlast, "1", 1);
    d.Netzgroesse = netz;
    d.AnzahlLastfaelle = 1;
    d.Lastfaelle.assign(1, CKelfLastfall{});
    d.Norm = 1;
    d.ProgressDlg = 1;
}

// Σ of a component over the nodes that own their degrees of freedom (a node split off along a
// line support repeats its DOF node's reactions).
double Summe(const CKelfData& d, int slot, int komponente) {
    double s = 0.0;
    for (int k = 0; k < static_cast<int>(d.FEKnoten.size()); ++k)
        if (d.FEKnoten[static_cast<std::size_t>(k)].DOFKnoten == k) s += d.Ergebnis.Get(k, slot, komponente);
    return s;
}

double GroessteDurchbiegung(const CKelfData& d) {
    double w = 0.0;
    for (int k = 0; k < static_cast<int>(d.FEKnoten.size()); ++k)
        w = std::max(w, d.Ergebnis.Get(k, 0, rk::kDeflection));
    return w;
}

// Calculates `d` as a document and reads the document back into `gelesen`; the run's messages go
// to `meldungen`.
KelfCalcStatus Rechne(QXDOM_HANDLE doc, CKelfData& gelesen, Diagnosen& meldungen) {
    KelfCalcZusammenfassung z;
    const KelfCalcStatus status = KelfCalc(doc, {}, &z);
    meldungen = z.meldungen;
    EXPECT_NE(gelesen.ReadData(doc), 0);
    return status;
}

// The 6 × 4 m slab on its four edges with only a geometric line load of 4 kN/m from (2, 2) to
// (9, 2), which leaves the slab at x = 6.
void PlatteMitLinienlastUeberDenRand(CKelfData& d) {
    Platte(d, 6.0, 4.0);
    d.Lasten.RemoveAll();
    Punkt(d, 5, 2.0, 2.0);
    Punkt(d, 6, 9.0, 2.0);
    Last(d, 1, CKelfLast::kGeomLinienlast, "5,6", 1);
    d.Lasten.GetHead()->Pza = 4.0;
    Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
}

using Integritaet = CalcDokument;

// What the input check says of that line load before meshing: 3 of its 7 m lie off the slab.
const std::string kTeilweise =
    "Last 1: 42.9 % der Länge von Linienzug 5, 6 liegen außerhalb jeder Platte; dieser Teil der Last wird "
    "nicht angesetzt";

// A 12 × 8 m slab held only along one edge with free rotations, and one on three collinear
// point supports: both are mechanisms. The run says so, names the node and degree of freedom,
// and the document keeps no result.
TEST_F(Integritaet, MechanismsAreRefusedWithTheNodeNamed) {
    KELF_BRAUCHT_MESHER();
    for (const int fall : {0, 1}) {
        SCOPED_TRACE(fall);
        CKelfData d;
        Platte(d, 12.0, 8.0);
        if (fall == 0) {
            Auflager(d, 1, CKelfAuflager::kLinienlager, "1");
            d.Auflager.GetHead()->rx = d.Auflager.GetHead()->ry = 0.0;
        } else {
            Punkt(d, 5, 3.0, 4.0);
            Punkt(d, 6, 6.0, 4.0);
            Punkt(d, 7, 9.0, 4.0);
            Auflager(d, 1, CKelfAuflager::kPunktlager, "5,6,7");
        }
        const QXDOM_HANDLE doc = Dokument(d, "mechanismus" + std::to_string(fall) + ".qxx");
        CKelfData gelesen;
        EXPECT_EQ(Rechne(doc, gelesen, meldungen_), KelfCalcStatus::Instabil);
        const std::string text = Meldung("System instabil:");
        EXPECT_NE(text.find("FE-Knoten "), std::string::npos) << text;
        EXPECT_NE(text.find("Freiheitsgrad "), std::string::npos) << text;
        EXPECT_FALSE(gelesen.HatErgebnisse());
        QXDOM_CloseDoc(doc);
    }
}

// Rotational line springs (kNm/rad/m) on all four edges, simply supported in w: the slab turned
// by 30° deflects as the slab along the axes, and a document whose lines carry no length and no
// angle calculates as one that does (both are computed from the points). With the angle taken as
// stored (0 on every line) the turned slab would be restrained about the wrong axes.
TEST_F(Integritaet, RotationalLineSpringsFollowTheLinesComputedFromThePoints) {
    KELF_BRAUCHT_MESHER();
    auto rechne = [&](double grad, bool ohneLaengeUndWinkel) {
        CKelfData d;
        Platte(d, 6.0, 4.0);
        const double phi = grad * std::acos(-1.0) / 180.0;
        for (CKelfPunkt& p : d.Punkte) {
            const double x = p.X.GetValue(), y = p.Y.GetValue();
            p.X = std::cos(phi) * x - std::sin(phi) * y;
            p.Y = std::sin(phi) * x + std::cos(phi) * y;
        }
        Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
        d.Auflager.GetHead()->rx = 5000.0;
        const std::string name =
            "feder" + std::to_string(static_cast<int>(grad)) + (ohneLaengeUndWinkel ? "o" : "") + ".qxx";
        const QXDOM_HANDLE doc = Dokument(d, name);
        if (ohneLaengeUndWinkel) {
            const QXDOM_HANDLE system =
                QXDOM_FindFirstChild(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "input"), "system");
            const QXDOM_HANDLE liste = QXDOM_FindFirstChild(system, "LinienDaten");
            int entfernt = 0;
            for (QXDOM_HANDLE l = QXDOM_FindFirstChild(liste, "Linie"); l != 0;
                 l = QXDOM_FindNextChild(l, "Linie"))
                entfernt += QXDOM_DeleteAttr(l, "Laenge") + QXDOM_DeleteAttr(l, "Winkel") > 0 ? 1 : 0;
            EXPECT_EQ(entfernt, 4);
        }
        CKelfData gelesen;
        EXPECT_EQ(Rechne(doc, gelesen, meldungen_), KelfCalcStatus::Fertig);
        QXDOM_CloseDoc(doc);
        return GroessteDurchbiegung(gelesen);
    };
    const double w = rechne(0.0, false);
    ASSERT_GT(w, 0.0);
    EXPECT_NEAR(rechne(0.0, true), w, 1e-9 * w);
    EXPECT_NEAR(rechne(30.0, true), w, 0.01 * w);
}

// A plate stiff in bending on vertical line springs k (kN/m per m of line) along its whole
// perimeter settles uniformly: w = q·A / (k·U). The springs are per metre, so the result does not
// depend on the mesh. 4 × 4 m, 1 m thick: bending adds about 1e-3 of w.
TEST_F(Integritaet, StiffPlateOnLineSpringsSettlesByLoadOverPerimeterStiffness) {
    KELF_BRAUCHT_MESHER();
    const double q = 10.0, k = 1000.0, a = 4.0;
    const double erwartet = q * a * a / (k * 4.0 * a);  // 0.01 m
    for (const double netz : {0.5, 0.25}) {
        SCOPED_TRACE(netz);
        CKelfData d;
        Platte(d, a, a, netz);
        d.GetRegion(1)->RegionDicke = 100.0f;
        Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
        d.Auflager.GetHead()->vz = k;
        const QXDOM_HANDLE doc =
            Dokument(d, "federn" + std::to_string(static_cast<int>(netz * 100)) + ".qxx");
        CKelfData gelesen;
        EXPECT_EQ(Rechne(doc, gelesen, meldungen_), KelfCalcStatus::Fertig);
        const int ecke = 0;
        EXPECT_NEAR(gelesen.Ergebnis.Get(ecke, 0, rk::kDeflection), erwartet, 0.01 * erwartet);
        EXPECT_NEAR(GroessteDurchbiegung(gelesen), erwartet, 0.01 * erwartet);
        QXDOM_CloseDoc(doc);
    }
}

// A geometric line load of 4 kN/m from (2, 2) to (9, 2) leaves a 6 × 4 m slab at x = 6: the
// supports carry 4 kN/m · 4 m = 16 kN of it, no more and no less.
TEST_F(Integritaet, EdgeCrossingLineLoadBalancesItsInsidePart) {
    KELF_BRAUCHT_MESHER();
    CKelfData d;
    PlatteMitLinienlastUeberDenRand(d);
    const QXDOM_HANDLE doc = Dokument(d);
    CKelfData gelesen;
    EXPECT_EQ(Rechne(doc, gelesen, meldungen_), KelfCalcStatus::Fertig);
    EXPECT_NEAR(Summe(gelesen, 0, rk::kSupportForce), -16.0, 1e-6);
    EXPECT_NE(Meldung("außerhalb der Platte"), "");
    QXDOM_CloseDoc(doc);
}

// The run returns its messages in the order they arose, each with its mark, and shows none itself:
// the line load of load case 1 leaving the slab, named with the share lost (3 of its 7 m) before
// meshing and again where the load is laid on the mesh (the run goes on), then load case 2 without
// loads (the run stops).
TEST_F(Integritaet, TheRunReturnsItsMessagesInOrderAndShowsNone) {
    KELF_BRAUCHT_MESHER();
    CKelfData d;
    PlatteMitLinienlastUeberDenRand(d);
    d.AnzahlLastfaelle = 2;
    d.Lastfaelle.assign(2, CKelfLastfall{});
    const QXDOM_HANDLE doc = Dokument(d);
    CKelfData gelesen;
    EXPECT_EQ(Rechne(doc, gelesen, meldungen_), KelfCalcStatus::LastfallOhneLasten);
    ASSERT_EQ(meldungen_.size(), 3u);
    EXPECT_EQ(meldungen_[0].text, kTeilweise);
    EXPECT_EQ(meldungen_[0].schwere, Schwere::Warnung);
    EXPECT_EQ(meldungen_[1].text,
              "Geom. Linienlast zwischen Punkt 5 und Punkt 6 liegt teilweise außerhalb der Platte.\n"
              "Der Teil außerhalb wird nicht angesetzt.");
    EXPECT_EQ(meldungen_[2].text, "Der Lastfall 2 enthält keine Lasten. Berechnung wird abgebrochen.");
    for (std::size_t i = 1; i < meldungen_.size(); ++i)
        EXPECT_EQ(meldungen_[i].schwere, Schwere::Meldung) << meldungen_[i].text;
    for (const auto& r : ui::MessageService::instance().records())
        for (const Diagnose& m : meldungen_) EXPECT_NE(r.text, m.text);
    EXPECT_FALSE(gelesen.HatErgebnisse());
    QXDOM_CloseDoc(doc);
}

// What reading and writing the position's document tells is the position's, not the run's: handed
// to the caller's sink as it arises (the hosts show it at once, before the run's own messages), or
// without a sink joined to the run's messages where it arose, with its mark. Nothing is shown. A
// dimension chain whose stored x coordinates are cut (12 bytes, no whole number of doubles) is
// named on reading; the load-transfer hint (no combinations) comes when the results are stored.
TEST_F(Integritaet, ThePositionsMessagesGoToTheCallersSinkOrJoinTheRunsInOrder) {
    KELF_BRAUCHT_MESHER();
    CKelfData d;
    PlatteMitLinienlastUeberDenRand(d);
    CKelfMasskette kette;
    kette.Nummer = 1;
    kette.PktArray = {1, 2};
    kette.XArray = {0.0, 6.0};
    kette.YArray = {0.0, 0.0};
    d.Massketten.AddTail(kette);
    const auto mitKaputterKette = [&](const std::string& name) {
        const QXDOM_HANDLE doc = Dokument(d, name);
        QXDOM_HANDLE e = QXDOM_GetRootElement(doc);
        for (const char* kind : {"input", "system", "BemassungsDaten", "Masskette"})
            e = QXDOM_FindFirstChild(e, kind);
        const std::vector<std::uint8_t> zwoelf(12, 0);
        EXPECT_NE(e, 0u);
        QXDOM_SetBinData(e, "XArray", zwoelf.size(), zwoelf.data(), 1);
        return doc;
    };
    const std::string kaputt =
        "Die Daten 'XArray' sind beschädigt (12 Bytes sind kein Vielfaches von 8) und werden nicht gelesen.";
    const std::string ausserhalb =
        "Geom. Linienlast zwischen Punkt 5 und Punkt 6 liegt teilweise außerhalb der Platte.\n"
        "Der Teil außerhalb wird nicht angesetzt.";
    const std::string hinweis = "Für die Lastweiterleitung bitte zuerst Einwirkungskombinationen bilden";

    const QXDOM_HANDLE ohne = mitKaputterKette("ohne_senke.qxx");
    KelfCalcZusammenfassung z;
    EXPECT_EQ(KelfCalc(ohne, {}, &z), KelfCalcStatus::Fertig);
    ASSERT_EQ(z.meldungen.size(), 4u);
    EXPECT_EQ(z.meldungen[0].text, kaputt);
    EXPECT_EQ(z.meldungen[0].schwere, Schwere::Meldung);
    EXPECT_EQ(z.meldungen[1].text, kTeilweise);
    EXPECT_EQ(z.meldungen[2].text, ausserhalb);
    EXPECT_EQ(z.meldungen[3].text, hinweis);
    EXPECT_EQ(z.meldungen[3].schwere, Schwere::Hinweis);
    QXDOM_CloseDoc(ohne);

    const QXDOM_HANDLE mit = mitKaputterKette("mit_senke.qxx");
    std::vector<PositionsMeldung> position;
    KelfCalcOptionen optionen;
    optionen.melde = [&position](const PositionsMeldung& m) { position.push_back(m); };
    EXPECT_EQ(KelfCalc(mit, optionen, &z), KelfCalcStatus::Fertig);
    ASSERT_EQ(position.size(), 2u);
    EXPECT_EQ(position[0].text, kaputt);
    EXPECT_EQ(position[0].art, MeldungsArt::Meldung);
    EXPECT_EQ(position[1].text, hinweis);
    EXPECT_EQ(position[1].art, MeldungsArt::Hinweis);
    ASSERT_EQ(z.meldungen.size(), 2u);
    EXPECT_EQ(z.meldungen[0].text, kTeilweise);
    EXPECT_EQ(z.meldungen[1].text, ausserhalb);
    EXPECT_TRUE(ui::MessageService::instance().records().empty());
    QXDOM_CloseDoc(mit);
}

// A bedded slab whose calculation fails (load case 2 has no load) keeps neither node results nor
// soil pressures from the run, nor the soil pressures of an earlier calculation.
TEST_F(Integritaet, FailedBeddedCalculationLeavesNoSoilPressure) {
    KELF_BRAUCHT_MESHER();
    CKelfData d;
    Platte(d, 6.0, 4.0);
    CBettungsWerte w;
    w.Bettungsziffer = 20000.0;
    w.RegionsListe = "1";
    d.Bettung.Werte.push_back(w);
    d.Bettung.BettungsID = 1;
    // An earlier calculation's soil pressure in the document.
    ASSERT_TRUE(d.BettungsErgebnis.Feld.Alloc(4, 1, 0, 4));
    const QXDOM_HANDLE doc = Dokument(d);
    {
        CKelfData vorher;
        ASSERT_NE(vorher.ReadData(doc), 0);
        ASSERT_TRUE(vorher.BettungsErgebnis.Feld.HasData());
    }
    // Load case 2 without loads: the driver has allocated the soil pressures when it stops.
    CKelfData neu;
    ASSERT_NE(neu.ReadData(doc), 0);
    neu.AnzahlLastfaelle = 2;
    neu.Lastfaelle.assign(2, CKelfLastfall{});
    neu.WriteData(doc);
    CKelfData gelesen;
    EXPECT_EQ(Rechne(doc, gelesen, meldungen_), KelfCalcStatus::LastfallOhneLasten);
    EXPECT_FALSE(gelesen.HatErgebnisse());
    EXPECT_FALSE(gelesen.BettungsErgebnis.Feld.HasData());
    QXDOM_CloseDoc(doc);
}

// Supports and loads on a point, a line and a plate that do not exist: nothing is calculated, one
// message names each of them, the document keeps its input and no result.
TEST_F(Integritaet, SupportsAndLoadsOnMissingObjectsStopTheCalculation) {
    CKelfData d;
    Platte(d, 6.0, 4.0);
    Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
    Auflager(d, 2, CKelfAuflager::kPunktlager, "99");
    Auflager(d, 3, CKelfAuflager::kLinienlager, "2,77");
    Last(d, 2, CKelfLast::kFlaechenlast, "5", 1);
    const QXDOM_HANDLE doc = Dokument(d);
    CKelfData gelesen;
    EXPECT_EQ(Rechne(doc, gelesen, meldungen_), KelfCalcStatus::EingabeFehler);
    const std::string text = Meldung("nicht vorhandene Objekte");
    EXPECT_NE(text.find("Auflager 2: Punkt 99 fehlt"), std::string::npos) << text;
    EXPECT_NE(text.find("Auflager 3: Linie 77 fehlt"), std::string::npos) << text;
    EXPECT_NE(text.find("Last 2: Platte 5 fehlt"), std::string::npos) << text;
    EXPECT_EQ(text.find("Linie 2 "), std::string::npos) << text;
    EXPECT_FALSE(gelesen.HatErgebnisse());
    EXPECT_TRUE(gelesen.FEKnoten.empty());
    EXPECT_EQ(gelesen.Auflager.GetCount(), 3u);
    QXDOM_CloseDoc(doc);
}

// Self weight 25 kN/m³ of the example slab (6 × 4 m, 20 cm) with its downstand beam (30 × 50 cm)
// on the interior line y = 2 from x = 1 to x = 5: the supports carry the slab and the beam's part
// below the slab only, 25 · (24 · 0.20 + 0.30 · (0.50 − 0.20) · 4) = 129 kN (the whole beam
// section would give 135 kN).
TEST_F(Integritaet, BeamOnAnInteriorLineWeighsItsDownstandOnly) {
    KELF_BRAUCHT_MESHER();
    CKelfData d;
    Beispiel(d);
    d.Lasten.RemoveAll();
    Last(d, 1, CKelfLast::kVolumenlast, "1", 1);
    d.Lasten.GetHead()->Pza = 25.0;
    d.AnzahlLastfaelle = 1;
    d.Lastfaelle.assign(1, CKelfLastfall{});
    const QXDOM_HANDLE doc = Dokument(d);
    CKelfData gelesen;
    EXPECT_EQ(Rechne(doc, gelesen, meldungen_), KelfCalcStatus::Fertig);
    EXPECT_NEAR(Summe(gelesen, 0, rk::kSupportForce), -129.0, 1e-6);
    QXDOM_CloseDoc(doc);
}

}  // namespace
}  // namespace fem
