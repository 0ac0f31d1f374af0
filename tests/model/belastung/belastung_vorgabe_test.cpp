// The prescribed reinforcement check of one face and the delete question's
// presets. Provided areas by hand: As × 1000 / spacing, with a bar's exact
// area π·ø²/400 cm²; a mesh gives Asx along and Asy across.
#include <gtest/gtest.h>

#include <numbers>

#include "dialogs/diagnosen_zeigen.h"
#include "model/belastung/bewehrung_vorgabe.h"
#include "model/belastung/loeschen_vorgaben.h"
#include "platform/ui/message_service.h"

namespace {

using namespace kelf::belastung;

// Bar list as the catalogue gives it: index 0 Ø8, 1 Ø10, 2 Ø12, each π·ø²/400 cm².
const std::vector<double> kStaebe{std::numbers::pi * 0.64 / 4.0, std::numbers::pi / 4.0,
                                  std::numbers::pi * 1.44 / 4.0};
const std::vector<Matte> kMatten{{1.88, 1.13}, {3.77, 2.57}};

BewehrungFlaeche Stabflaeche(double erfU, double erfV) {
    BewehrungFlaeche f;
    f.rtg[0].erforderlich = erfU;
    f.rtg[1].erforderlich = erfV;
    VorgabenAnwenden(f, false);  // Ø10 at 200 mm in both directions
    return f;
}

// The grid's road: each warning as a box.
const MeldungsSenke kZeige = kelf::ZeigePositionsMeldung;

std::vector<std::string> Meldungen() {
    std::vector<std::string> t;
    for (const auto& r : ui::MessageService::instance().records()) t.push_back(r.text);
    return t;
}

TEST(BewehrungVorgabe, BarsAgainstRequiredWithTolerance) {
    ui::ScopedScriptedMessages boxen;
    BewehrungFlaeche f = Stabflaeche(3.92, 3.97);
    EXPECT_FALSE(PruefeFlaeche(f, kStaebe, kMatten, 1, 0, kZeige));
    EXPECT_NEAR(f.rtg[0].vorhanden, 3.92699, 1e-5);  // π/4 × 1000 / 200
    EXPECT_TRUE(f.rtg[0].reicht);
    EXPECT_FALSE(f.rtg[1].reicht);
    // Required areas of the crack check do not block OK for bars ...
    f.riss = true;
    EXPECT_TRUE(PruefeFlaeche(f, kStaebe, kMatten, 1, 0, kZeige));
    EXPECT_FALSE(f.rtg[1].reicht);
    // ... and a denser spacing covers it: π/4 × 1000 / 150 = 5.236.
    f.riss = false;
    ASSERT_TRUE(SetzeAbstand(f, 1, 150, kZeige));
    EXPECT_TRUE(PruefeFlaeche(f, kStaebe, kMatten, 1, 0, kZeige));
    EXPECT_NEAR(f.rtg[1].vorhanden, 5.23599, 1e-5);
    EXPECT_TRUE(Meldungen().empty());
}

TEST(BewehrungVorgabe, SpacingAboveTheCodeLimitIsCut) {
    struct Fall {
        int norm, riss, getippt, ergebnis;
        bool meldung;
    };
    const Fall faelle[] = {{0, 0, 250, 200, true}, {0, 1, 250, 250, false}, {2, 0, 300, 300, false},
                           {2, 0, 301, 300, true}, {12, 0, 201, 200, true}, {5, 0, 900, 900, false}};
    for (const Fall& c : faelle) {
        ui::ScopedScriptedMessages boxen;
        BewehrungFlaeche f = Stabflaeche(1.0, 1.0);
        ASSERT_TRUE(SetzeAbstand(f, 0, c.getippt, kZeige));
        PruefeFlaeche(f, kStaebe, kMatten, c.norm, c.riss, kZeige);
        EXPECT_EQ(f.rtg[0].abstand, c.ergebnis) << c.norm << "/" << c.getippt;
        const auto m = Meldungen();
        if (c.meldung) {
            ASSERT_EQ(m.size(), 1u);
            const std::string g = std::to_string(c.ergebnis);
            EXPECT_EQ(m[0],
                      "Stababstände > " + g + " mm nicht zulässig. Wert wird auf " + g + " mm gesetzt.");
        } else {
            EXPECT_TRUE(m.empty()) << c.norm << "/" << c.getippt;
        }
    }
}

TEST(BewehrungVorgabe, SpacingBelowOneIsRefused) {
    for (const int abstand : {0, -5}) {
        ui::ScopedScriptedMessages boxen;
        BewehrungFlaeche f = Stabflaeche(1.0, 1.0);
        EXPECT_FALSE(SetzeAbstand(f, 0, abstand, kZeige));
        EXPECT_EQ(f.rtg[0].abstand, 200);
        EXPECT_EQ(Meldungen().size(), 1u);
    }
    // The check itself shows nothing: the warning goes to the caller's sink.
    ui::ScopedScriptedMessages boxen;
    std::vector<PositionsMeldung> gesagt;
    BewehrungFlaeche g = Stabflaeche(1.0, 1.0);
    EXPECT_FALSE(SetzeAbstand(g, 1, 0, [&](const PositionsMeldung& m) { gesagt.push_back(m); }));
    g.rtg[0].abstand = 250;
    g.rtg[1].abstand = 260;
    PruefeFlaeche(g, kStaebe, kMatten, 0, 0, [&](const PositionsMeldung& m) { gesagt.push_back(m); });
    EXPECT_TRUE(Meldungen().empty());
    ASSERT_EQ(gesagt.size(), 3u);  // one per direction cut
    EXPECT_EQ(gesagt[0].text, "Der Stababstand muss mindestens 1 mm betragen.");
    for (const PositionsMeldung& m : gesagt) EXPECT_EQ(m.art, MeldungsArt::Warnung) << m.text;
    // Stored nonsense is shown as the default, never divided by.
    BewehrungFlaeche f = Stabflaeche(1.0, 1.0);
    f.rtg[0].abstand = 0;
    f.rtg[1].auswahl = -1;
    VorgabenAnwenden(f, true);
    EXPECT_EQ(f.rtg[0].abstand, 200);
    EXPECT_EQ(f.rtg[1].auswahl, 1);
}

TEST(BewehrungVorgabe, MeshFollowsTheUDirection) {
    ui::ScopedScriptedMessages boxen;
    BewehrungFlaeche f;
    f.matten = true;
    f.rtg[0].erforderlich = 2.0;
    f.rtg[1].erforderlich = 3.0;
    VorgabenAnwenden(f, false);
    EXPECT_EQ(f.rtg[0].abstand, 0);
    EXPECT_EQ(f.rtg[1].abstand, 1);
    f.rtg[0].auswahl = 1;
    f.rtg[1].auswahl = 0;  // row v follows row u whatever it held
    EXPECT_FALSE(PruefeFlaeche(f, kStaebe, kMatten, 1, 0, kZeige));
    EXPECT_EQ(f.rtg[1].auswahl, 1);
    EXPECT_DOUBLE_EQ(f.rtg[0].vorhanden, 3.77);
    EXPECT_DOUBLE_EQ(f.rtg[1].vorhanden, 2.57);
    // u across: the areas swap, and now both are covered.
    f.rtg[0].abstand = 1;
    f.rtg[1].erforderlich = 1.0;
    EXPECT_TRUE(PruefeFlaeche(f, kStaebe, kMatten, 1, 0, kZeige));
    EXPECT_EQ(f.rtg[1].abstand, 0);
    EXPECT_DOUBLE_EQ(f.rtg[0].vorhanden, 2.57);
    EXPECT_DOUBLE_EQ(f.rtg[1].vorhanden, 3.77);
    // Crack areas do block OK for a mesh.
    f.riss = true;
    f.rtg[1].erforderlich = 4.0;
    EXPECT_FALSE(PruefeFlaeche(f, kStaebe, kMatten, 1, 0, kZeige));
}

TEST(BewehrungVorgabe, FaceWithoutRequiredValuesIsHidden) {
    EXPECT_FALSE(Stabflaeche(-100.0, -100.0).Sichtbar());
    EXPECT_FALSE(Stabflaeche(-10.00001, -10.00001).Sichtbar());
    EXPECT_TRUE(Stabflaeche(-100.0, 0.0).Sichtbar());
}

TEST(LoeschVorgaben, KindsOfTheSelectionAndNoByDefault) {
    // Points 1 and 2 (ids 9, 18) and load 1 (id 13).
    const LoeschAuswahl a = LoeschVorgaben({9, 18, 13});
    EXPECT_EQ(a.punkte, 1);
    EXPECT_EQ(a.lasten, 1);
    EXPECT_EQ(a.linien + a.bereiche + a.auflager, 0);
    EXPECT_EQ(a.mitZugeordneten, 1);
    // Ids of no real object and kinds beyond loads check nothing.
    const LoeschAuswahl b = LoeschVorgaben({0, 4, -5, 23, 17});
    EXPECT_EQ(b.punkte + b.linien + b.bereiche + b.auflager + b.lasten, 0);
    const LoeschAuswahl c = LoeschVorgaben({10, 11, 12});
    EXPECT_EQ(c.linien + c.bereiche + c.auflager, 3);
    EXPECT_EQ(c.punkte + c.lasten, 0);
}

}  // namespace
