// The whole calculation through the command-line host: `kelf calc` loads libkelf, which meshes
// the slab with the mesher program, solves it, designs every node from the material database and
// saves the document; the printed summary and the saved reinforcement are checked by hand.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/kelf_data.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/qxdom/qxdom.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/platform/os/ein_prozessor.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
namespace rk = kelf::results;
using namespace testmodell;

constexpr double kA = 6.0;             // span, m
constexpr double kQ = 10.0;            // uniform load, kN/m²
constexpr double kNue = 0.2;           // Poisson's ratio of concrete, EN 1992-1-1, 3.1.3 (4)
constexpr double kD = 0.17;            // effective depth: h = 0.20 m less 3 cm to the bar centroid
constexpr double kFcd = 30.0 / 1.5;    // N/mm², αcc = 1.0, γc = 1.5 (EN 1992-1-1, 2.4.2.4, 3.1.6)
constexpr double kFyd = 500.0 / 1.15;  // N/mm², γs = 1.15, horizontal top branch
constexpr double kEpsCu = 3.5;         // ‰, εcu2 for fck ≤ 50
constexpr double kEpsUd = 45.0;        // ‰, B500B: 0.9 · εuk = 0.9 · 50 (EN 1992-1-1, 3.2.7 (2))

// Centre moment of the simply supported square plate under uniform load by Kirchhoff's theory
// (Navier series): mx = my = (1 + ν) · 0.03685 · q · a² (0.0479 q a² for ν = 0.3, Timoshenko &
// Woinowsky-Krieger, Table 8). With the model's ν = 0.2: 0.04422 · 10 · 36 = 15.92 kNm/m.
double MomentKirchhoff() {
    return (1.0 + kNue) * 0.03685 * kQ * kA * kA;
}

// Parabola-rectangle block (EN 1992-1-1, 3.1.7) for the edge strain εc (‰, positive): the fullness
// αR (compression force = αR · x · fcd) and the depth of its resultant ka · x.
//   εc ≤ 2:        αR = εc/2 − εc²/12,   ka = (8 − εc) / (4 (6 − εc))
//   2 < εc ≤ 3.5:  αR = 1 − 2/(3 εc),    ka = (3 εc² − 4 εc + 2) / (2 εc (3 εc − 2))
void Block(double epsC, double& alphaR, double& ka) {
    if (epsC <= 2.0) {
        alphaR = epsC / 2.0 - epsC * epsC / 12.0;
        ka = (8.0 - epsC) / (4.0 * (6.0 - epsC));
    } else {
        alphaR = 1.0 - 2.0 / (3.0 * epsC);
        ka = (3.0 * epsC * epsC - 4.0 * epsC + 2.0) / (2.0 * epsC * (3.0 * epsC - 2.0));
    }
}

// Bottom reinforcement by hand (cm²/m) for the moment m (kNm/m) on a 1 m strip: the strain state
// has either the steel at εud (ξ below ξlim = εcu / (εcu + εud)) or the concrete at εcu, with
// ξ = x/d = εc / (εc + εs). ξ is found from μ = m / (d² fcd) = αR ξ (1 − ka ξ) (bisection, μ grows
// with ξ); then z = d (1 − ka ξ) and As = m / (z · fyd).
double AsHand(double m) {
    const double mu = m / 1000.0 / (kD * kD * kFcd);
    const double xiLim = kEpsCu / (kEpsCu + kEpsUd);
    auto muVon = [&](double xi, double& ka) {
        const double epsC = xi < xiLim ? kEpsUd * xi / (1.0 - xi) : kEpsCu;
        double alphaR = 0.0;
        Block(epsC, alphaR, ka);
        return alphaR * xi * (1.0 - ka * xi);
    };
    double lo = 0.0, hi = 0.6, ka = 0.0;
    for (int i = 0; i < 100; ++i) {
        const double mid = 0.5 * (lo + hi);
        (muVon(mid, ka) < mu ? lo : hi) = mid;
    }
    muVon(lo, ka);
    const double z = kD * (1.0 - ka * lo);
    return m / 1000.0 / (z * kFyd) * 1e4;
}

