// Small helpers and drawing primitives of the punching pictures.
#include "punching/purn_hilfen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/tramo/tramo.h"
#include "punching/purn_zeichnen.h"
#include "purn_aufzeichnung.h"

namespace {

using purntest::Aufzeichnung;

// The threshold is 0.499 rather than one half, so 2.4995 becomes 3 where ordinary rounding would
// give 2. The sign does not matter: -2.6 goes to -3 and -0.7 to -1, while -0.499 sits exactly on
// the threshold and still drops to 0.
TEST(PurnHilfen, RundeDropsAFractionUpTo0499AndRoundsAwayFromZeroAbove) {
    const struct {
        double wert;
        int erwartet;
    } faelle[] = {{2.49, 2},  {2.4995, 3}, {2.5, 3}, {-2.6, -3},
                  {-2.4, -2}, {-0.7, -1},  {0.0, 0}, {-0.499, 0}};
    for (const auto& f : faelle) {
        EXPECT_EQ(Runde(f.wert), f.erwartet) << f.wert;
        // In float, 0.499 lies above the double threshold: left to the double cases.
        if (f.wert != -0.499) {
            EXPECT_EQ(RundeF(static_cast<float>(f.wert)), f.erwartet) << f.wert;
        }
    }
    // The double nearest to 2.499 lies a little above 2.499: its fraction
    // exceeds the threshold, compared in double.
    ASSERT_GT(2.499 - 2.0, 0.499);
    EXPECT_EQ(Runde(2.499), 3);
}

TEST(PurnHilfen, BildSkalaFitsTheWorldInsideTheMargin) {
    // The margin of 5 is taken off both sides of the 240-unit picture, leaving 230 units. The
    // result is world length per picture unit, so a larger value means a smaller drawing.
    EXPECT_FLOAT_EQ(BildSkala(0, 0, 240, 240, 5, 240.0, 240.0), 240.0f / 230.0f);
    // The taller world governs: 460 cm over 230 units.
    EXPECT_FLOAT_EQ(BildSkala(0, 0, 240, 240, 5, 100.0, 460.0), 2.0f);
}

TEST(PurnHilfen, VergleichsZeichen) {
    // Values this close count as equal: a difference of 0.000001 is ignored, whereas the 0.00002
    // in the last case is enough for '<'. The tolerance near 1 must stay between the two.
    EXPECT_EQ(VergleichsZeichen(1.000001, 1.0), '=');
    EXPECT_EQ(VergleichsZeichen(1.0, 2.0), '<');
    EXPECT_EQ(VergleichsZeichen(2.0, 1.0), '>');
    EXPECT_EQ(VergleichsZeichen(1.0, 1.00002), '<');
}

TEST(PurnHilfen, StuetzentypNameKeepsTheTrailingBlankAndIgnoresUnknownTypes) {
    tramo::SetRecording(true);
    // The recorder is shared state, so calls left by earlier code would spoil the count and the
    // index 0 used below.
    tramo::ClearRecordedCalls();
    // Starting from a non-empty text shows that a known type replaces the content instead of
    // appending to it.
    std::string text = "alt";
    StuetzentypName(text, 4);
    EXPECT_EQ(text, "Kreis-Innenstütze ");
    StuetzentypName(text, 1);
    EXPECT_EQ(text, "Rechteck-Randstütze Rand || d");
    StuetzentypName(text, 9);
    StuetzentypName(text, -1);
    EXPECT_EQ(text, "Rechteck-Randstütze Rand || d");
    const auto calls = tramo::RecordedCalls();
    // Four calls were made, yet two records are expected. Asserting the size first also guards the
    // access to calls[0].
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].category, "Vomo Ausgabe");
    EXPECT_EQ(calls[0].module, "morv_o_purn_lib");
    EXPECT_EQ(calls[0].className, "Graftool");
    tramo::SetRecording(false);
}

