// The driver on meshes of the mesher program (through the mesh interface): the same plate-theory
// references as with the regular meshes (ν = 0.3, D = E·h³ / (12·(1 − ν²)); Timoshenko &
// Woinowsky-Krieger, "Theory of Plates and Shells", Tables 8, 35 and 23), here on the mesher's
// quadrilaterals with at least 16 elements along each side.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>

#include "fem/calc/kelf_calc.h"
#include "fem/driver/fem_berechnen.h"
#include "fem/mesh/mesh_generator.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/qxdom/qxdom.h"
#include "platform/ui/message_service.h"
#include "tests/fem/driver/fem_lauf.h"
#include "tests/fem/driver/platten_modell.h"

namespace fem::test {
namespace {

namespace rk = kelf::results;

class MesherNetz : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("KELF_TULVAR") == nullptr) GTEST_SKIP() << "KELF_TULVAR not set";
    }

    // Meshes the plate and solves it; the centre node (the free point 5) is returned.
    int Rechne(CKelfData& model, int erwartet = kFemFertig) {
        int n = 0, e = 0;
        Diagnosen meldungen;
        EXPECT_EQ(GenerateMesh(model, model, n, e, meldungen), MeshStatus::Ok);
        EXPECT_EQ(FemLauf{}(model, FemNachlauf{}), erwartet);
        return KnotenBei(model, model.GetPunkt(5)->X.GetValue(), model.GetPunkt(5)->Y.GetValue());
    }

    ui::ScopedScriptedMessages boxes_;
};

struct NetzFall {
    const char* name;
    double b;
    int n;  // elements along the short side a = 6 m
    bool eingespannt;
    double w, mx, my, rand;
};

class MesherKirchhoff : public MesherNetz, public ::testing::WithParamInterface<NetzFall> {};

TEST_P(MesherKirchhoff, UniformLoad) {
    const NetzFall& f = GetParam();
    CKelfData model;
    Platte p;
    p.b = f.b;
    p.nx = f.n;
    BaueRechteckplatteOhneNetz(model, p);
    const double rot = f.eingespannt ? -1.0 : 0.0;
    Linienlager(model, "1,2,3,4", -1.0, rot, rot);
    const double q = 10.0, a = p.a, D = p.D();
    Flaechenlast(model, 1, q);
    const int mitte = Rechne(model);
    ASSERT_GE(mitte, 0);
    EXPECT_GE(model.FEElemente.size(), static_cast<std::size_t>(f.n * f.n * f.b / a));
    const double wSoll = f.w * q * a * a * a * a / D;
    EXPECT_NEAR(model.Ergebnis.Get(mitte, 0, rk::kDeflection), wSoll, 0.01 * wSoll);
    EXPECT_NEAR(model.Ergebnis.Get(mitte, 0, rk::kMxx), f.mx * q * a * a, 0.01 * f.mx * q * a * a);
    EXPECT_NEAR(model.Ergebnis.Get(mitte, 0, rk::kMyy), f.my * q * a * a, 0.01 * f.my * q * a * a);
    if (f.eingespannt) {
        const int rand = KnotenBei(model, 0.0, f.b / 2.0);
        ASSERT_GE(rand, 0);
        EXPECT_NEAR(model.Ergebnis.Get(rand, 0, rk::kMxx), f.rand * q * a * a,
                    0.02 * std::abs(f.rand) * q * a * a);
    }
    EXPECT_NEAR(-Summe(model, 0, rk::kSupportForce), q * a * f.b, 1e-6 * q * a * f.b);
}

INSTANTIATE_TEST_SUITE_P(
    Platten, MesherKirchhoff,
    ::testing::Values(NetzFall{"GelenkigQuadrat", 6.0, 16, false, 0.004062, 0.04789, 0.04789, 0.0},
                      NetzFall{"GelenkigRechteck2zu1", 12.0, 16, false, 0.010129, 0.10168, 0.04635, 0.0},
                      NetzFall{"EingespanntQuadrat", 6.0, 24, true, 0.001265, 0.02291, 0.02291, -0.05133}),
    [](const auto& info) { return std::string(info.param.name); });

// Central point load on the simply supported square: w = 0.011601·P·a²/D.
TEST_F(MesherNetz, CentralPointLoad) {
    CKelfData model;
    Platte p;
    BaueRechteckplatteOhneNetz(model, p);
    Linienlager(model, "1,2,3,4", -1.0, 0.0, 0.0);
    CKelfLast l;
    l.LastFallnummer = 1;
    l.LastTyp = CKelfLast::kPunktlast;
    l.Pza = 100.0;
    l.Liste = std::string("5");
    model.Lasten.AddTail(std::move(l));
    const int mitte = Rechne(model);
    ASSERT_GE(mitte, 0);
    const double soll = 0.011601 * 100.0 * p.a * p.a / p.D();
    EXPECT_NEAR(model.Ergebnis.Get(mitte, 0, rk::kDeflection), soll, 0.01 * soll);
    EXPECT_NEAR(-Summe(model, 0, rk::kSupportForce), 100.0, 1e-6 * 100.0);
}

