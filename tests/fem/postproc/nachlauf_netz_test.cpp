// The whole road after the geometry: the external mesher, the finite-element driver and the
// steps after the solution, on slabs whose plate theory is known.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "design/material/bem_norm.h"
#include "design/material/material_kennwerte.h"
#include "fem/calc/kelf_calc.h"
#include "fem/mesh/mesh_generator.h"
#include "fem/postproc/nachlauf_schritte.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"
#include "tests/fem/driver/fem_lauf.h"
#include "tests/fem/postproc/ec2_material.h"

namespace fem::postproc::test {
namespace {

namespace rk = kelf::results;

void Punkt(CKelfData& m, int nr, double x, double y) {
    CKelfPunkt p;
    p.PunktNummer = nr;
    p.X = x;
    p.Y = y;
    m.Punkte.AddTail(p);
}

void Linie(CKelfData& m, int nr, int a, int b, int r1, int r2 = 0) {
    CKelfLinie l;
    l.LinienNummer = nr;
    l.Region1 = r1;
    l.Region2 = r2;
    const CKelfPunkt* pa = m.GetPunkt(a);
    const CKelfPunkt* pb = m.GetPunkt(b);
    l.StartPunkt = m.Punkte.PosOf(pa);
    l.EndPunkt = m.Punkte.PosOf(pb);
    l.Laenge = std::hypot(pb->X.GetValue() - pa->X.GetValue(), pb->Y.GetValue() - pa->Y.GetValue());
    m.Linien.AddTail(l);
}

// Plate 20 cm, C30/37 (E = 33000 MN/m², ν = 0.2), reinforcement centroids 3 cm from the faces,
// directions u = x and v = y.
void Platte(CKelfData& m, int nr, std::initializer_list<int> linien) {
    CKelfRegion r;
    r.RegionsNummer = nr;
    r.RegionDicke = 20.0f;
    r.RegionGeschlossen = 1;
    for (const int l : linien) r.RegLinienNummer[static_cast<std::size_t>(r.RegionMaxLinien++)] = l;
    r.RegionCux = r.RegionCox = r.RegionCuy = r.RegionCoy = 3.0f;
    r.Winkel_xu = 0.0;
    r.Winkel_xv = 90.0;
    r.Material.EModulBeton = 33000.0f;
    r.Material.nue = 0.2f;
    m.Regionen.AddTail(r);
}

// Line supports on every line named, uniform 10 kN/m² in load case 1 on the plates named, the
// combination 1.5 × LC 1, EC2, a 0.375 m mesh.
void Rest(CKelfData& m, const std::string& lagerLinien, const std::string& platten) {
    CKelfAuflager a;
    a.AuflagerNummer = 1;
    a.AuflagerTyp = CKelfAuflager::kLinienlager;
    a.vz = -1.0;
    a.Liste = lagerLinien;
    m.Auflager.AddTail(a);
    CKelfLast l;
    l.LastNummer = 1;
    l.LastTyp = CKelfLast::kFlaechenlast;
    l.LastFallnummer = 1;
    l.Pza = 10.0;
    l.Liste = platten;
    m.Lasten.AddTail(l);
    m.AnzahlLastfaelle = 1;
    m.Kollektive.assign(2, CKelfKollektiv{});
    m.Kollektive[1].Formel = "1,5*(1)";
    m.Norm = 1;
    m.ProgressDlg = 1;
    m.Netzgroesse = 0.375;
}

int NaechsterKnoten(const CKelfData& m, double x, double y) {
    int best = -1;
    double d = 1e30;
    for (std::size_t k = 0; k < m.FEKnoten.size(); ++k) {
        const double dk = std::hypot(m.FEKnoten[k].x - x, m.FEKnoten[k].y - y);
        if (dk < d) {
            d = dk;
            best = static_cast<int>(k);
        }
    }
    return best;
}

// Σ over the support-line records of line reaction × tributary length (kN).
double LinienlastSumme(const CKelfData& m, int slot) {
    double s = 0.0;
    for (const auto& l : m.LagerLinien)
        for (std::size_t p = 0; p < l.Knotendaten.size(); ++p)
            s += m.Ergebnis.Get(l.Knotendaten[p], slot, rk::kLineSupportForce) * l.Laengendaten[p];
    return s;
}

// The square 6 × 6 m on line supports along its four edges, with a free point at the centre (the
// mesher puts a node there).
void Quadratplatte(CKelfData& m) {
    Punkt(m, 1, 0, 0);
    Punkt(m, 2, 6, 0);
    Punkt(m, 3, 6, 6);
    Punkt(m, 4, 0, 6);
    Punkt(m, 5, 3, 3);
    for (int i = 1; i <= 4; ++i) Linie(m, i, i, i % 4 + 1, 1);
    Platte(m, 1, {1, 2, 3, 4});
    Rest(m, "1,2,3,4", "1");
}

// Bottom reinforcement by hand (cm²/m) for the moment m (kNm/m): d = 0.17 m, fcd = 30 / 1.5 = 20,
// fyd = 500 / 1.15 = 434.8 N/mm², parabola-rectangle block of EN 1992-1-1, 3.1.7 with αR = 0.8095,
// ka = 0.416: μ = m / (d² fcd), αR ξ (1 − ka ξ) = μ, As = αR ξ d fcd / fyd.
double AsHand(double m) {
    const double d = 0.17, fcd = 30.0 / 1.5, fyd = 500.0 / 1.15;
    const double mu = m / 1000.0 / (d * d * fcd);
    const double a = 0.8095 * 0.416, b = 0.8095;
    const double xi = (b - std::sqrt(b * b - 4.0 * a * mu)) / (2.0 * a);
    return 0.8095 * xi * d * fcd / fyd * 1e4;
}

class NetzLauf : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("KELF_TULVAR") == nullptr) GTEST_SKIP() << "KELF_TULVAR not set";
    }
    ui::ScopedScriptedMessages boxes;
    Diagnosen meldungen;
    design::MaterialTabelle material = Material();
};