// 6 × 6 m, h = 20 cm, C30/37 and B500B after EC2 (positions 4 and 1 of the database's EC2 lists),
// line supports along the four edges taking the deflection only, 10 kN/m² in load case 1, a free
// point at the centre so that the mesh has a node there, a 0.375 m mesh.
void Quadratplatte(CKelfData& d) {
    Rechteck(d, kA, kA);
    Punkt(d, 5, kA / 2, kA / 2);
    CKelfRegion& r = *d.GetRegion(1);
    r.RegionBetonID = 4;
    r.RegionStahlID = 1;
    r.RegionCux = r.RegionCox = r.RegionCuy = r.RegionCoy = 3.0f;
    r.Winkel_xu = 0.0;
    r.Winkel_xv = 90.0;
    r.Material.EModulBeton = 33000.0f;
    r.Material.nue = static_cast<float>(kNue);
    r.Material.fck = 30.0f;
    Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
    Last(d, 1, CKelfLast::kFlaechenlast, "1", 1);
    d.AnzahlLastfaelle = 1;
    d.Norm = 1;  // EC2
    d.Netzgroesse = 0.375;
    d.ProgressDlg = 1;
}

double Zahl(const std::string& text, std::size_t pos) {
    double v = 0.0;
    std::from_chars(text.data() + pos, text.data() + text.size(), v);
    return v;
}

