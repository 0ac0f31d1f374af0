// Defaults of new plates and holes: the region entered last, or for the first
// one the covers after the exposure classes and the concrete of the code.
#include "model/editing/region_vorgaben.h"

#include "common/materials/mate_handler.h"
#include "tests/model/editing/bearbeitung_fixture.h"

namespace bearbeitung {
namespace {

using RegionVorgaben = Bearbeitung;

std::vector<std::string> Betone(const char* norm) {
    std::vector<std::string> namen;
    theMateHandler().GetObjekte("Beton", "Normalbeton", norm, namen);
    return namen;
}

TEST_F(RegionVorgaben, TheFirstRegionTakesCoverAndConcreteFromTheExposureClasses) {
    // Nominal cover under DIN 1045-1 and its annexes c_nom = max(20 mm, class
    // minimum) + delta (10 for XC1 alone, else 15); under the recommended values
    // of EN 1992-1-1 (code 1) c_nom = max(10, c_min,dur of Table 4.4N S4, 10) +
    // 10 mm (XC1 15 -> 25, XD1 35 -> 45), with no class stated 20 + 15 mm as
    // before; the axis distances of bars of 10 mm: the outer layer u
    // c_nom + 5 mm, the inner layer v, which crosses it, c_nom + 10 + 5 mm. The
    // concrete is entry 3 of the code's list unless the minimum class after
    // EN 1992-1-1 Table E.1N comes later (XD1: C30/37, XC1: C20/25).
    struct Fall {
        int norm;
        int xc, xd;
        float u, v;
        const char* liste;
        const char* mindestKlasse;  // nullptr: none required
    };
    const Fall faelle[] = {
        {1, 0, 0, 4.0f, 5.0f, "EC2", nullptr},         // no class: 20 + 15 mm
        {1, 1, 0, 3.0f, 4.0f, "EC2", "C20/25"},        // XC1: 15 + 10 mm
        {1, 0, 1, 5.0f, 6.0f, "EC2", "C30/37"},        // XD1: 35 + 10 mm
        {0, 1, 0, 3.5f, 4.5f, "DIN 1045-I", nullptr},  // DIN 1045-1: 20 + 10 mm
        {11, 0, 1, 6.0f, 7.0f, "EC2 NA (DE)", "C30/37"},
    };
    for (const Fall& f : faelle) {
        CKelfData d;
        d.Norm = f.norm;
        d.ExpositionsKlassen.XC = f.xc;
        d.ExpositionsKlassen.XD = f.xd;
        CKelfRegion r;
        r.RegionsNummer = 7;
        r.RegionGeschlossen = 1;
        d.SetRegionDefaults(r);
        EXPECT_FLOAT_EQ(r.RegionDicke, 20.0f) << f.norm;
        EXPECT_FLOAT_EQ(r.RegionCux, f.u);
        EXPECT_FLOAT_EQ(r.RegionCox, f.u);
        EXPECT_FLOAT_EQ(r.RegionCuy, f.v);
        EXPECT_FLOAT_EQ(r.RegionCoy, f.v);
        EXPECT_EQ(r.RegionStahlID, 1);
        EXPECT_EQ(r.RegionGeschlossen, 0);
        EXPECT_FLOAT_EQ(r.Material.nue, 0.2f);
        EXPECT_EQ(r.RegionsNummer, 7);
        const std::vector<std::string> betone = Betone(f.liste);
        ASSERT_GT(betone.size(), 3u) << f.liste;
        int erwartet = 3;
        if (f.mindestKlasse != nullptr)
            for (int i = 4; i < static_cast<int>(betone.size()); ++i)
                if (betone[static_cast<std::size_t>(i)] == f.mindestKlasse) erwartet = i;
        EXPECT_EQ(r.RegionBetonID, erwartet) << f.norm << " " << f.xc << f.xd;
    }
}

TEST_F(RegionVorgaben, AFurtherRegionRepeatsTheOneEnteredLast) {
    CKelfData d;
    d.Norm = 1;
    ASSERT_TRUE(Polygon(d, Rechteck(0, 0, 4, 3)).ok);
    CKelfRegion& erste = *d.Regionen.GetTail();
    erste.RegionDicke = 30.0f;
    erste.RegionBetonID = 5;
    erste.RegionCux = 4.5f;
    erste.Material.nue = 0.15f;
    CKelfRegion neu;
    d.SetRegionDefaults(neu);
    EXPECT_FLOAT_EQ(neu.RegionDicke, 30.0f);
    EXPECT_EQ(neu.RegionBetonID, 5);
    EXPECT_FLOAT_EQ(neu.RegionCux, 4.5f);
    EXPECT_FLOAT_EQ(neu.Material.nue, 0.15f);
    EXPECT_EQ(neu.RegionGeschlossen, 0);
}

}  // namespace
}  // namespace bearbeitung
