// Keys and redraws on the 2D page during an input: Escape leaves the input,
// Enter ends what a repeated last point or a background pick ends, a drag goes
// on across the model's redraws, and the input's catch circles and points
// outlive a redraw of the model.
#include "tests/fem/mesh/test_modell.h"
#include "vorschau_fixture.h"

namespace {

using vorschautest::Vorschau;
namespace g = kelf::grafik;
namespace b = kelf::vorschau;

class Tasten : public Vorschau {
protected:
    void SetUp() override {
        testmodell::Rechteck(m, 4.0, 4.0);
        Oeffne();
    }
    void Taste(vistra::Taste t) { G().UserKey(t); }
    int EingabeObjekte() {
        int n = 0;
        for (const vistra::Object2D& o : G().Objects()) n += o.pickId == 1 ? 1 : 0;
        return n;
    }
};

TEST_F(Tasten, EscapeLeavesTheRunningInputAndNothingElse) {
    // No input: the key changes nothing (no swallowed pick afterwards).
    Taste(vistra::kTasteEscape);
    EXPECT_EQ(S().Modus(), g::kModusKeine);

    ASSERT_TRUE(S().Befehl(b::kBefehlLinie));
    ASSERT_TRUE(v.Klick2D(1.0, 1.0));
    ASSERT_EQ(S().Eingabe()->Puffer().size(), 1u);
    ASSERT_NE(S().KoordinatenDialog(), nullptr);
    Taste(vistra::kTasteEscape);
    EXPECT_EQ(S().Modus(), g::kModusBeendet);
    EXPECT_TRUE(S().Eingabe()->Puffer().empty());
    EXPECT_EQ(S().KoordinatenDialog(), nullptr);
    EXPECT_EQ(EingabeObjekte(), 0);
    EXPECT_EQ(G().InputMode(), 0);
    EXPECT_EQ(S().ToolbarZustand(), 0);
    // The next click starts nothing: the line was never made.
    ASSERT_TRUE(v.Klick2D(3.0, 1.0));
    EXPECT_EQ(m.Linien.GetCount(), 4u);

    // The picks that end in mode 0 also end there by the key.
    S().Eingabe()->StarteDurchstanzpunkt([](int) { FAIL() << "no point was picked"; });
    Taste(vistra::kTasteEscape);
    EXPECT_EQ(S().Modus(), g::kModusKeine);
    ASSERT_TRUE(S().Befehl(b::kBefehlMehrfachLoeschen));
    ASSERT_TRUE(v.Klick2D(4.0, 4.0));
    Taste(vistra::kTasteEscape);
    EXPECT_EQ(S().Modus(), g::kModusKeine);
    EXPECT_EQ(m.Punkte.GetCount(), 4u);
    EXPECT_EQ(m.EditModus, 0);
}

TEST_F(Tasten, EnterEndsTheSplitTheDimensionChainAndThePickCollections) {
    // Split: Enter is the last point given again.
    ASSERT_TRUE(S().Befehl(b::kBefehlPolylinie));
    ASSERT_TRUE(v.Klick2D(2.0, -1.0));
    Taste(vistra::kTasteEnter);  // one point: nothing to split yet
    EXPECT_EQ(S().Modus(), g::kModusPolylinieTeilen);
    ASSERT_TRUE(v.Klick2D(2.0, 5.0));
    EXPECT_EQ(m.Regionen.GetCount(), 1u);
    Taste(vistra::kTasteEnter);
    EXPECT_EQ(S().Modus(), g::kModusBeendet);
    EXPECT_EQ(m.Regionen.GetCount(), 2u);

    // Dimension chain: the key waits for the four points a chain needs.
    ASSERT_TRUE(v.Klick2D(0.2, 0.2));  // the pick that leaves mode 16
    ASSERT_TRUE(S().Befehl(b::kBefehlMasskette));
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {0, -1}, {1, -1}}) {
        ASSERT_TRUE(v.Klick2D(x, y));
        Taste(vistra::kTasteEnter);
        EXPECT_EQ(S().Modus(), g::kModusMasskette);
    }
    ASSERT_TRUE(v.Klick2D(4.0, 0.0));
    Taste(vistra::kTasteEnter);
    EXPECT_EQ(S().Modus(), g::kModusBeendet);
    ASSERT_EQ(m.Massketten.GetCount(), 1u);
    EXPECT_EQ(m.Massketten.GetHead()->XArray.size(), 2u);

    // Supports: Enter is the background pick that creates them.
    ASSERT_TRUE(v.Klick2D(0.2, 0.2));
    ASSERT_TRUE(S().Befehl(b::kBefehlAuflager));
    ASSERT_TRUE(v.Klick2D(2.0, 4.0));  // the top side
    ASSERT_EQ(m.MultiSelektion.size(), 1u);
    Taste(vistra::kTasteEnter);
    EXPECT_EQ(S().Modus(), g::kModusKeine);  // as after the background pick itself
    EXPECT_EQ(m.Auflager.GetCount(), 1u);
}

TEST_F(Tasten, ADragGoesOnAcrossTheRedrawsOfEachMove) {
    ASSERT_TRUE(S().Befehl(b::kBefehlPunktVerschieben));
    ASSERT_TRUE(v.Klick2D(4.0, 4.0));
    G().UserDoubleClick();
    ASSERT_TRUE(v.Klick2D(4.0, 4.0));
    // Each move of a whole pitch redraws the model; the button stays pressed.
    for (const double x : {4.5, 5.0, 5.5}) {
        const int vorher = G().RefreshCount();
        G().UserDrag(0.5, 0.0);
        EXPECT_DOUBLE_EQ(m.GetPunkt(3)->X.GetValue(), x);
        EXPECT_GT(G().RefreshCount(), vorher);
    }
    EXPECT_DOUBLE_EQ(m.GetPunkt(3)->Y.GetValue(), 4.0);
}

TEST_F(Tasten, CatchCirclesAndGivenPointsOutliveARedrawDuringTheInput) {
    ASSERT_TRUE(S().Befehl(b::kBefehlPolygon));
    const int kreise = EingabeObjekte();
    EXPECT_EQ(kreise, 4) << "one catch circle per model point";
    ASSERT_TRUE(v.Klick2D(4.0, 0.0));
    ASSERT_TRUE(v.Klick2D(6.0, 0.0));
    const int mitEingabe = EingabeObjekte();
    EXPECT_EQ(mitEingabe, kreise + 3);  // the first point, the segment, the second point
    m.Redraw2D(0);
    EXPECT_EQ(EingabeObjekte(), mitEingabe);
    EXPECT_EQ(G().InputMode(), 1);
    // The first corner is still a target: the plate beside the first closes on it after the redraw.
    ASSERT_TRUE(v.Klick2D(6.0, 4.0));
    ASSERT_TRUE(v.Klick2D(4.0, 4.0));
    ui::ModalRunner::instance().QueueScript("CPlattenParameter", [](ui::Dialog& d) { d.ClickOK(); });
    ASSERT_TRUE(v.Klick2D(4.1, 0.1));
    EXPECT_EQ(m.Regionen.GetCount(), 2u);
    EXPECT_EQ(EingabeObjekte(), 0);
}

}  // namespace