// Simply supported square slab 6 × 6 m, h = 20 cm, q = 10 kN/m², designed after EC2 for 1.5 q.
// Centre moment by Kirchhoff plate theory (Navier series): mx = (1 + ν) · 0.03685 · q · a²
// (Timoshenko & Woinowsky-Krieger, Table 8: 0.0479 q a² for ν = 0.3): 1.5 · 0.04422 · 10 · 36 =
// 23.9 kNm/m. Bottom reinforcement by hand for the FE centre moment m, d = 0.17 m, fcd = 20,
// fyd = 434.8 N/mm² (parabola-rectangle block, EN 1992-1-1, 3.1.7: αR = 0.8095, ka = 0.416):
//   μ = m / (d² fcd), αR ξ (1 − ka ξ) = μ, As = αR ξ d fcd / fyd; for 23.9 kNm/m: 3.31 cm²/m.
TEST_F(NetzLauf, FreiAufliegendeQuadratplatte) {
    FemLauf lauf;
    CKelfData m;
    Quadratplatte(m);
    int knoten = 0, elemente = 0;
    ASSERT_EQ(GenerateMesh(m, m, knoten, elemente, meldungen), MeshStatus::Ok);
    ASSERT_TRUE(PruefeLastfallGrenze(m, meldungen));
    BemessungZusammenfassung z;
    ASSERT_EQ(lauf(m, NachlaufSchritte(material, nullptr, {}, &z)), kFemFertig);
    EXPECT_EQ(z.Status, BemessungStatus::Fertig);
    EXPECT_EQ(z.AnzahlFehlerKnoten(), 0);

    const int mitte = NaechsterKnoten(m, 3.0, 3.0);
    ASSERT_LT(std::hypot(m.FEKnoten[static_cast<std::size_t>(mitte)].x - 3.0,
                         m.FEKnoten[static_cast<std::size_t>(mitte)].y - 3.0),
              1e-6);
    const double mx = m.Ergebnis.Get(mitte, 2, rk::kMxx);
    const double mKirchhoff = 1.5 * 1.2 * 0.03685 * 10.0 * 36.0;
    EXPECT_NEAR(mx, mKirchhoff, 0.03 * mKirchhoff);
    const double asHand = AsHand(mx);
    EXPECT_NEAR(AsHand(mKirchhoff), 3.31, 0.01);
    EXPECT_NEAR(m.Ergebnis.Get(mitte, 2, rk::kAsBottomU), asHand, 0.01 * asHand);
    EXPECT_NEAR(m.Ergebnis.Get(mitte, 2, rk::kAsBottomV), asHand, 0.03 * asHand);  // my ≈ mx at the centre
    EXPECT_EQ(ZusammenfassungsZeilen(z).at(0), "Nicht bemessene Knoten: 0");
    // The supports carry the load: Σ line reaction × tributary length = −q a².
    EXPECT_NEAR(LinienlastSumme(m, 0), -360.0, 1e-6 * 360.0);
}

