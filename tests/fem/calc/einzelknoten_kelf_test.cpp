// A point load or a point support acts on one node of the mesh; the moments beneath grow as the mesh
// is refined, and with them the steel. `kelf calc` names each one on a plate in its summary, and
// not a load carried by a wall or a load written over its footprint. The reason is checked too:
// under a point load the steel grows markedly from a coarse to a fine mesh, over the footprint it
// stays close.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/kelf_data.h"
#include "model/results/ergebnis_komponenten.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
namespace rk = kelf::results;

// 6 × 6 m, 25 cm, C30/37 (EN 1992-1-1) on walls along its edges, cut into plates 1 … 4 around
// plate 5, the footprint of a 40 × 40 cm column at the centre (2.8 … 3.2 in x and y). Point 13 lies
// at the centre (in plate 5), point 14 at (1.5, 1.5) in plate 1; point 2 on the wall at y = 0.
std::string Platte(double netz, const std::string& lasten, const std::string& lager = "") {
    const double p[][2] = {{0, 0}, {2.8, 0},   {3.2, 0},   {6, 0},     {6, 6},     {3.2, 6}, {2.8, 6},
                           {0, 6}, {2.8, 2.8}, {3.2, 2.8}, {3.2, 3.2}, {2.8, 3.2}, {3, 3},   {1.5, 1.5}};
    std::string punkte;
    for (int i = 0; i < 14; ++i)
        punkte += "<Punkt PunktNummer=\"" + std::to_string(i + 1) + "\" XKoord=\"" + std::to_string(p[i][0]) +
                  "\" YKoord=\"" + std::to_string(p[i][1]) + "\"/>\n";
    const int l[][4] = {{1, 2, 1, 0},   {2, 3, 3, 0},  {3, 4, 2, 0},  {4, 5, 2, 0},
                        {5, 6, 2, 0},   {6, 7, 4, 0},  {7, 8, 1, 0},  {8, 1, 1, 0},
                        {2, 9, 1, 3},   {9, 12, 1, 5}, {12, 7, 1, 4}, {3, 10, 2, 3},
                        {10, 11, 2, 5}, {11, 6, 2, 4}, {9, 10, 3, 5}, {12, 11, 4, 5}};
    std::string linien;
    for (int i = 0; i < 16; ++i)
        linien += "<Linie LinienNummer=\"" + std::to_string(i + 1) + "\" StartPunkt=\"" +
                  std::to_string(l[i][0]) + "\" EndPunkt=\"" + std::to_string(l[i][1]) + "\" Region1=\"" +
                  std::to_string(l[i][2]) + "\" Region2=\"" + std::to_string(l[i][3]) + "\"/>\n";
    const std::vector<std::vector<int>> rand = {
        {1, 9, 10, 11, 7, 8}, {3, 4, 5, 14, 13, 12}, {2, 12, 15, 9}, {16, 14, 6, 11}, {15, 13, 16, 10}};
    std::string regionen;
    for (std::size_t r = 0; r < rand.size(); ++r) {
        regionen += "<Region RegionsNummer=\"" + std::to_string(r + 1) +
                    "\" RegionGeschlossen=\"1\" RegionDicke=\"25\" RegionBetonID=\"4\" RegionStahlID=\"1\" "
                    "RegionCox=\"3\" RegionCoy=\"3\" RegionCux=\"3\" RegionCuy=\"3\" Winkel_xu=\"0\" "
                    "Winkel_xv=\"90\"><Material "
                    "nue=\"0.2\"/><RegionsLinien>";
        for (const int n : rand[r]) regionen += "<LinienNr RegLinienNummer=\"" + std::to_string(n) + "\"/>";
        regionen += "</RegionsLinien></Region>\n";
    }
    return "<root progname=\"KELF\" modulename=\"\" version=\"13.64\"><info/><input>\n<system Norm=\"1\" "
           "Netzgroesse=\"" +
           std::to_string(netz) + "\">\n<PunktDaten>\n" + punkte + "</PunktDaten>\n<LinienDaten>\n" + linien +
           "</LinienDaten>\n<RegionsDaten>\n" + regionen +
           "</RegionsDaten>\n</system>\n<Auflager><AuflagerDaten AuflagerNummer=\"1\" AuflagerTyp=\"2\" "
           "vz=\"-1\" rx=\"0\" ry=\"0\" Liste=\"1,2,3,4,5,6,7,8\"/>" +
           lager + "</Auflager>\n<Belastung>\n" + lasten + "</Belastung>\n</input></root>\n";
}

