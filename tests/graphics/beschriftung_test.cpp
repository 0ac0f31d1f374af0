// Label texts of the system drawing, the band around a line and the region
// centroid and area: pure functions, checked against hand values.
#include "graphics/beschriftung.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

#include "graphics/linien_band.h"
#include "graphics/region_flaeche.h"
#include "model/kelf_auflager.h"
#include "model/kelf_last.h"
#include "platform/tramo/tramo.h"
#include "tests/graphics/platte_fixture.h"

namespace {

using namespace kelf::grafik;

// The first argument picks the content: 1 gives name and values, 2 the values alone, anything else
// tried here (0, 7) the name alone. A value that rounds to zero loses its sign, so -0.001 prints
// as 0.00. The double nearest to 2.005 lies just below it and therefore prints as 2.00.
TEST(Beschriftung, PointLineAndRegionLabelsByContentType) {
    struct Fall {
        std::string ist, soll;
    };
    const std::vector<Fall> faelle{
        {PunktText(2, 4, 1.0, 2.5), "(x=1.00 y=2.50)"},
        {PunktText(1, 4, 1.0, 2.5), "P4(x=1.00 y=2.50)"},
        {PunktText(0, 4, 1.0, 2.5), "P4"},
        {PunktText(7, 4, 1.0, 2.5), "P4"},
        {PunktText(2, 4, -0.001, 2.005), "(x=0.00 y=2.00)"},
        {LinienText(1, 3, 4.5), "L3(l=4.50 m)"},
        {LinienText(2, 3, 4.5), "(l=4.50 m)"},
        {RegionText(1, 1, false, 27.0), "Platte1(F=27.00 m²)"},
        {RegionText(0, 2, true, 1.0), "Loch2"},
        {RegionText(2, 2, true, 1.0), "(F=1.00 m²)"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.ist, f.soll);
}

// Every double gives a short label: fixed below a billion, an exponent above,
// "?" for what is no number (a load of 1e300 once filled the label with 300
// digits and then with bytes of an uninitialised buffer).
TEST(Beschriftung, EveryDoubleGivesAShortLabel) {
    const struct {
        double wert;
        const char* soll;
    } faelle[] = {
        {999999999.994, "999999999.99"},
        {1e9, "1.00e+09"},
        {-1e300, "-1.00e+300"},
        {1.7976931348623157e308, "1.80e+308"},
        {-4.9e-324, "0.00"},
        {INFINITY, "?"},
        {NAN, "?"},
    };
    for (const auto& f : faelle) {
        // 999999999.994 still rounds to nine digits before the point, which with the point and two
        // decimals makes 12 characters, the longest label allowed below. The smallest negative
        // double rounds to zero and drops its sign.
        EXPECT_EQ(Zahl2(f.wert), f.soll) << f.wert;
        EXPECT_LE(Zahl2(f.wert).size(), 12u);
    }
    // Numbers are handed over as doubles even for %d. One far outside the range of int must take
    // the exponent form, since converting it to int would be undefined.
    EXPECT_EQ(Fuelle("P%d", {1e300}), "P1.00e+300");
    EXPECT_EQ(LinienText(2, 1, 1e300), "(l=1.00e+300 m)");
}

TEST(Beschriftung, NumbersIgnoreTheLocale) {
    // Under German rules the C library prints a decimal comma, which would turn the label into
    // "x=1,00". Where that locale is not installed, setlocale returns null and changes nothing, so
    // there is nothing to reset afterwards.
    const char* alt = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(PunktText(2, 1, 1.0, 2.5), "(x=1.00 y=2.50)");
    if (alt != nullptr) std::setlocale(LC_NUMERIC, "C");
}

// A value of -1 means fixed and 0 free; any other value here is a stiffness printed with its unit.
// The first flag appends "/m" and the second switches from kN/m to kNm/rad, so both together give
// kNm/rad/m.
TEST(Beschriftung, SupportConditions) {
    EXPECT_EQ(LagerBedingung("vz", -1.0, false, false), "vz=fest");
    EXPECT_EQ(LagerBedingung("vz", 0.0, false, false), "vz=frei");
    // A stiffness this small counts as free instead of being printed as 0.00.
    EXPECT_EQ(LagerBedingung("vz", 5e-7, false, false), "vz=frei");
    EXPECT_EQ(LagerBedingung("vz", 2.0, true, false), "vz=2.00kN/m/m");
    EXPECT_EQ(LagerBedingung("vz", 2.0, false, false), "vz=2.00kN/m");
    EXPECT_EQ(LagerBedingung("rx", 300.0, false, true), "rx=300.00kNm/rad");
    EXPECT_EQ(LagerBedingung("ry", 300.0, true, true), "ry=300.00kNm/rad/m");
    CKelfAuflager a;
    a.AuflagerNummer = 3;
    a.AuflagerTyp = CKelfAuflager::kPunktlager;
    a.vz = -1.0;
    // Only vz was set, so rx and ry show that a new support starts out free in both rotations.
    EXPECT_EQ(AuflagerText(2, a), "(vz=fest rx=frei ry=frei)");
    EXPECT_EQ(AuflagerText(1, a), "RB3(vz=fest rx=frei ry=frei)");
    EXPECT_EQ(AuflagerText(0, a), "RB3");
    EXPECT_EQ(AuflagerText(9, a), "RB3");
}

// The label type chooses the parts: 0 number, 1 load case, 2 value, 3 number and case, 4 number
// and value, 5 all three, 6 case and value. Type 8 falls back to the number. The unit follows the
// kind of load, from kN for a point to kN/m³ for a volume.
TEST(Beschriftung, LoadLabelsOfEveryTypeAndKind) {
    CKelfLast l;
    l.LastNummer = 4;
    l.LastFallnummer = 2;
    // The two names are easily confused: kind goes into the load's LastTyp, while typ is the label
    // type passed to LastText. The load is captured by reference, so each call changes the kind
    // and keeps number 4 and case 2.
    const auto text = [&](int kind, int typ) {
        l.LastTyp = kind;
        return LastText(typ, l, 1.5, 2.0);
    };
    EXPECT_EQ(text(CKelfLast::kPunktlast, 0), "Pz4");
    EXPECT_EQ(text(CKelfLast::kPunktlast, 1), "Pz(LF2)");
    EXPECT_EQ(text(CKelfLast::kPunktlast, 2), "Pz=1.50 kN");
    EXPECT_EQ(text(CKelfLast::kPunktlast, 3), "Pz4(LF2)");
    EXPECT_EQ(text(CKelfLast::kPunktlast, 4), "Pz4=1.50 kN");
    EXPECT_EQ(text(CKelfLast::kPunktlast, 5), "Pz4(LF2)=1.50 kN");
    EXPECT_EQ(text(CKelfLast::kGeomPunktlast, 6), "Pz(LF2)=1.50 kN");
    EXPECT_EQ(text(CKelfLast::kLinienlast, 2), "Pza=1.50 kN/m Pze=2.00 kN/m");
    // A line load has a start and an end value, and brackets hold the pair together once a name
    // stands before it. Type 2 has no name in front and therefore no brackets.
    EXPECT_EQ(text(CKelfLast::kLinienlast, 5), "Pz4(LF2)=(Pza=1.50 kN/m Pze=2.00 kN/m)");
    EXPECT_EQ(text(CKelfLast::kFlaechenlast, 4), "Pz4=1.50 kN/m²");
    EXPECT_EQ(text(CKelfLast::kVolumenlast, 6), "Pz(LF2)=1.50 kN/m³");
    // This kind shows its start value only; the 2.0 passed as the end value does not appear.
    EXPECT_EQ(text(CKelfLast::kGeomLinienlast, 4), "Pz4=(Pza=1.50 kN/m)");
    EXPECT_EQ(text(CKelfLast::kGeomLinienlast, 2), "Pza=1.50 kN/m");
    EXPECT_EQ(text(CKelfLast::kFlaechenlast, 8), "Pz4");
}

// Labels and messages are translated as formats, before their numbers are put in, under the
// drawing's category, module and class.
TEST(Beschriftung, TranslatedBeforeTheNumbersGoIn) {
    tramo::AddTranslation("", "Platte%d(F=%.2lf m²)", "Plate%d(A=%.2lf m²)");
    tramo::AddTranslation("", "fest", "fixed");
    tramo::SetRecording(true);
    // Emptied right before the first label, so that the front entry checked below belongs to the
    // RegionText call.
    tramo::ClearRecordedCalls();
    EXPECT_EQ(RegionText(1, 3, false, 12.5), "Plate3(A=12.50 m²)");
    EXPECT_EQ(LagerBedingung("vz", -1.0, false, false), "vz=fixed");
    EXPECT_EQ(RegionText(0, 2, true, 1.0), "Loch2");  // no translation: the German text
    // Copied out before recording and catalogue are reset. Both are shared by the whole process,
    // and the reset comes ahead of the ASSERT, whose early return would otherwise leave the
    // translations active for other tests.
    const std::vector<tramo::Call> aufrufe = tramo::RecordedCalls();
    tramo::SetRecording(false);
    tramo::ClearCatalogue();
    ASSERT_FALSE(aufrufe.empty());
    EXPECT_EQ(aufrufe.front().category, "Vomo Eingabe");
    EXPECT_EQ(aufrufe.front().module, "morv_i_kelf");
    EXPECT_EQ(aufrufe.front().className, "CKelfData");
    // The lookup key is the format with its placeholders, so one translation serves every plate
    // number and area.
    EXPECT_EQ(aufrufe.front().text, "Platte%d(F=%.2lf m²)");
    // The percent sign at the end starts no placeholder and stays as it is. The double for 2.345
    // lies just above it, hence 2.35.
    EXPECT_EQ(Fuelle("SL%d(l=%.2lf m) 100%", {7.0, 2.345}), "SL7(l=2.35 m) 100%");
}

TEST(LinienBand, HalfWidthFromTheCatchRadiusAndNoBandWithoutLength) {
    // Catch radius 50 cm: half-width 0.002 × 50 = 0.1 m beside a line along x.
    const auto b = CalcLinienBand(0, 0, 4, 0, 50.0);
    ASSERT_TRUE(b.has_value());
    // The outline is closed, its fifth point repeating the first. It runs along one side of the
    // line from start to end and back along the other.
    const std::array<double, 5> x{0, 4, 4, 0, 0}, y{0.1, 0.1, -0.1, -0.1, 0.1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(b->x[i], x[i], 1e-12);
        EXPECT_NEAR(b->y[i], y[i], 1e-12);
    }
    // Radius 100 gives a half-width of 0.2. Corners 0 and 3 face each other across the start
    // point, so for a line along y they differ by 0.4 in x.
    const auto c = CalcLinienBand(0, 0, 0, 3, 100.0);
    ASSERT_TRUE(c.has_value());
    EXPECT_NEAR(std::fabs(c->x[0] - c->x[3]), 0.4, 1e-12);
    // Start and end coincide, so there is no direction to set the width off from.
    EXPECT_FALSE(CalcLinienBand(2, 2, 2, 2, 50.0).has_value());
}

// L-shape: the 6 × 6 square (area 36, centroid (3, 3)) less the 3 × 3 corner
// (area 9, centroid (4.5, 4.5)): area 27, centroid (108 − 40.5) / 27 = 2.5 in
// x and y.
TEST(RegionFlaeche, LShapeBothWaysRoundGivesPositiveAreaAndTheSameCentroid) {
    // Turning the outline round flips the sign of a summed polygon area, yet both directions must
    // give +27.
    for (const bool uhrzeigersinn : {false, true}) {
        CKelfData m;
        grafik_test::Platte(m, uhrzeigersinn);
        const Flaechenwerte w = RegionFlaechenwerte(m, *m.GetRegion(1));
        ASSERT_TRUE(w.gueltig);
        EXPECT_NEAR(w.flaeche, 27.0, 1e-12);
        EXPECT_NEAR(w.cx, 2.5, 1e-12);
        EXPECT_NEAR(w.cy, 2.5, 1e-12);
        // The hole is measured as a region of its own; its area of 1 is not taken off the plate's
        // 27.
        const Flaechenwerte loch = RegionFlaechenwerte(m, *m.GetRegion(2));
        EXPECT_NEAR(loch.flaeche, 1.0, 1e-12);
        EXPECT_NEAR(loch.cx, 1.5, 1e-12);
        EXPECT_NEAR(loch.cy, 1.5, 1e-12);
        // The drawing computes, never stores.
        EXPECT_EQ(m.GetRegion(1)->Flaeche, 0.0);
    }
}

TEST(RegionFlaeche, FarFromTheOriginAndDegenerateOutlines) {
    // Centroid sums over these raw coordinates would contain terms near x0 × y0 × y0 = 1.1e19,
    // where neighbouring doubles lie 2048 apart. The accuracy of 1e-6 asked for below therefore
    // calls for sums relative to a nearby point.
    const double x0 = 3.5e5, y0 = 5.6e6;  // survey coordinates
    const Flaechenwerte w = FlaechenwerteAus({{x0, y0}, {x0 + 2, y0}, {x0 + 2, y0 + 1}, {x0, y0 + 1}});
    EXPECT_NEAR(w.flaeche, 2.0, 1e-6);
    EXPECT_NEAR(w.cx, x0 + 1.0, 1e-6);
    EXPECT_NEAR(w.cy, y0 + 0.5, 1e-6);
    // No area: not valid, no division by zero, the label lands on the vertices' mean.
    const Flaechenwerte flach = FlaechenwerteAus({{0, 0}, {1, 1}, {2, 2}});
    EXPECT_FALSE(flach.gueltig);
    EXPECT_EQ(flach.flaeche, 0.0);
    EXPECT_NEAR(flach.cx, 1.0, 1e-12);
    // Three equal points enclose nothing, and an empty outline has not even a vertex to average;
    // both must come back as not valid.
    EXPECT_FALSE(FlaechenwerteAus({{1, 1}, {1, 1}, {1, 1}}).gueltig);
    EXPECT_FALSE(FlaechenwerteAus({}).gueltig);
}

}  // namespace
