// The input state machine of the 2D page driven by clicks and picks: plates,
// holes and splits are built only when the polygon is accepted whole.
#include <gtest/gtest.h>

#include "dialogs/rueckfrage_zeigen.h"
#include "graphics/eingabe/geometrie_pruefung.h"
#include "graphics/eingabe/kelf_punkt_eingabe.h"
#include "model/editing/ebenen_geometrie.h"
#include "model/editing/region_umriss.h"
#include "model/kelf_data.h"
#include "platform/ui/message_service.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/graphics/modell_abbild.h"

namespace {

using namespace kelf::grafik;
using ui::MessageService;
using ui::MsgAnswer;

using grafiktest::Abbild;

void Klicks(CKelfPunktEingabe& e, std::initializer_list<kelf::EbenenPunkt> punkte) {
    for (const auto& p : punkte) e.OnPunktEingabe(p.x, p.y, true);
}

class PunktEingabe : public ::testing::Test {
protected:
    void SetUp() override { e.rueckmeldung = kelf::BildschirmRueckmeldung(); }  // the preview page's road
    ui::ScopedScriptedMessages boxen;
    CKelfData m;
    CKelfPunktEingabe e{m};
};

TEST_F(PunktEingabe, ATriangleClosesOnTheFourthClickOnItsFirstCorner) {
    int dialoge = 0;
    e.plattenParameter = [&](CKelfData&, CKelfRegion& r) {
        r.RegionDicke = 20.0f;
        return ++dialoge > 0;
    };
    e.Starte(kModusPolygon);
    Klicks(e, {{0, 0}, {4, 0}, {0, 3}});
    EXPECT_EQ(e.Puffer().size(), 3u);
    EXPECT_TRUE(m.Regionen.IsEmpty());
    e.OnPunktEingabe(0.04, -0.03, true);  // snaps to the first corner and closes
    EXPECT_EQ(dialoge, 1);
    ASSERT_EQ(m.Regionen.GetCount(), 1u);
    EXPECT_EQ(m.GetRegion(1)->RegionMaxLinien, 3);
    EXPECT_NEAR(kelf::UmrissVon(m, *m.GetRegion(1)).Flaeche(), 6.0, 1e-9);  // 4 · 3 / 2
    EXPECT_EQ(e.Modus(), kModusBeendet);
    EXPECT_TRUE(e.Puffer().empty());
}

TEST_F(PunktEingabe, CancelOfThePlateDialogAfterASplitLeavesTheModelAsBefore) {
    testmodell::Rechteck(m, 4.0, 4.0);  // 20 cm
    const std::string vorher = Abbild(m);
    e.plattenParameter = [](CKelfData&, CKelfRegion&) { return false; };
    e.Starte(kModusPolygon);
    // The third side (7, 3) → (3, 3) crosses line 2 at 75 %: split there (Yes).
    MessageService::instance().queueAnswer(MsgAnswer::Yes);
    Klicks(e, {{4, 1}, {7, 1}, {7, 3}, {3, 3}});
    ASSERT_EQ(e.Teilungen().size(), 1u);
    EXPECT_EQ(e.Teilungen()[0].linie, 2);
    EXPECT_NEAR(e.Puffer().back().x, 4.0, 1e-9);
    EXPECT_EQ(Abbild(m), vorher);
    Klicks(e, {{4, 1}});
    EXPECT_EQ(e.Modus(), kModusBeendet);
    EXPECT_EQ(Abbild(m), vorher);

    // With OK the split is made and the new plate shares the pieces of line 2.
    e.plattenParameter = [](CKelfData&, CKelfRegion& r) {
        r.RegionDicke = 20.0f;
        return true;
    };
    e.Starte(kModusPolygon);
    MessageService::instance().queueAnswer(MsgAnswer::Yes);
    Klicks(e, {{4, 1}, {7, 1}, {7, 3}, {3, 3}, {4, 1}});
    ASSERT_EQ(m.Regionen.GetCount(), 2u);
    EXPECT_NEAR(kelf::UmrissVon(m, *m.GetRegion(2)).Flaeche(), 6.0, 1e-9);
    EXPECT_NEAR(kelf::UmrissVon(m, *m.GetRegion(1)).Flaeche(), 16.0, 1e-9);
}

TEST_F(PunktEingabe, StartsEmptyTheBufferAndSnapToEveryModelPoint) {
    testmodell::Punkt(m, 1, 2.0, 2.0);  // a model of one point
    e.Starte(kModusPolygon);
    EXPECT_EQ(e.Fang().Anzahl(), 1u);
    e.OnPunktEingabe(2.05, 1.97, true);
    ASSERT_EQ(e.Puffer().size(), 1u);
    EXPECT_DOUBLE_EQ(e.Puffer()[0].x, 2.0);
    EXPECT_DOUBLE_EQ(e.Puffer()[0].y, 2.0);
    e.OnPunktEingabe(2.0, 2.00005, false);  // the same point again: ignored
    EXPECT_EQ(e.Puffer().size(), 1u);

    e.Starte(kModusLinie);  // a new start cancels the polygon
    EXPECT_TRUE(e.Puffer().empty());
    e.OnPunktEingabe(5.0, 5.0, false);
    e.SetEingabeModus(kModusKeine);  // a chapter change cancels the line
    EXPECT_TRUE(e.Puffer().empty());
    EXPECT_EQ(m.Linien.GetCount(), 0u);
}

TEST_F(PunktEingabe, PicksByMode) {
    testmodell::Rechteck(m, 4.0, 4.0);
    int balken = 0;
    struct Fall {
        int modus;
        long id;
        int modusDanach, pick, balken;
    };
    const Fall faelle[] = {
        {kModusBeendet, 2 * 9 + 1, kModusKeine, 0, 0},        // the first pick after an input is swallowed
        {kModusKeine, 2 * 9 + 1, kModusKeine, 19, 0},         // a line is picked
        {kModusKeine, 3 * 9 + 8, kModusKeine, 0, 0},          // a beam is ignored
        {kModusBalkenAuswahl, 0, kModusKeine, 0, 0},          // the background ends the pick
        {kModusBalkenAuswahl, 3 * 9 + 8, kModusKeine, 0, 3},  // a beam counts as its line
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "mode " << f.modus << " id " << f.id);
        CKelfPunktEingabe e{m};
        e.rueckmeldung = kelf::BildschirmRueckmeldung();  // the preview page's road
        e.balkenGewaehlt = [&](int linie) { balken = linie; };
        balken = 0;
        e.SetEingabeModus(f.modus);
        e.OnObjektGewaehlt(f.id);
        EXPECT_EQ(e.Modus(), f.modusDanach);
        EXPECT_EQ(e.LetztePickId(), f.pick);
        EXPECT_EQ(balken, f.balken);
    }
}