class Einzelknoten : public ::testing::Test {
protected:
    void SetUp() override {
        const char* bin = std::getenv("KELF_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        bin_ = bin;
        ordner_ =
            fs::temp_directory_path() / ("kelf_einzelknoten_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }

    // Calculates the position; the summary, and the bottom steel in x of load case 1 at the node
    // nearest the centre (cm²/m).
    // `exitCode`: 4 where a point load on a node lets vEd pass vRd,max there, so that the shear of
    // those nodes is not designed.
    std::string Rechne(const std::string& text, double* asMitte = nullptr, int exitCode = 0) {
        const fs::path pos = ordner_ / "platte.qxx";
        std::ofstream(pos, std::ios::binary) << text;
        const kelftest::KelfLauf c = kelftest::KelfCalc(bin_, pos, ordner_);
        EXPECT_EQ(kelftest::ExitCode(c), exitCode) << c.ausgabe;
        if (asMitte != nullptr) {
            CKelfData d;
            EXPECT_TRUE(kelftest::LiesPosition(d, pos));
            double naechste = 1e300;
            for (int j = 0; j < d.maxNode && j < static_cast<int>(d.FEKnoten.size()); ++j) {
                const auto& k = d.FEKnoten[static_cast<std::size_t>(j)];
                const double r = std::hypot(k.x - 3.0, k.y - 3.0);
                if (r < naechste) {
                    naechste = r;
                    *asMitte = d.Ergebnis.Get(j, 0, rk::kAsBottomU);
                }
            }
            EXPECT_LT(naechste, 1e-6);
        }
        return c.ausgabe;
    }

    fs::path bin_, ordner_;
};

const std::string kPunktlast =
    R"(<LastDaten LastNummer="2" LastFallnummer="1" LastTyp="1" Pza="400" Liste="13"/>)";
const std::string kFlaeche =
    R"(<LastDaten LastNummer="2" LastFallnummer="1" LastTyp="3" Pza="2500" Liste="5"/>)";
const std::string kEigen =
    R"(<LastDaten LastNummer="1" LastFallnummer="1" LastTyp="4" Pza="25" Liste="1,2,3,4,5"/>)";

TEST_F(Einzelknoten, PointLoadsAndPointSupportsOnThePlateAreNamed) {
    // A point load at the centre, one on the wall and one on the point support in plate 1 (both
    // carried by what they stand on).
    const std::string aus = Rechne(
        Platte(0.5,
               kEigen + kPunktlast +
                   R"(<LastDaten LastNummer="3" LastFallnummer="1" LastTyp="1" Pza="50" Liste="2"/>)"
                   R"(<LastDaten LastNummer="4" LastFallnummer="1" LastTyp="1" Pza="50" Liste="14"/>)",
               R"(<AuflagerDaten AuflagerNummer="2" AuflagerTyp="1" vz="-1" rx="0" ry="0" Liste="14"/>)"),
        nullptr, 4);
    EXPECT_NE(
        aus.find("Einzellast 2 (Lastfall 1, 400.0 kN) auf Punkt 13 (x 3.00, y 3.00 m): die Bewehrung dort "
                 "hängt vom Netz ab"),
        std::string::npos)
        << aus;
    EXPECT_NE(aus.find("Punktlager 2 auf Punkt 14 (x 1.50, y 1.50 m): die Bewehrung dort hängt vom Netz ab"),
              std::string::npos)
        << aus;
    EXPECT_EQ(aus.find("Einzellast 3"), std::string::npos) << aus;
    EXPECT_EQ(aus.find("Einzellast 4"), std::string::npos) << aus;

    // The column load over its footprint: nothing to say.
    const std::string flaeche = Rechne(Platte(0.5, kEigen + kFlaeche));
    EXPECT_EQ(flaeche.find("hängt vom Netz ab"), std::string::npos) << flaeche;
}

// The same slab as one plate with the point load at its centre point 13: no line near it that
// would refine the mesh there.
std::string Einfach(double netz) {
    return "<root progname=\"KELF\" modulename=\"\" version=\"13.64\"><info/><input>\n<system Norm=\"1\" "
           "Netzgroesse=\"" +
           std::to_string(netz) +
           "\">\n<PunktDaten><Punkt PunktNummer=\"1\" XKoord=\"0\" YKoord=\"0\"/><Punkt PunktNummer=\"4\" "
           "XKoord=\"6\" YKoord=\"0\"/><Punkt PunktNummer=\"5\" XKoord=\"6\" YKoord=\"6\"/><Punkt "
           "PunktNummer=\"8\" XKoord=\"0\" YKoord=\"6\"/><Punkt PunktNummer=\"13\" XKoord=\"3\" "
           "YKoord=\"3\"/></PunktDaten>\n<LinienDaten><Linie LinienNummer=\"1\" StartPunkt=\"1\" "
           "EndPunkt=\"4\" "
           "Region1=\"1\"/><Linie LinienNummer=\"2\" StartPunkt=\"4\" EndPunkt=\"5\" Region1=\"1\"/><Linie "
           "LinienNummer=\"3\" StartPunkt=\"5\" EndPunkt=\"8\" Region1=\"1\"/><Linie LinienNummer=\"4\" "
           "StartPunkt=\"8\" EndPunkt=\"1\" Region1=\"1\"/></LinienDaten>\n<RegionsDaten><Region "
           "RegionsNummer=\"1\" RegionGeschlossen=\"1\" RegionDicke=\"25\" RegionBetonID=\"4\" "
           "RegionStahlID=\"1\" RegionCox=\"3\" RegionCoy=\"3\" RegionCux=\"3\" RegionCuy=\"3\" "
           "Winkel_xu=\"0\" Winkel_xv=\"90\"><Material nue=\"0.2\"/><RegionsLinien><LinienNr "
           "RegLinienNummer=\"1\"/><LinienNr RegLinienNummer=\"2\"/><LinienNr "
           "RegLinienNummer=\"3\"/><LinienNr "
           "RegLinienNummer=\"4\"/></RegionsLinien></Region></RegionsDaten>\n</"
           "system>\n<Auflager><AuflagerDaten "
           "AuflagerNummer=\"1\" AuflagerTyp=\"2\" vz=\"-1\" rx=\"0\" ry=\"0\" "
           "Liste=\"1,2,3,4\"/></Auflager>\n<Belastung>" +
           kPunktlast + "</Belastung>\n</input></root>\n";
}

// 400 kN at the centre of the slab, meshes of 1 m and 0.125 m: the steel under the point load grows
// by more than a quarter (the moment beneath a point load grows with ln(1/h) as the elements
// shrink), the steel at the centre of the footprint stays within 5 %.
TEST_F(Einzelknoten, SteelUnderAPointLoadFollowsTheMeshOverTheFootprintItDoesNot) {
    double punktGrob = 0, punktFein = 0, flaecheGrob = 0, flaecheFein = 0;
    Rechne(Einfach(1.0), &punktGrob);
    Rechne(Einfach(0.125), &punktFein);
    Rechne(Platte(1.0, kFlaeche), &flaecheGrob);
    Rechne(Platte(0.125, kFlaeche), &flaecheFein);
    ASSERT_GT(punktGrob, 0.0);
    ASSERT_GT(flaecheGrob, 0.0);
    EXPECT_GT(punktFein / punktGrob, 1.25) << punktGrob << " → " << punktFein;
    EXPECT_LT(std::abs(flaecheFein / flaecheGrob - 1.0), 0.05) << flaecheGrob << " → " << flaecheFein;
}

}  // namespace