TEST(KelfCalcEnde, SimplySupportedSquareSlabDesignedAtTheCentreAsByHand) {
    EXPECT_NEAR(MomentKirchhoff(), 15.92, 0.01);
    EXPECT_NEAR(AsHand(MomentKirchhoff()), 2.19, 0.005);  // z = 0.984 d: 15.92 / (0.1673 · 434.8) · 10

    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("kelf_calc_ende_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "platte.qxx";
    {
        CKelfData d;
        Quadratplatte(d);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const auto [rc, ausgabe] = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_TRUE(WIFEXITED(rc)) << ausgabe;
    EXPECT_EQ(WEXITSTATUS(rc), 0) << ausgabe;
    EXPECT_NE(ausgabe.find("Nicht bemessene Knoten: 0\n"), std::string::npos) << ausgabe;
    // The time of every phase, in order.
    const std::size_t zeiten = ausgabe.find("  Zeiten:     Netz ");
    ASSERT_NE(zeiten, std::string::npos) << ausgabe;
    std::size_t vorige = zeiten;
    for (const char* phase : {" s, Aufbau ", " s, Lösung ", " s, Bemessung ", " s, Speichern "}) {
        const std::size_t p = ausgabe.find(phase, vorige);
        ASSERT_NE(p, std::string::npos) << phase << "\n" << ausgabe;
        vorige = p;
    }

    CKelfData g;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    ASSERT_NE(g.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    fs::remove_all(ordner);
    ASSERT_TRUE(g.HatErgebnisse());
    EXPECT_EQ(g.AnzahlLastfaelle, 1);
    EXPECT_EQ(g.ErgebnisVeraltet, 0);

    int mitte = -1;
    for (std::size_t k = 0; k < g.FEKnoten.size(); ++k)
        if (std::hypot(g.FEKnoten[k].x - kA / 2, g.FEKnoten[k].y - kA / 2) < 1e-6)
            mitte = static_cast<int>(k);
    ASSERT_GE(mitte, 0);
    // One load case and no actions: the extremum case of the support forces is that load case,
    // not 0.0 on the supported lines; the four edges together carry the whole 6 × 6 × 10 kN.
    double summe = 0.0;
    std::set<int> gezaehlt;
    for (const CKelfLagerLinie& l : g.LagerLinien)
        for (const int k : l.Knotendaten) {
            EXPECT_DOUBLE_EQ(g.Ergebnis.Get(k, 1, rk::kSupportForce), g.Ergebnis.Get(k, 0, rk::kSupportForce))
                << k;
            if (gezaehlt.insert(k).second) summe += g.Ergebnis.Get(k, 1, rk::kSupportForce);
        }
    EXPECT_NEAR(summe, -kA * kA * 10.0, 1e-6 * kA * kA * 10.0);
    const double asHand = AsHand(MomentKirchhoff());
    EXPECT_NEAR(g.Ergebnis.Get(mitte, 0, rk::kAsBottomU), asHand, 0.01 * asHand);
    EXPECT_NEAR(g.Ergebnis.Get(mitte, 0, rk::kAsBottomV), asHand, 0.01 * asHand);

    // The printed largest reinforcement per face and direction is the largest over the nodes.
    const char* lagen[4] = {"unten u", "unten v", "oben u", "oben v"};
    for (int l = 0; l < 4; ++l) {
        const std::string kopf = std::string("As,erf,max ") + lagen[l] + " = ";
        const std::size_t p = ausgabe.find(kopf);
        ASSERT_NE(p, std::string::npos) << ausgabe;
        double groesste = 0.0;
        for (int k = 0; k < g.maxNode; ++k)
            groesste = std::max(groesste, g.Ergebnis.Get(k, 0, rk::kAsBottomU + l));
        EXPECT_NEAR(Zahl(ausgabe, p + kopf.size()), groesste, 0.0051) << lagen[l];
        if (l < 2) {
            EXPECT_GE(groesste, g.Ergebnis.Get(mitte, 0, rk::kAsBottomU + l));
        }
    }
}

// A torsion-soft slab on edge supports in compression only, through `kelf calc`: under the downward
// load it settles on the coarse and on the fine mesh (where the plain support passes need far more
// than 20 passes) and is designed, exit 0; under an upward load every support pulls, the case is
// invalid, named and not designed, and the run exits 3.
TEST(KelfCalcEnde, TwistSoftSlabSettlesOrIsReportedInvalid) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    struct Fall {
        double netz, last;
        bool gueltig;
    };
    for (const auto& f : {Fall{0.375, 10.0, true}, Fall{0.09375, 10.0, true}, Fall{0.375, -10.0, false}}) {
        SCOPED_TRACE(std::to_string(f.netz) + " " + std::to_string(f.last));
        const fs::path ordner =
            fs::temp_directory_path() / ("kelf_calc_drillweich_" + std::to_string(::getpid()));
        fs::create_directories(ordner);
        const fs::path pos = ordner / "platte.qxx";
        {
            CKelfData d;
            Quadratplatte(d);
            d.Drillweich = 1;
            d.Netzgroesse = f.netz;
            d.Lasten.GetHead()->Pza = f.last;
            ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
        }
        const auto [rc, ausgabe] = kelftest::KelfCalc(bin, pos, ordner);
        ASSERT_TRUE(WIFEXITED(rc)) << ausgabe;
        CKelfData g;
        ASSERT_TRUE(kelftest::LiesPosition(g, pos));
        fs::remove_all(ordner);
        ASSERT_TRUE(g.HatErgebnisse());
        int mitte = -1;
        for (std::size_t k = 0; k < g.FEKnoten.size(); ++k)
            if (std::hypot(g.FEKnoten[k].x - kA / 2, g.FEKnoten[k].y - kA / 2) < 1e-6)
                mitte = static_cast<int>(k);
        ASSERT_GE(mitte, 0);
        if (f.gueltig) {
            EXPECT_EQ(WEXITSTATUS(rc), 0) << ausgabe;
            EXPECT_EQ(ausgabe.find("Zugerdernausschluss"), std::string::npos) << ausgabe;
            EXPECT_EQ(ausgabe.find("Ungültige"), std::string::npos) << ausgabe;
            EXPECT_GT(g.Ergebnis.Get(mitte, 0, rk::kDeflection), 0.0);
            EXPECT_GT(g.Ergebnis.Get(mitte, 0, rk::kAsBottomU), 0.0);
        } else {
            EXPECT_EQ(WEXITSTATUS(rc), 3) << ausgabe;
            EXPECT_NE(ausgabe.find("Nur Zugfedern im Lastfall 1."), std::string::npos) << ausgabe;
            EXPECT_NE(ausgabe.find("Ungültige Lastfälle und Lastkollektive ohne Ergebnisse: LF 1"),
                      std::string::npos)
                << ausgabe;
            EXPECT_EQ(g.Ergebnis.Get(mitte, 0, rk::kDeflection), 0.0);
            EXPECT_EQ(g.Ergebnis.Get(mitte, 0, rk::kAsBottomU), 0.0);
        }
    }
}

// A strip 2L × b on line supports across it at x = 0 (A), L (B) and 2L (C), torsion-soft (supports in
// compression only), through `kelf calc --verbose`. Load case 1, q on the first span only: as a
// two-span beam C would pull (−q·L/16 per metre), so it lifts as a whole, and the strip rests on A and
// B as a simply supported span with an unloaded overhang: by statics A and B take q·L·b/2 each, C
// nothing, and C's b/h + 1 = 5 nodes rise. Load case 2, q on both spans: every support presses (the
// two-span beam's 3/8·q·L at A and C, 10/8·q·L at B), nothing lifts and the first solution stands.
// So case 1 takes one condensed pass (C released, it rises: the state holds) and two solutions of
// the whole slab (every support, then C released), case 2 no condensed pass and one solution. On one
// core, the cases one after the other, the printed passes and the saved document are the same.
TEST(KelfCalcEnde, TwistSoftStripLiftsItsEndSupportAndPrintsItsPasses) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    constexpr double kL = 3.0, kB = 1.0, kQs = 10.0, kNetz = 0.25;
    const fs::path ordner = fs::temp_directory_path() / ("kelf_calc_streifen3_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "streifen.qxx", einzeln = ordner / "einzeln.qxx";
    {
        CKelfData d;
        Punkt(d, 1, 0, 0);
        Punkt(d, 2, kL, 0);
        Punkt(d, 3, 2 * kL, 0);
        Punkt(d, 4, 2 * kL, kB);
        Punkt(d, 5, kL, kB);
        Punkt(d, 6, 0, kB);
        Linie(d, 1, 1, 2, 1);
        Linie(d, 2, 2, 3, 2);
        Linie(d, 3, 3, 4, 2);
        Linie(d, 4, 4, 5, 2);
        Linie(d, 5, 2, 5, 1, 2);
        Linie(d, 6, 5, 6, 1);
        Linie(d, 7, 6, 1, 1);
        BetonC30(Region(d, 1, {1, 5, 6, 7}));
        BetonC30(Region(d, 2, {2, 3, 4, 5}));
        Auflager(d, 1, CKelfAuflager::kLinienlager, "7,5,3");
        Last(d, 1, CKelfLast::kFlaechenlast, "1", 1);
        Last(d, 2, CKelfLast::kFlaechenlast, "1,2", 2);
        d.AnzahlLastfaelle = 2;
        d.Lastfaelle.assign(2, CKelfLastfall{});
        d.Norm = 1;
        d.Netzgroesse = kNetz;
        d.ProgressDlg = 1;
        d.Drillweich = 1;
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    fs::copy_file(pos, einzeln);
    const auto lauf = kelftest::KelfBefehl(bin, "calc --verbose", pos, ordner);
    EXPECT_EQ(kelftest::ExitCode(lauf), 0) << lauf.ausgabe;
    const std::string durchlaeufe =
        "  Durchläufe:\n"
        "    Lastfall 1: 1 verdichtet, 2 am ganzen System, konvergiert\n"
        "    Lastfall 2: 0 verdichtet, 1 am ganzen System, konvergiert\n";
    EXPECT_NE(lauf.ausgabe.find(durchlaeufe), std::string::npos) << lauf.ausgabe;
    // Without --verbose the summary is as it always was.
    const auto still = kelftest::KelfCalc(bin, einzeln, ordner);
    EXPECT_EQ(still.ausgabe.find("Durchläufe"), std::string::npos) << still.ausgabe;
    {
        // On one processor: the cases' searches one after the other.
        const ostest::EinProzessor einer;
        ASSERT_TRUE(einer.Gesetzt());
        const auto eins = kelftest::KelfBefehl(bin, "calc --verbose", einzeln, ordner);
        EXPECT_EQ(kelftest::ExitCode(eins), 0) << eins.ausgabe;
        EXPECT_NE(eins.ausgabe.find(durchlaeufe), std::string::npos) << eins.ausgabe;
    }
    EXPECT_EQ(kelftest::Bytes(pos), kelftest::Bytes(einzeln));

    CKelfData g;
    ASSERT_TRUE(kelftest::LiesPosition(g, pos));
    fs::remove_all(ordner);
    ASSERT_TRUE(g.HatErgebnisse());
    // Reactions summed per support line (support forces are negative where a support pushes up).
    struct Linie {
        double x;
        int knoten = 0;
        double r[2] = {0.0, 0.0};
        int gehoben[2] = {0, 0};
    };
    Linie linien[3] = {{0.0}, {kL}, {2 * kL}};
    std::set<int> gezaehlt;  // a node on the line between the two plates is there once per plate
    for (int k = 0; k < static_cast<int>(g.FEKnoten.size()); ++k)
        for (Linie& l : linien) {
            const auto& knoten = g.FEKnoten[static_cast<std::size_t>(k)];
            if (std::abs(knoten.x - l.x) > 1e-6 || !gezaehlt.insert(knoten.DOFKnoten).second) continue;
            ++l.knoten;
            for (int fall = 0; fall < 2; ++fall) {
                l.r[fall] -= g.Ergebnis.Get(k, fall, rk::kSupportForce);
                if (g.Ergebnis.Get(k, fall, rk::kDeflection) < 0.0) ++l.gehoben[fall];
            }
        }
    const double last1 = kQs * kL * kB;
    for (const Linie& l : linien) EXPECT_EQ(l.knoten, static_cast<int>(std::lround(kB / kNetz)) + 1) << l.x;
    EXPECT_NEAR(linien[0].r[0], last1 / 2, 1e-6 * last1);
    EXPECT_NEAR(linien[1].r[0], last1 / 2, 1e-6 * last1);
    EXPECT_NEAR(linien[2].r[0], 0.0, 1e-6 * last1);
    EXPECT_EQ(linien[0].gehoben[0] + linien[1].gehoben[0], 0);
    EXPECT_EQ(linien[2].gehoben[0], 5);
    // Case 2: the whole load 2·q·L·b on the three lines, none lifted; the shares of the two-span
    // beam to within the plate's edge effects.
    EXPECT_NEAR(linien[0].r[1] + linien[1].r[1] + linien[2].r[1], 2 * last1, 1e-6 * last1);
    EXPECT_NEAR(linien[0].r[1], 3.0 / 8.0 * last1, 0.02 * last1);
    EXPECT_NEAR(linien[1].r[1], 10.0 / 8.0 * last1, 0.02 * last1);
    EXPECT_NEAR(linien[2].r[1], 3.0 / 8.0 * last1, 0.02 * last1);
    for (const Linie& l : linien) EXPECT_EQ(l.gehoben[1], 0) << l.x;
}

// A plate above the mesher's strip threshold (lowered for the test through TULVAR_TEILEN_AB) is
// meshed in strips side by side and joined on the cuts. The calculation on that mesh gives the
// centre deflection of the simply supported square by Kirchhoff's theory (Navier series),
// w = 0.00406 · q · a⁴ / D with D = E · h³ / (12 · (1 − ν²)) (Timoshenko & Woinowsky-Krieger,
// Table 8): 0.00406 · 10 · 6⁴ / (33·10⁶ · 0.2³ / 11.52) = 2.297 mm, as the plate meshed whole does.
TEST(KelfCalcEnde, PlateMeshedInStripsGivesTheSquaresDeflection) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const double h = 0.20;
    const double D = 33000.0e3 * h * h * h / (12.0 * (1.0 - kNue * kNue));
    const double wHand = 0.00406235 * kQ * kA * kA * kA * kA / D;
    EXPECT_NEAR(wHand, 2.297e-3, 0.001e-3);
    double w[2] = {0.0, 0.0};
    std::size_t spalte[2] = {0, 0};  // most nodes on one line x = const inside the plate
    for (int geteilt = 0; geteilt < 2; ++geteilt) {
        SCOPED_TRACE(geteilt ? "in strips" : "whole");
        const fs::path ordner =
            fs::temp_directory_path() / ("kelf_calc_streifen_" + std::to_string(::getpid()));
        fs::create_directories(ordner);
        const fs::path pos = ordner / "platte.qxx";
        {
            CKelfData d;
            Quadratplatte(d);
            d.Netzgroesse = 0.075;  // about 6,700 nodes: eight strips at the lowered threshold
            ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
        }
        if (geteilt) setenv("TULVAR_TEILEN_AB", "4000", 1);
        const auto [rc, ausgabe] = kelftest::KelfCalc(bin, pos, ordner);
        unsetenv("TULVAR_TEILEN_AB");
        ASSERT_TRUE(WIFEXITED(rc)) << ausgabe;
        EXPECT_EQ(WEXITSTATUS(rc), 0) << ausgabe;
        CKelfData g;
        ASSERT_TRUE(kelftest::LiesPosition(g, pos));
        fs::remove_all(ordner);
        ASSERT_TRUE(g.HatErgebnisse());
        int mitte = -1;
        std::map<long long, std::size_t> spalten;
        for (std::size_t k = 0; k < g.FEKnoten.size(); ++k) {
            const double x = g.FEKnoten[k].x;
            if (std::hypot(x - kA / 2, g.FEKnoten[k].y - kA / 2) < 1e-6) mitte = static_cast<int>(k);
            if (x > 1e-3 && x < kA - 1e-3)
                spalte[geteilt] = std::max(spalte[geteilt], ++spalten[std::llround(x * 1e6)]);
        }
        ASSERT_GE(mitte, 0);
        w[geteilt] = g.Ergebnis.Get(mitte, 0, rk::kDeflection);
    }
    // Seven cuts straight across the plate, each of 6 m / 0.15 m = 40 segments split in two.
    EXPECT_GE(spalte[1], 75u);
    EXPECT_LT(spalte[0], 30u);
    EXPECT_NEAR(w[1], wHand, 0.01 * wHand);
    EXPECT_NEAR(w[1], w[0], 0.002 * w[0]);
}

}  // namespace

// What the calculation reports reaches the user through `kelf calc` as it arose: a line load
// leaving the slab is named and the run goes on (exit 0); with a load case without loads after it
// the run stops after both lines (exit 1). Each is one "kelf: …" line on standard error.
TEST(KelfCalcEnde, TheRunsMessagesReachTheUserInOrderWithTheExitCode) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("kelf_calc_meldungen_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const std::string ausserhalb =
        "kelf: Geom. Linienlast zwischen Punkt 5 und Punkt 6 liegt teilweise außerhalb der Platte.\n"
        "Der Teil außerhalb wird nicht angesetzt.\n";
    const std::string ohneLast = "kelf: Der Lastfall 2 enthält keine Lasten. Berechnung wird abgebrochen.\n";
    struct Fall {
        int lastfaelle;
        int exitCode;
        std::string status;
    };
    for (const Fall& f : {Fall{1, 0, "berechnet (0)"}, Fall{2, 1, "Lastfall ohne Lasten (3)"}}) {
        SCOPED_TRACE(f.lastfaelle);
        const fs::path pos = ordner / ("linienlast" + std::to_string(f.lastfaelle) + ".qxx");
        {
            CKelfData d;
            Quadratplatte(d);
            Punkt(d, 6, 9.0, kA / 2);
            Last(d, 2, CKelfLast::kGeomLinienlast, "5,6", 1);
            d.Lasten.GetTail()->Pza = 4.0;
            d.AnzahlLastfaelle = f.lastfaelle;
            d.Lastfaelle.assign(static_cast<std::size_t>(f.lastfaelle), CKelfLastfall{});
            ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
        }
        const auto [rc, ausgabe] = kelftest::KelfCalc(bin, pos, ordner);
        ASSERT_TRUE(WIFEXITED(rc)) << ausgabe;
        EXPECT_EQ(WEXITSTATUS(rc), f.exitCode) << ausgabe;
        EXPECT_NE(ausgabe.find("  Status:     " + f.status + "\n"), std::string::npos) << ausgabe;
        const std::size_t erste = ausgabe.find(ausserhalb);
        ASSERT_NE(erste, std::string::npos) << ausgabe;
        EXPECT_EQ(ausgabe.find(ausserhalb, erste + 1), std::string::npos) << ausgabe;  // once
        const std::size_t zweite = ausgabe.find(ohneLast);
        if (f.lastfaelle == 1)
            EXPECT_EQ(zweite, std::string::npos) << ausgabe;
        else
            EXPECT_GT(zweite, erste) << ausgabe;
    }
    fs::remove_all(ordner);
}

// What reading and writing the position's document tells reaches the user through `kelf calc` at
// once, as it always did: a dimension chain whose stored x coordinates are cut (12 bytes, no whole
// number of doubles) is named when the position is read, the load-transfer hint (no combinations)
// when its results are stored, both before the run's own message about the line load leaving the
// slab; each once, the hint with its sign.
TEST(KelfCalcEnde, ThePositionsMessagesComeAtOnceBeforeTheRunsOwn) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("kelf_calc_position_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "masskette.qxx";
    {
        CKelfData d;
        Quadratplatte(d);
        Punkt(d, 6, 9.0, kA / 2);
        Last(d, 2, CKelfLast::kGeomLinienlast, "5,6", 1);
        d.Lasten.GetTail()->Pza = 4.0;
        CKelfMasskette kette;
        kette.Nummer = 1;
        kette.PktArray = {1, 2};
        kette.XArray = {0.0, kA};
        kette.YArray = {0.0, 0.0};
        d.Massketten.AddTail(kette);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
        QXDOM_HANDLE e = QXDOM_GetRootElement(doc);
        for (const char* kind : {"input", "system", "BemassungsDaten", "Masskette"})
            e = QXDOM_FindFirstChild(e, kind);
        ASSERT_NE(e, 0u);
        const std::vector<std::uint8_t> zwoelf(12, 0);
        QXDOM_SetBinData(e, "XArray", zwoelf.size(), zwoelf.data(), 1);
        ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
        QXDOM_CloseDoc(doc);
    }
    const auto [rc, ausgabe] = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_TRUE(WIFEXITED(rc)) << ausgabe;
    EXPECT_EQ(WEXITSTATUS(rc), 0) << ausgabe;
    const std::vector<std::string> zeilen = {
        "kelf: Die Daten 'XArray' sind beschädigt (12 Bytes sind kein Vielfaches von 8) und werden nicht "
        "gelesen.\n",
        "kelf: Hinweis: Für die Lastweiterleitung bitte zuerst Einwirkungskombinationen bilden\n",
        "kelf: Geom. Linienlast zwischen Punkt 5 und Punkt 6 liegt teilweise außerhalb der Platte.\n"
        "Der Teil außerhalb wird nicht angesetzt.\n"};
    std::size_t vorige = 0;
    for (const std::string& z : zeilen) {
        const std::size_t p = ausgabe.find(z, vorige);
        ASSERT_NE(p, std::string::npos) << z << "\n---\n" << ausgabe;
        EXPECT_EQ(ausgabe.find(z, p + 1), std::string::npos) << z;  // once
        vorige = p + z.size();
    }
    fs::remove_all(ordner);
}