TEST_F(PunktEingabe, APolylineSplitsThePlateOnARepeatedClick) {
    testmodell::Rechteck(m, 4.0, 4.0);
    e.Starte(kModusPolylinieTeilen);
    Klicks(e, {{2, -1}, {2, 5}});
    EXPECT_FALSE(e.StatusText().empty());
    EXPECT_EQ(m.Regionen.GetCount(), 1u);
    e.OnPunktEingabe(2.0, 5.0, false);
    EXPECT_EQ(e.Modus(), kModusBeendet);
    ASSERT_EQ(m.Regionen.GetCount(), 2u);
    EXPECT_NEAR(kelf::UmrissVon(m, *m.GetRegion(2)).Flaeche(), 8.0, 1e-9);
}

TEST_F(PunktEingabe, AHoleGoesToThePlateHoldingItAndMayNotCrossItsBorder) {
    testmodell::Rechteck(m, 4.0, 4.0);
    e.plattenParameter = [](CKelfData&, CKelfRegion& r) {
        r.RegionDicke = 20.0f;
        return true;
    };
    e.Starte(kModusPolygon);  // a second plate right of the first: (4..8) × (0..4)
    Klicks(e, {{4, 0}, {8, 0}, {8, 4}, {4, 4}, {4, 0}});
    EXPECT_TRUE(MessageService::instance().records().empty());  // a shared edge asks nothing
    ASSERT_EQ(m.Regionen.GetCount(), 2u);

    e.Starte(kModusPolygon, true);
    Klicks(e, {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}});  // in plate 1, the first of the list
    e.Starte(kModusPolygon, true);
    Klicks(e, {{5, 1}, {6, 1}, {6, 2}, {5, 2}, {5, 1}});  // in plate 2, the last
    ASSERT_EQ(m.Regionen.GetCount(), 4u);
    EXPECT_EQ(m.GetRegion(3)->LochinRegion.Get(), m.GetRegion(1));
    EXPECT_EQ(m.GetRegion(4)->LochinRegion.Get(), m.GetRegion(2));

    e.Starte(kModusPolygon, true);
    Klicks(e, {{3, 3}, {5, 3}});  // across line 2 between the plates: refused
    EXPECT_EQ(e.Puffer().size(), 1u);
}

TEST_F(PunktEingabe, ARectangleLiesWhereItsCornerLabelSaysAndSplitsTheLineItMeets) {
    testmodell::Rechteck(m, 4.0, 4.0);  // plate 1 over (0..4) × (0..4)
    e.rechteckBreite = 2.0;
    e.rechteckHoehe = 1.0;
    e.rechteckEcke = kObenLinks;  // the click is the top left corner: the plate lies right of and below it
    e.Starte(kModusRechteck);
    e.OnPunktEingabe(4.0, 3.0, false);
    EXPECT_TRUE(MessageService::instance().records().empty());  // automatic: no questions
    ASSERT_EQ(m.Regionen.GetCount(), 2u);
    const kelf::Umriss u = kelf::UmrissVon(m, *m.GetRegion(2));
    EXPECT_NEAR(u.Flaeche(), 2.0, 1e-9);
    EXPECT_TRUE(u.StrengInnen({5.0, 2.5}));
    // Line 2 was split at (4, 3) and (4, 2): the old plate keeps its area.
    EXPECT_EQ(m.GetRegion(1)->RegionMaxLinien, 6);
    EXPECT_NEAR(kelf::UmrissVon(m, *m.GetRegion(1)).Flaeche(), 16.0, 1e-9);

    e.Starte(kModusRechteck);  // a rectangle whose corner lies inside plate 1: refused, nothing made
    e.OnPunktEingabe(1.0, 3.0, false);
    EXPECT_EQ(m.Regionen.GetCount(), 2u);
    EXPECT_EQ(MessageService::instance().records().size(), 1u);
}

}  // namespace
