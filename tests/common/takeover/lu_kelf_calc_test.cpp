// The whole road: a slab under a column position of its project, calculated
// by `kelf calc`. The column's support force reaches the slab as a taken
// value in the point load's formula and as a load take-over; the slab's
// support reactions carry exactly that force.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "model/kelf_data.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/qxdom/qxdom.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
using namespace testmodell;

constexpr double kStuetzenlast = 85.0;  // kN, the column's permanent support force

void Stuetze(const fs::path& datei) {
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(datei.string());
    const QXDOM_HANDLE root = QXDOM_GetRootElement(doc);
    QXDOM_SetString(root, "progname", "STUE");
    QXDOM_SetString(root, "modulename", "1");
    CLKData s;
    s.lknorm = 3;
    LKEinwirkung g;
    g.einw = 1;
    s.einwirkungen = {g};
    s.modified = true;
    s.WriteData(QXDOM_AddChildElement(root, "input"));
    QXDOM_HANDLE f = QXDOM_AddChildElement(root, "exports");
    for (const char* desc : {"Auflager", "z-z", "1: G"}) {
        f = QXDOM_AddChildElement(f, "folder");
        QXDOM_SetString(f, "desc", desc);
    }
    const QXDOM_HANDLE v = QXDOM_AddChildElement(f, "value");
    QXDOM_SetString(v, "desc", "max Az");
    QXDOM_SetString(v, "varName", "Az");
    QXDOM_SetString(v, "unit", "kN");
    QXDOM_SetDouble(v, "val", kStuetzenlast);
    ASSERT_EQ(QXDOM_SaveDoc(doc), 1);
    QXDOM_CloseDoc(doc);
}

// 6 × 6 m, 20 cm, C30/37 and B500B after EC2, supported along its edges; the
// point load at the centre is the variable of the taken value, stored with
// a stale number that reading must replace by the column's.
void Platte(CKelfData& d) {
    Rechteck(d, 6.0, 6.0);
    Punkt(d, 5, 3.0, 3.0);
    BetonC30(*d.GetRegion(1));
    Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
    Last(d, 1, CKelfLast::kPunktlast, "5", 1);
    d.AnzahlLastfaelle = 1;
    d.Norm = 1;
    d.Netzgroesse = 0.5;
    ImportData wert;
    wert.varPath = "S1\\Auflager\\z-z\\1: G\\max Az";
    wert.varName = "S1_Az";
    wert.value = 1.0;
    wert.unit = "kN";
    d.AddWertUebernahme(wert);
    d.Lasten.GetHead()->Pza.SetText("S1_Az");
    LUData lu;
    lu.position = "S1";
    lu.auflager = "A";
    lu.einwModus = 2;
    d.m_lastUebernahme.Records().push_back(lu);
}

TEST(LUKelfCalc, SlabCarriesTheForceTakenFromTheColumn) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("kelf_lu_calc_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    Stuetze(ordner / "S1.qxx");
    const fs::path pos = ordner / "platte.qxx";
    {
        CKelfData d;
        Platte(d);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const auto [rc, ausgabe] = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_TRUE(WIFEXITED(rc)) << ausgabe;
    EXPECT_EQ(WEXITSTATUS(rc), 0) << ausgabe;

    CKelfData g;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    ASSERT_NE(g.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    fs::remove_all(ordner);
    ASSERT_TRUE(g.HatErgebnisse());
    EXPECT_DOUBLE_EQ(g.Lasten.GetHead()->Pza.GetValue(), kStuetzenlast);

    // Equilibrium: the support forces of all nodes balance the one point load.
    double summe = 0.0;
    for (int k = 0; k < g.maxNode; ++k) summe += g.Ergebnis.Get(k, 0, kelf::results::kSupportForce);
    EXPECT_NEAR(std::fabs(summe), kStuetzenlast, 1e-6 * kStuetzenlast);

    // The load take-over: the column's permanent force onto the slab's permanent action.
    ASSERT_EQ(g.m_lastUebernahme.Records().size(), 1u);
    const LUData& lu = g.m_lastUebernahme.Records()[0];
    ASSERT_EQ(lu.m_load.size(), 1u);
    EXPECT_DOUBLE_EQ(lu.m_load[0].val[2].GetValue(), kStuetzenlast);
    EXPECT_EQ(lu.m_load[0].ltype, kLoadKindPoint);
    bool aktion = false;
    for (const LKEinwirkung& a : g.m_lkData.einwirkungen)
        aktion = aktion || (a.einw == lu.m_load[0].lc && a.indexGruppeHHHH == 0);
    EXPECT_TRUE(aktion);
}

// A take-over whose source is not in the project and a taken value whose source is gone: the
// position's reading shows nothing itself, and `kelf` still tells both as warnings, in the order
// they arise.
TEST(LUKelfCalc, MissingSourcesAreToldByTheHostInTheirBoxes) {
    const char* bin = std::getenv("KELF_BINARY_DIR");
    if (bin == nullptr) GTEST_SKIP() << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("kelf_lu_fehlt_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    Stuetze(ordner / "S1.qxx");
    const fs::path pos = ordner / "platte.qxx";
    {
        CKelfData d;
        Platte(d);
        LUData fehlt;
        fehlt.position = "Fehlt";
        fehlt.auflager = "A";
        d.m_lastUebernahme.Records().push_back(fehlt);
        ImportData weg;
        weg.varPath = "Weg\\Auflager\\A";
        weg.varName = "W_Az";
        weg.value = 2.0;
        weg.unit = "kN";
        d.AddWertUebernahme(weg);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const auto [rc, ausgabe] = kelftest::KelfCalc(bin, pos, ordner);
    fs::remove_all(ordner);
    ASSERT_TRUE(WIFEXITED(rc)) << ausgabe;
    EXPECT_EQ(WEXITSTATUS(rc), 0) << ausgabe;
    const std::size_t quelle =
        ausgabe.find("kelf: Warnung: Die Position 'Fehlt' wurde im Projektordner nicht gefunden.");
    const std::size_t wert = ausgabe.find("kelf: Warnung: Folgende übernommene Werte sind nicht verfügbar.");
    ASSERT_NE(quelle, std::string::npos) << ausgabe;
    ASSERT_NE(wert, std::string::npos) << ausgabe;
    EXPECT_LT(quelle, wert) << ausgabe;
    EXPECT_NE(ausgabe.find("Weg\\Auflager\\A [kN] = 2.00", wert), std::string::npos) << ausgabe;
}

}  // namespace