// The same slab on a mesh of 0.15 m (about 1,700 nodes): the driver takes the sparse solver by
// itself; the centre moment lies closer to Kirchhoff's (2 %) and the supports carry the load.
TEST_F(NetzLauf, FeinesNetzMitDemSparseLoeser) {
    FemLauf lauf;
    CKelfData m;
    Quadratplatte(m);
    m.Netzgroesse = 0.15;
    int knoten = 0, elemente = 0;
    ASSERT_EQ(GenerateMesh(m, m, knoten, elemente, meldungen), MeshStatus::Ok);
    ASSERT_GT(3 * knoten, kFemProfilHoechstens);
    BemessungZusammenfassung z;
    ASSERT_EQ(lauf(m, NachlaufSchritte(material, nullptr, {}, &z)), kFemFertig);
    EXPECT_TRUE(lauf.Zeiten().Sparse);
    EXPECT_EQ(z.AnzahlFehlerKnoten(), 0);
    const int mitte = NaechsterKnoten(m, 3.0, 3.0);
    const double mx = m.Ergebnis.Get(mitte, 2, rk::kMxx);
    const double mKirchhoff = 1.5 * 1.2 * 0.03685 * 10.0 * 36.0;
    EXPECT_NEAR(mx, mKirchhoff, 0.02 * mKirchhoff);
    EXPECT_NEAR(m.Ergebnis.Get(mitte, 2, rk::kAsBottomU), AsHand(mx), 0.01 * AsHand(mx));
    EXPECT_NEAR(LinienlastSumme(m, 0), -360.0, 1e-6 * 360.0);
}