TEST(PurnHilfen, TraceMeldungWritesOnlyIntoAnOpenTrace) {
    // A default trace has no open file, so even code 1 comes back as 0 and the message is not
    // counted.
    PurnTrace aus;
    EXPECT_EQ(TraceMeldung(aus, 1, "x"), 0);
    EXPECT_EQ(aus.meldungen, 0);

    std::FILE* datei = std::tmpfile();
    ASSERT_NE(datei, nullptr);
    PurnTrace trace{datei, 0};
    EXPECT_EQ(TraceMeldung(trace, 2, "zu groß"), 2);
    EXPECT_EQ(TraceMeldung(trace, 0, "Hinweis"), 0);
    // A negative code is returned and counted but writes no line, which is why three messages
    // leave two lines in the file.
    EXPECT_EQ(TraceMeldung(trace, -1, "still"), -1);
    EXPECT_EQ(trace.meldungen, 3);
    // The same stream was just written to, and C requires a repositioning before it may be read.
    std::rewind(datei);
    std::string inhalt(256, '\0');
    inhalt.resize(std::fread(inhalt.data(), 1, inhalt.size(), datei));
    std::fclose(datei);
    EXPECT_EQ(inhalt, "FEHLER:  zu groß\nWARNUNG: Hinweis\n");
}

