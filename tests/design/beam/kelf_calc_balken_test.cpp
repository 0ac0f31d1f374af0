// A slab with a downstand beam through `kelf calc`; the beam's saved internal forces are read back
// from the position and designed with the beam design run the beam design chapter calls, against
// the bending and shear design of the rectangle by hand.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/materials/mate_handler.h"
#include "common/materials/mate_quelle.h"
#include "design/beam/balken_lauf.h"
#include "design/material/bem_norm.h"
#include "model/kelf_data.h"
#include "model/kelf_norm_tabelle.h"
#include "platform/qxdom/qxdom.h"
#include "tests/design/beam/rechteck_von_hand.h"
#include "tests/fem/calc/beispiel_modell.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
using namespace design;
using design::test::AsVonHand;

constexpr double kFyd = 500.0 / 1.15;  // B500B [N/mm²]

TEST(KelfCalcBalken, SavedBeamForcesDesignedLikeTheRectangleByHand) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_NE(bin, nullptr) << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("kelf_balken_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "balken.qxx";
    {
        CKelfData d;
        testmodell::Beispiel(d);
        for (CKelfLast& l : d.Lasten) l.Pza = 80.0;  // 80 kN/m² and a point load of 80 kN
        CKelfBalken& b = *d.Balken.GetTail();
        b.Co = 3.0;
        b.Cu = 3.0;
        b.Theta = 45.0;
        b.BetonID = 4;  // C30/37 and B500B of the database's EC2 lists
        b.StahlID = 1;
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const auto [rc, ausgabe] = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_TRUE(WIFEXITED(rc)) << ausgabe;
    ASSERT_EQ(WEXITSTATUS(rc), 0) << ausgabe;

    CKelfData g;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    ASSERT_NE(g.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    fs::remove_all(ordner);
    ASSERT_EQ(g.BalkenErgebnisse.size(), 1u);
    const CKelfBalkenErgebnis& balken = g.BalkenErgebnisse[0];
    const std::size_t n = g.BalkenKnotenAn(balken.LinienNummer).KnotenArray.size();
    ASSERT_GT(n, 4u);

    // The section as the chapter hands it over: 30 x 50 cm, bar axes 3 cm from the faces, theta 45°.
    BalkenRechteck r;
    r.bemNorm = kelf::BemNormVonModell(g.Norm);
    r.beton = balken.BetonID;
    r.stahl = balken.StahlID;
    r.b = balken.Breite.GetValue() * 100.0;
    r.h = balken.Hoehe.GetValue() * 100.0;
    r.co = balken.Co.GetValue();
    r.cu = balken.Cu.GetValue();
    r.theta = balken.Theta.GetValue();
    ASSERT_DOUBLE_EQ(r.b, 30.0);
    ASSERT_DOUBLE_EQ(r.h, 50.0);
    const std::string eingabe = BalkenEingabe(r).Text();

    CMateHandler handler(true);
    const CMateQuelle quelle(handler);
    CSPANNBETONBEMESSUNG objekt;
    objekt.SetzeMaterialQuelle(&quelle);

    // Load case 1 (the area load) at the point of the largest moment and at the point of the largest
    // shear force. d = 50 - 3 cm, the bars' axis distance as the section stores it.
    const double d = (50.0 - 3.0) / 100.0;
    std::size_t jm = 0, jq = 0;
    for (std::size_t j = 0; j < n; ++j) {
        if (std::fabs(balken.MyArray[j]) > std::fabs(balken.MyArray[jm])) jm = j;
        if (std::fabs(balken.QArray[j]) > std::fabs(balken.QArray[jq])) jq = j;
    }
    const double M = balken.MyArray[jm];
    ASSERT_GT(std::fabs(M), 20.0) << "the beam carries the slab";
    BalkenpunktErgebnis erg;
    const double biegung[6] = {0, 0, balken.QArray[jm], 0, M, 0};
    TextTrace trace;  // the chapter's "testbem.dru"
    ASSERT_EQ(BemesseBalkenpunkt(objekt, eingabe, std::span<const double, 6>(biegung), NACHWEIS_BEMESSUNG,
                                 erg, &trace),
              BALKEN_OK);
    EXPECT_NE(trace.Text().find("----> SetzeQuerAusCq"), std::string::npos);
    EXPECT_NE(trace.Text().find("******** Ergebnis Bemessung *********"), std::string::npos);
    EXPECT_EQ(objekt.LaufTrace(), nullptr);  // the run leaves the object's state as it found it
    EXPECT_FALSE(objekt.BalkenBemessung());
    const double hand = AsVonHand(std::fabs(M), 0.30, d);
    // Group 1 is the bottom row, group 2 the top row; the moment's sign picks the tension face.
    const double as = M > 0.0 ? erg.werte[7] : erg.werte[11];
    EXPECT_NEAR(as, hand, 0.02 * hand + 0.01) << "M = " << M;

    // Shear: Asw/s = V / (z fyd cot theta) with cot 45° = 1 and the lever arm z of the bending state,
    // at most 0.9 d, at least rho_w,min bw = 0.08 sqrt(30) / 500 * 0.30 m (EN 1992-1-1, (6.8), (9.5N)).
    const double V = balken.QArray[jq];
    ASSERT_GT(std::fabs(V), 20.0);
    const double schub[6] = {0, 0, V, 0, balken.MyArray[jq], 0};
    ASSERT_EQ(BemesseBalkenpunkt(objekt, eingabe, std::span<const double, 6>(schub), NACHWEIS_SCHUB, erg),
              BALKEN_OK);
    const double z = erg.schub[24];
    EXPECT_LE(z, 0.9 * d + 1e-12);
    EXPECT_GT(z, 0.85 * d);
    const double aswMin = 0.08 * std::sqrt(30.0) / 500.0 * 0.30 * 1e4;
    const double asw = std::fabs(V) / 1000.0 / (z * kFyd) * 1e4;
    ASSERT_GT(asw, aswMin) << "the shear force governs, not the minimum";
    EXPECT_NEAR(erg.schub[4], asw, 1e-3 * asw) << "V = " << V;
}

}  // namespace