// Two plates 6 × 6 m side by side on a common supported line (x = 6): the mesh import splits the
// nodes along it, and the original and its copy share one reaction. The line reactions still add up
// to the whole load, 10 · 72 = 720 kN (counting the shared reaction twice would give more), and
// both copies on the middle line show the same reaction per metre.
TEST_F(NetzLauf, ZweifeldplatteMitGeteiltenKnoten) {
    FemLauf lauf;
    CKelfData m;
    Punkt(m, 1, 0, 0);
    Punkt(m, 2, 6, 0);
    Punkt(m, 3, 12, 0);
    Punkt(m, 4, 12, 6);
    Punkt(m, 5, 6, 6);
    Punkt(m, 6, 0, 6);
    Linie(m, 1, 1, 2, 1);
    Linie(m, 2, 2, 5, 1, 2);
    Linie(m, 3, 5, 6, 1);
    Linie(m, 4, 6, 1, 1);
    Linie(m, 5, 2, 3, 2);
    Linie(m, 6, 3, 4, 2);
    Linie(m, 7, 4, 5, 2);
    Platte(m, 1, {1, 2, 3, 4});
    Platte(m, 2, {5, 6, 7, 2});
    Rest(m, "1,2,3,4,5,6,7", "1,2");
    int knoten = 0, elemente = 0;
    ASSERT_EQ(GenerateMesh(m, m, knoten, elemente, meldungen), MeshStatus::Ok);
    int geteilt = 0;
    for (std::size_t k = 0; k < m.FEKnoten.size(); ++k)
        geteilt += m.FEKnoten[k].DOFKnoten != static_cast<int>(k);
    ASSERT_GT(geteilt, 0);
    BemessungZusammenfassung z;
    ASSERT_EQ(lauf(m, NachlaufSchritte(material, nullptr, {}, &z)), kFemFertig);
    EXPECT_EQ(z.Status, BemessungStatus::Fertig);
    EXPECT_EQ(z.AnzahlFehlerKnoten(), 0);
    EXPECT_NEAR(LinienlastSumme(m, 0), -720.0, 1e-6 * 720.0);
    // The middle line alone: its reaction per metre at mid-length equals both sides' copies.
    for (const auto& l : m.LagerLinien) {
        if (l.LinienNummer != 2) continue;
        const int mitte = NaechsterKnoten(m, 6.0, 3.0);
        for (const int k : l.Knotendaten) {
            if (m.FEKnoten[static_cast<std::size_t>(k)].DOFKnoten != mitte && k != mitte) continue;
            EXPECT_NEAR(m.Ergebnis.Get(k, 0, rk::kLineSupportForce),
                        m.Ergebnis.Get(mitte, 0, rk::kLineSupportForce), 1e-9);
        }
    }
    for (const double x : {3.0, 9.0})
        EXPECT_GT(m.Ergebnis.Get(NaechsterKnoten(m, x, 3.0), 2, rk::kAsBottomU), 0.0);
}

// The calculation entry on a position document, with these steps passed as a calculation
// passes them: the square slab is meshed, solved, designed and written back; the document read
// back holds the design, and the centre's bottom reinforcement of the governing combination
// equals the hand design of that combination's centre moment.
TEST_F(NetzLauf, BerechnungseintragAufDokument) {
    namespace fs = std::filesystem;
    const fs::path ordner = fs::temp_directory_path() / ("kelf_postproc_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    CKelfData m;
    Quadratplatte(m);
    const QXDOM_HANDLE doc = QXDOM_CreateDoc((ordner / "platte.qxx").string());
    m.WriteData(doc);
    ASSERT_TRUE(m.LetzterSchreibStatus.Ok());

    BemessungZusammenfassung z;
    KelfCalcOptionen optionen;
    optionen.nachlauf = NachlaufSchritte(material, nullptr, {}, &z);
    const KelfCalcStatus status = KelfCalc(doc, optionen);
    EXPECT_EQ(status, KelfCalcStatus::Fertig);
    EXPECT_EQ(z.Status, BemessungStatus::Fertig);
    EXPECT_EQ(z.AnzahlFehlerKnoten(), 0);

    CKelfData g;
    ASSERT_NE(g.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    fs::remove_all(ordner);
    ASSERT_TRUE(g.HatErgebnisse());
    const int lf = g.Ergebnis.GetLoadCaseCount(), lk = g.Ergebnis.GetCombinationCount();
    ASSERT_EQ(lf, 1);
    ASSERT_GE(lk, 2);
    const int ext = lf + lk;
    const int mitte = NaechsterKnoten(g, 3.0, 3.0);
    const int k = static_cast<int>(g.Ergebnis.Get(mitte, ext, rk::kAsBottomU + 8));
    ASSERT_GE(k, 1);
    const double mx = g.Ergebnis.Get(mitte, lf + k, rk::kMxx);
    EXPECT_GT(mx, 0.0);
    EXPECT_NEAR(g.Ergebnis.Get(mitte, ext, rk::kAsBottomU), AsHand(mx), 0.01 * AsHand(mx));
    // The plate's largest required reinforcement went into the document too.
    ASSERT_GE(g.Grundbewehrung.size(), 2u);
    EXPECT_DOUBLE_EQ(g.Grundbewehrung[1].AsErfMax[0], z.AsMax[0]);
}

}  // namespace
}  // namespace fem::postproc::test