TEST(PurnHilfen, LeerAbsaetzeWritesBlankParagraphsAndPassesTheWritersFailureOn) {
    rtfx::Writer writer;
    // A count of zero or below succeeds even without a document; from one paragraph on, the
    // writer's own status comes through.
    EXPECT_EQ(LeerAbsaetze(writer, 0), RtfxStatus::Ok) << "nothing to write";
    EXPECT_EQ(LeerAbsaetze(writer, -2), RtfxStatus::Ok);
    EXPECT_EQ(LeerAbsaetze(writer, 1), RtfxStatus::NoDocument);

    // The process id keeps test runs in parallel processes from sharing one file.
    const std::string datei = ::testing::TempDir() + "purn_leer_" + std::to_string(::getpid()) + ".rtf";
    ASSERT_EQ(writer.BeginDocument(datei, 0, rtfx::HeaderBlock({"Name=Test"})), RtfxStatus::Ok);
    writer.WriteParagraph(0, "vorher");
    EXPECT_EQ(LeerAbsaetze(writer, 2), RtfxStatus::Ok);
    writer.WriteParagraph(0, "nachher");
    ASSERT_EQ(writer.EndDocument(), RtfxStatus::Ok);
    std::FILE* f = std::fopen(datei.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string rtf(1 << 16, '\0');
    rtf.resize(std::fread(rtf.data(), 1, rtf.size(), f));
    std::fclose(f);
    std::remove(datei.c_str());
    const auto vorher = rtf.find("vorher"), nachher = rtf.find("nachher");
    ASSERT_NE(vorher, std::string::npos);
    ASSERT_NE(nachher, std::string::npos);
    const std::string zwischen = rtf.substr(vorher, nachher - vorher);
    std::size_t absaetze = 0;
    // "\par" is also the beginning of "\pard", which resets paragraph formatting and ends nothing,
    // so those hits are left out of the count.
    for (std::size_t p = zwischen.find("\\par"); p != std::string::npos; p = zwischen.find("\\par", p + 1))
        if (zwischen.compare(p, 5, "\\pard") != 0) ++absaetze;
    EXPECT_EQ(absaetze, 3u) << "the end of \"vorher\" and two blank paragraphs:\n" << zwischen;
}

TEST(PurnZeichnen, PolylinieDrawsTheFirstAbsNPointsAndClosesForNegativeN) {
    const PurnBildPunkt A{10, 10}, B{50, 10}, C{50, 80};
    const PurnBildPunkt punkte[] = {A, B, C};
    const PurnFarbe rot{255, 0, 0};
    const struct {
        // The sign of n selects closing and its magnitude the number of points. With n = -1 the
        // closing line runs from A back to A, while n = 1 has no second point and draws nothing.
        int n;
        std::vector<std::vector<PurnBildPunkt>> linien;
    } faelle[] = {{3, {{A, B}, {B, C}}}, {-3, {{A, B}, {B, C}, {C, A}}}, {1, {}}, {-1, {{A, A}}}};
    for (const auto& f : faelle) {
        Aufzeichnung ziel;
        ZeichnePolylinie(&ziel, punkte, f.n, rot, 1);
        ASSERT_EQ(ziel.striche.size(), f.linien.size()) << "n = " << f.n;
        for (std::size_t i = 0; i < f.linien.size(); ++i) {
            EXPECT_EQ(ziel.striche[i].punkte, f.linien[i]) << "n = " << f.n << ", line " << i;
            // The last argument 1 selects the dashed style, not a width; the width stays 0.
            EXPECT_EQ(ziel.striche[i].stift, (PurnStift{rot, 0, PurnLinienStil::Gestrichelt}));
        }
    }
}

TEST(PurnZeichnen, ShapesAreOutlinedWithTheCurrentPenAndLinesGetTheirOwn) {
    Aufzeichnung ziel;
    // This pen differs from green in colour, so the checks below can tell the current pen from one
    // a function sets itself.
    ziel.stift = PurnStift{PurnFarbe{1, 2, 3}, 2, PurnLinienStil::Voll};
    const PurnFarbe gruen{0, 155, 0};
    ZeichneKreis(&ziel, 120, 100, 15, gruen);
    ZeichneRechteck(&ziel, 10, 20, 30, 40, gruen);
    ZeichneRechteckVoll(&ziel, 10, 20, 30, 40, gruen);
    ZeichneLinieBreit(&ziel, 0, 0, 5, 5, 3, gruen, 9);
    MarkiereBildecken(&ziel, 0, 0, 240, 240);
    ASSERT_EQ(ziel.striche.size(), 6u);
    EXPECT_EQ(ziel.striche[0].was, "Ellipse");
    // The circle is passed on as its bounding box: 120 ∓ 15 gives 105 and 135, 100 ∓ 15 gives 85
    // and 115.
    EXPECT_EQ(ziel.striche[0].punkte, (std::vector<PurnBildPunkt>{{105, 85}, {135, 115}}));
    // The comparison runs after all five calls, so it also fails if a later one leaves a different
    // pen in the target.
    EXPECT_EQ(ziel.striche[0].stift, ziel.stift);
    EXPECT_EQ(ziel.striche[0].fuellung, gruen);
    EXPECT_EQ(ziel.striche[1].stift, ziel.stift);
    EXPECT_EQ(ziel.striche[2].stift, (PurnStift{gruen, 0, PurnLinienStil::Voll}));
    EXPECT_EQ(ziel.striche[3].stift, (PurnStift{gruen, 3, PurnLinienStil::Voll})) << "style 9 is solid";
    // The corner marks are two lines one unit long, at opposite corners and both inside the 240 ×
    // 240 area.
    EXPECT_EQ(ziel.striche[4].punkte, (std::vector<PurnBildPunkt>{{0, 0}, {1, 0}}));
    EXPECT_EQ(ziel.striche[5].punkte, (std::vector<PurnBildPunkt>{{239, 240}, {240, 240}}));
}

TEST(PurnZeichnen, ANullTargetDrawsNothing) {
    const PurnBildPunkt punkte[] = {{0, 0}, {1, 1}};
    // Nothing to observe but that the calls return: no target, no drawing.
    ZeichneLinie(nullptr, 0, 0, 1, 1, {}, 0);
    ZeichnePolygon(nullptr, punkte, {});
    ZeichneKreis(nullptr, 0, 0, 1, {});
    ZeichneRechteck(nullptr, 0, 0, 1, 1, {});
    ZeichneRechteckVoll(nullptr, 0, 0, 1, 1, {});
    // The negative count takes the closing path as well, so that line must also cope with a null
    // target.
    ZeichnePolylinie(nullptr, punkte, -2, {}, 0);
    MarkiereBildecken(nullptr, 0, 0, 1, 1);
    Aufzeichnung ziel;
    ZeichnePolygon(&ziel, std::span<const PurnBildPunkt>{}, {});
    EXPECT_TRUE(ziel.striche.empty()) << "an empty polygon draws nothing";
}

}  // namespace
