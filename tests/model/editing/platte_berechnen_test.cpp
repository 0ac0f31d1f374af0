// The whole road: a slab drawn and split by the editing operations, written as
// a position document and calculated; the supports that followed the line
// splits carry the whole load.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "fem/calc/kelf_calc.h"
#include "model/results/ergebnis_komponenten.h"
#include "tests/fem/calc/beispiel_modell.h"
#include "tests/model/editing/bearbeitung_fixture.h"

namespace bearbeitung {
namespace {

namespace fs = std::filesystem;
namespace rk = kelf::results;

class PlatteBerechnen : public Bearbeitung {
protected:
    void SetUp() override {
        tmp_ = fs::temp_directory_path() / ("kelf_bearbeitung_calc_" + std::to_string(::getpid()));
        fs::create_directories(tmp_ / "work");
        alt_ = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        ::setenv("TMPDIR", (tmp_ / "work").c_str(), 1);
    }
    void TearDown() override {
        if (alt_.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", alt_.c_str(), 1);
        fs::remove_all(tmp_);
    }
    fs::path tmp_;
    std::string alt_;
};

// A 6 × 4 m plate of the example slab (20 cm, C30/37 and B500B after EC2) drawn
// anew, on line supports along its four edges, under an area load of
// q = 10 kN/m²; then split along x = 3 and calculated. The split lines must carry the support and both halves
// the load: the reactions add up to q · 24 m² = 240 kN.
TEST_F(PlatteBerechnen, SplitPlateCalculatesAndItsReactionsBalanceTheLoad) {
    if (std::getenv("KELF_TULVAR") == nullptr) GTEST_SKIP() << "KELF_TULVAR not set";
    CKelfData d;
    // Plate properties and calculation settings of the example slab.
    CKelfData beispiel;
    testmodell::Beispiel(beispiel);
    CKelfRegion r = *beispiel.GetRegion(1);
    r.RegionMaxLinien = 0;
    d.Regionen.AddTail(r);
    ASSERT_TRUE(d.AddRegionFromPolygon({0, 6, 6, 0, 0}, {0, 0, 4, 4, 0}).ok);
    testmodell::Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
    const double q = 10.0;
    testmodell::Last(d, 1, CKelfLast::kFlaechenlast, "1", 1);
    d.Lasten.GetHead()->Pza = q;

    const kelf::EditErgebnis e = Polylinie(d, {{3, -1}, {3, 5}});
    ASSERT_TRUE(e.ok) << e.meldung;
    EXPECT_EQ(d.Auflager.GetHead()->Liste, "1,2,3,4,5,6");
    EXPECT_EQ(d.Lasten.GetHead()->Liste, "1,2");

    d.Netzgroesse = beispiel.Netzgroesse;
    d.AnzahlLastfaelle = 1;
    d.Lastfaelle.assign(1, CKelfLastfall{});
    d.Norm = beispiel.Norm;
    d.ProgressDlg = beispiel.ProgressDlg;
    const QXDOM_HANDLE doc = QXDOM_CreateDoc((tmp_ / "geteilt.qxx").string());
    d.WriteData(doc);
    ASSERT_TRUE(d.LetzterSchreibStatus.Ok());
    fem::KelfCalcZusammenfassung z;
    ASSERT_EQ(fem::KelfCalc(doc, {}, &z), fem::KelfCalcStatus::Fertig);
    CKelfData g;
    ASSERT_NE(g.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    ASSERT_TRUE(g.HatErgebnisse());
    EXPECT_EQ(g.Regionen.GetCount(), 2u);
    double reaktion = 0.0;
    int aufTeilung = 0;
    for (std::size_t k = 0; k < g.FEKnoten.size(); ++k) {
        const CKelfFEKnoten& n = g.FEKnoten[k];
        if (n.DOFKnoten != static_cast<int>(k)) continue;  // a split-off node shares its reaction
        reaktion -= g.Ergebnis.Get(static_cast<int>(k), 0, rk::kSupportForceM);
        if (std::abs(n.x - 3.0) < 1e-9 && (std::abs(n.y) < 1e-9 || std::abs(n.y - 4.0) < 1e-9)) ++aufTeilung;
    }
    EXPECT_NEAR(reaktion, q * 24.0, 1e-6 * q * 24.0);
    EXPECT_EQ(aufTeilung, 2);  // the mesh has nodes at both split points
    // Both halves carry elements.
    int elemente[3] = {0, 0, 0};
    for (const CKelfFEElement& el : g.FEElemente)
        if (el.RegionsNummer >= 1 && el.RegionsNummer <= 2) ++elemente[el.RegionsNummer];
    EXPECT_GT(elemente[1], 0);
    EXPECT_GT(elemente[2], 0);
}

}  // namespace
}  // namespace bearbeitung