// One-way strip, ν = 0, supported along x = 0 and x = L: w = 5qL⁴/(384D), m = qL²/8, qL/2 per metre.
TEST_F(MesherNetz, OneWayStrip) {
    CKelfData model;
    Platte p;
    p.b = 2.0;
    p.nue = 0.0;
    BaueRechteckplatteOhneNetz(model, p);
    Linienlager(model, "2,4", -1.0, 0.0, 0.0);
    const double q = 10.0, L = p.a, D = p.D();
    Flaechenlast(model, 1, q);
    const int mitte = Rechne(model);
    ASSERT_GE(mitte, 0);
    EXPECT_NEAR(model.Ergebnis.Get(mitte, 0, rk::kDeflection), 5.0 * q * L * L * L * L / (384.0 * D),
                0.01 * 5.0 * q * L * L * L * L / (384.0 * D));
    EXPECT_NEAR(model.Ergebnis.Get(mitte, 0, rk::kMxx), q * L * L / 8.0, 0.01 * q * L * L / 8.0);
    double links = 0.0;
    for (std::size_t k = 0; k < model.FEKnoten.size(); ++k)
        if (std::abs(model.FEKnoten[k].x) < 1e-9 && model.FEKnoten[k].DOFKnoten == static_cast<int>(k))
            links += model.Ergebnis.Get(static_cast<int>(k), 0, rk::kSupportForce);
    EXPECT_NEAR(-links / p.b, q * L / 2.0, 1e-6 * q * L);
}

// Two plates 6 m × 2 m side by side (ν = 0) on line supports at x = 0, 6 and 12 m; the inner
// support line is shared, so the mesh import splits its nodes. Continuous beam of two equal spans
// under q: reactions 3qL/8, 10qL/8, 3qL/8 per metre, support moment −qL²/8 on both sides of the
// inner line, deflection qL⁴/(192D) at midspan (each span acts as a propped cantilever).
TEST_F(MesherNetz, TwoSpanStripOverSplitNodes) {
    FemLauf lauf;
    CKelfData model;
    const double xs[6][2] = {{0, 0}, {6, 0}, {12, 0}, {12, 2}, {6, 2}, {0, 2}};
    for (int i = 0; i < 6; ++i) {
        CKelfPunkt pt;
        pt.PunktNummer = i + 1;
        pt.X = xs[i][0];
        pt.Y = xs[i][1];
        model.Punkte.AddTail(pt);
    }
    // line: number, start, end, region 1, region 2
    const int linien[7][5] = {{1, 1, 2, 1, 0}, {2, 2, 3, 2, 0}, {3, 3, 4, 2, 0}, {4, 4, 5, 2, 0},
                              {5, 5, 6, 1, 0}, {6, 6, 1, 1, 0}, {7, 2, 5, 1, 2}};
    for (const auto& l : linien) {
        CKelfLinie li;
        li.LinienNummer = l[0];
        li.StartPunkt = model.Punkte.PosOf(model.GetPunkt(l[1]));
        li.EndPunkt = model.Punkte.PosOf(model.GetPunkt(l[2]));
        li.Region1 = l[3];
        li.Region2 = l[4];
        const double dx = xs[l[2] - 1][0] - xs[l[1] - 1][0], dy = xs[l[2] - 1][1] - xs[l[1] - 1][1];
        li.Laenge = std::hypot(dx, dy);
        li.Winkel = std::atan2(dy, dx) * 180.0 / std::acos(-1.0);
        model.Linien.AddTail(li);
    }
    const std::initializer_list<int> rand[2] = {{1, 7, 5, 6}, {2, 3, 4, 7}};
    for (int r = 0; r < 2; ++r) {
        CKelfRegion reg;
        reg.RegionsNummer = r + 1;
        for (const int l : rand[r]) reg.RegLinienNummer[static_cast<std::size_t>(reg.RegionMaxLinien++)] = l;
        reg.RegionDicke = 20.0f;
        reg.RegionGeschlossen = 1;
        reg.Material.EModulBeton = 30000.0f;
        reg.Material.nue = 0.0f;
        model.Regionen.AddTail(reg);
    }
    model.Netzgroesse = 0.375;
    model.AnzahlLastfaelle = 1;
    model.Kollektive.assign(1, CKelfKollektiv{});
    model.ProgressDlg = 1;
    Linienlager(model, "6", -1.0, 0.0, 0.0);
    Linienlager(model, "3", -1.0, 0.0, 0.0);
    Linienlager(model, "7", -1.0, 0.0, 0.0);
    const double q = 10.0, L = 6.0, b = 2.0, D = 30000.0 * 1000.0 * 0.008 / 12.0;
    CKelfLast last;
    last.LastFallnummer = 1;
    last.LastTyp = CKelfLast::kFlaechenlast;
    last.Pza = q;
    last.Liste = std::string("1,2");
    model.Lasten.AddTail(std::move(last));
    int n = 0, e = 0;
    Diagnosen meldungen;
    ASSERT_EQ(GenerateMesh(model, model, n, e, meldungen), MeshStatus::Ok);
    ASSERT_EQ(lauf(model, FemNachlauf{}), kFemFertig);

    double reaktion[3] = {0, 0, 0};
    int geteilt = 0;
    const double mStuetze = -q * L * L / 8.0;
    for (std::size_t k = 0; k < model.FEKnoten.size(); ++k) {
        const auto& kn = model.FEKnoten[k];
        const int i = static_cast<int>(k);
        if (kn.DOFKnoten != i) {
            ++geteilt;
            // A split-off node shares deflection and reaction with its DOF node.
            EXPECT_EQ(model.Ergebnis.Get(i, 0, rk::kDeflection),
                      model.Ergebnis.Get(kn.DOFKnoten, 0, rk::kDeflection));
            EXPECT_EQ(model.Ergebnis.Get(i, 0, rk::kSupportForce),
                      model.Ergebnis.Get(kn.DOFKnoten, 0, rk::kSupportForce));
            continue;
        }
        for (int s = 0; s < 3; ++s)
            if (std::abs(kn.x - 6.0 * s) < 1e-9) reaktion[s] -= model.Ergebnis.Get(i, 0, rk::kSupportForce);
    }
    EXPECT_GT(geteilt, 0);
    EXPECT_NEAR(reaktion[0] / b, 3.0 * q * L / 8.0, 0.01 * q * L);
    EXPECT_NEAR(reaktion[1] / b, 10.0 * q * L / 8.0, 0.01 * q * L);
    EXPECT_NEAR(reaktion[2] / b, 3.0 * q * L / 8.0, 0.01 * q * L);
    // Moments at the inner support, averaged on each side separately, at mid-width.
    int seiten = 0;
    for (std::size_t k = 0; k < model.FEKnoten.size(); ++k) {
        const auto& kn = model.FEKnoten[k];
        if (std::abs(kn.x - 6.0) < 1e-9 && std::abs(kn.y - 1.0) < 1e-9) {
            EXPECT_NEAR(model.Ergebnis.Get(static_cast<int>(k), 0, rk::kMxx), mStuetze,
                        0.03 * std::abs(mStuetze));
            ++seiten;
        }
    }
    EXPECT_EQ(seiten, 2);  // the node and its split-off copy
    const int feld = KnotenBei(model, 3.0, 0.0);
    ASSERT_GE(feld, 0);
    EXPECT_NEAR(model.Ergebnis.Get(feld, 0, rk::kDeflection), q * L * L * L * L / (192.0 * D),
                0.01 * q * L * L * L * L / (192.0 * D));
}

