// The whole road: a slab calculated by `kelf combinations` and `kelf calc`
// publishes its edge reactions per action, and another position of the
// project takes them over.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/vardef/export_values.h"
#include "common/vardef/import_data.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
using namespace testmodell;

constexpr double kSeite = 6.0;          // m
constexpr double kDicke = 0.2;          // m
constexpr double kEigengewicht = 25.0;  // kN/m³, load case 1 (permanent)
constexpr double kNutzlast = 5.0;       // kN/m², load case 2 (imposed)

// 6 × 6 m, 20 cm, EC2, supported along its four edges by one exported line support.
void Platte(CKelfData& d) {
    Rechteck(d, kSeite, kSeite);
    BetonC30(*d.GetRegion(1));
    Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
    Last(d, 1, CKelfLast::kVolumenlast, "1", 1);
    d.Lasten.GetTail()->Pza = kEigengewicht;
    Last(d, 2, CKelfLast::kFlaechenlast, "1", 2);
    d.Lasten.GetTail()->Pza = kNutzlast;
    d.AnzahlLastfaelle = 2;
    d.Norm = 1;
    d.Netzgroesse = 0.5;
    d.UpdateLKData(CKelfData::LKCodeAusNorm(d.Norm));
    d.m_lkData.lastfaelle = {{1, 1}, {2, 2}};
}

TEST(ExporteKelfCalc, EdgeReactionsPerActionBalanceTheLoadsAndAreTakenOver) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("kelf_exporte_calc_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "platte.qxx";
    {
        CKelfData d;
        Platte(d);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    for (const char* befehl : {"combinations", "calc"}) {
        const kelftest::KelfLauf lauf = kelftest::KelfBefehl(bin, befehl, pos, ordner);
        ASSERT_TRUE(WIFEXITED(lauf.rc)) << lauf.ausgabe;
        ASSERT_EQ(WEXITSTATUS(lauf.rc), 0) << befehl << "\n" << lauf.ausgabe;
    }

    // The exported values as the taking position lists them.
    std::map<std::string, ImportData> werte;
    {
        const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
        ASSERT_NE(doc, 0u);
        std::vector<std::string> zeilen;
        std::vector<ImportData> liste;
        CollectExportValues(QXDOM_FindFirstChild(QXDOM_GetRootElement(doc), "exports"), "platte", zeilen,
                            liste);
        QXDOM_CloseDoc(doc);
        for (const ImportData& w : liste) werte[w.varName] = w;
    }

    // Equilibrium: over the four edges (block form, 6 m each) the line loads
    // of each action carry its whole load. Permanent: 25 kN/m³ · 0.2 m · 36 m²
    // = 180 kN; imposed: 5 kN/m² · 36 m² = 180 kN. Action 1 is the permanent
    // one, action 2 the imposed one.
    const double flaeche = kSeite * kSeite;
    double g = 0.0, q = 0.0;
    for (int n = 1; n <= 4; ++n) {
        const std::string L = "L" + std::to_string(n);
        ASSERT_EQ(werte.count(L + "_maxAz_1"), 1u) << L;
        ASSERT_EQ(werte.count(L + "_maxAz_2"), 1u) << L;
        EXPECT_DOUBLE_EQ(werte.at(L + "_l1").value, kSeite) << L;
        g += werte.at(L + "_maxAz_1").value * kSeite;
        q += werte.at(L + "_maxAz_2").value * kSeite;
        // The permanent part of the extremal values is the permanent action.
        EXPECT_DOUBLE_EQ(werte.at(L + "_gAz_extr").value, werte.at(L + "_maxAz_1").value) << L;
        EXPECT_NEAR(werte.at(L + "_maxAz_extr").value,
                    werte.at(L + "_maxAz_1").value + std::max(0.0, werte.at(L + "_maxAz_2").value), 1e-9)
            << L;
    }
    EXPECT_NEAR(g, kEigengewicht * kDicke * flaeche, 1e-6 * 180.0);
    EXPECT_NEAR(q, kNutzlast * flaeche, 1e-6 * 180.0);
    // The square is symmetric: every edge carries a quarter, up to the mesh,
    // which is not quite symmetric (0.3 %).
    for (const char* l : {"L1_maxAz_1", "L3_maxAz_1"})
        EXPECT_NEAR(werte.at(l).value, kEigengewicht * kDicke * flaeche / 4.0 / kSeite, 0.02) << l;

    // Another position of the project re-reads one of them.
    ImportData uebernommen = werte.at("L2_maxAz_2");
    const double erwartet = uebernommen.value;
    uebernommen.value = 0.0;
    EXPECT_EQ(uebernommen.Update(ordner), ImportData::kFound);
    EXPECT_DOUBLE_EQ(uebernommen.value, erwartet);
    fs::remove_all(ordner);
}

}  // namespace