// The whole calculation entry on a position document: the simply supported square under q, read
// back from the document, against w = 0.004062·q·a⁴/D and m = 0.04789·q·a² at the centre.
TEST_F(MesherNetz, CalculationEntryOnADocument) {
    namespace fs = std::filesystem;
    const fs::path ordner = fs::temp_directory_path() / ("kelf_fem_driver_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    CKelfData model;
    Platte p;
    BaueRechteckplatteOhneNetz(model, p);
    // The position takes the plate's modulus from its grade: C20/25 of EN 1992-1-1, Ecm = 30000 N/mm².
    model.Norm = 1;
    model.Regionen.GetHead()->RegionBetonID = 2;
    model.ProgressDlg = 1;
    Linienlager(model, "1,2,3,4", -1.0, 0.0, 0.0);
    const double q = 10.0, a = p.a, D = p.D();
    Flaechenlast(model, 1, q);
    const QXDOM_HANDLE doc = QXDOM_CreateDoc((ordner / "platte.qxx").string());
    model.WriteData(doc);
    ASSERT_TRUE(model.LetzterSchreibStatus.Ok());
    EXPECT_EQ(KelfCalc(doc), KelfCalcStatus::Fertig);
    CKelfData gelesen;
    ASSERT_NE(gelesen.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    fs::remove_all(ordner);
    ASSERT_TRUE(gelesen.HatErgebnisse());
    const int mitte = KnotenBei(gelesen, a / 2.0, a / 2.0);
    ASSERT_GE(mitte, 0);
    EXPECT_NEAR(gelesen.Ergebnis.Get(mitte, 0, rk::kDeflection), 0.004062 * q * a * a * a * a / D,
                0.01 * 0.004062 * q * a * a * a * a / D);
    EXPECT_NEAR(gelesen.Ergebnis.Get(mitte, 0, rk::kMxx), 0.04789 * q * a * a, 0.01 * 0.04789 * q * a * a);
    EXPECT_NEAR(gelesen.Ergebnis.Get(mitte, 0, rk::kMyy), 0.04789 * q * a * a, 0.01 * 0.04789 * q * a * a);
}

}  // namespace
}  // namespace fem::test
