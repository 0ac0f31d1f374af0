// The whole road: the point support of the example slab made a spring in the
// supports chapter by `kelf input`, the position calculated by `kelf calc`; the
// spring's reaction is its stiffness times the deflection there, and the
// support forces still balance the load.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "model/kelf_data.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/os/folders.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
using namespace kelf::results;

constexpr double kFeder = 2500.0;  // kN/m, typed into the grid

// The mesh node nearest to (x, y).
int Knoten(const CKelfData& d, double x, double y) {
    int best = -1;
    double abstand = 1e30;
    for (int k = 0; k < static_cast<int>(d.FEKnoten.size()); ++k) {
        const double a = std::hypot(d.FEKnoten[k].x - x, d.FEKnoten[k].y - y);
        if (a < abstand) abstand = a, best = k;
    }
    return best;
}

double Summe(const CKelfData& d, int fall) {
    double s = 0.0;
    for (int k = 0; k < d.maxNode; ++k) s += d.Ergebnis.Get(k, fall, kSupportForce);
    return s;
}

TEST(AuflagerKelf, SpringEnteredInTheChapterCarriesStiffnessTimesDeflection) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_TRUE(src && bin);
    os::PrivateTempFolder ordner("auflager-kelf");
    ASSERT_TRUE(ordner.valid());
    const fs::path starr = ordner.path() / "starr.qxx";
    const fs::path feder = ordner.path() / "feder.qxx";
    fs::copy_file(fs::path(src) / "examples" / "deckenplatte.qxx", starr);
    fs::copy_file(starr, feder);

    // Row 2 of the support grid (control 14057) is the point support at (3, 1).
    // Choosing "[Feder]" opens the column dialog (answered with its defaults); the engineer then
    // types the stiffness over the computed one.
    ASSERT_EQ(kelftest::KelfInput(bin, feder,
                                  "tab 3\ndialog DlgPunktFeder\nok\nend\ncell 14057 2 2 [Feder]\n"
                                  "cell 14057 2 3 2500\nok\n",
                                  ordner.path()),
              0);

    // Without typing, the column dialog's spring is stored: E·A/h of its default concrete column.
    const fs::path saeule = ordner.path() / "saeule.qxx";
    fs::copy_file(starr, saeule);
    ASSERT_EQ(
        kelftest::KelfInput(bin, saeule, "tab 3\ndialog DlgPunktFeder\nok\nend\ncell 14057 2 2 [Feder]\nok\n",
                            ordner.path()),
        0);
    {
        CKelfData s;
        ASSERT_TRUE(kelftest::LiesPosition(s, saeule));
        const CKelfAuflager* l =
            s.Auflager.Find([](const CKelfAuflager& x) { return x.AuflagerNummer == 2; });
        ASSERT_NE(l, nullptr);
        EXPECT_GT(l->vz, 1e3);
        EXPECT_NE(l->vz, kFeder);
    }

    for (const fs::path& p : {starr, feder}) {
        const auto lauf = kelftest::KelfCalc(bin, p, ordner.path());
        ASSERT_TRUE(WIFEXITED(lauf.rc) && WEXITSTATUS(lauf.rc) == 0) << lauf.ausgabe;
    }
    CKelfData a, b;
    ASSERT_TRUE(kelftest::LiesPosition(a, starr));
    ASSERT_TRUE(kelftest::LiesPosition(b, feder));
    const CKelfAuflager* lager =
        b.Auflager.Find([](const CKelfAuflager& x) { return x.AuflagerNummer == 2; });
    ASSERT_NE(lager, nullptr);
    EXPECT_DOUBLE_EQ(lager->vz, kFeder);
    ASSERT_TRUE(a.HatErgebnisse() && b.HatErgebnisse());

    const int ka = Knoten(a, 3.0, 1.0), kb = Knoten(b, 3.0, 1.0);
    for (int fall = 0; fall < 2; ++fall) {
        // Fixed: no deflection at the support. Spring: R = k·w (kN = kN/m · m).
        EXPECT_NEAR(a.Ergebnis.Get(ka, fall, kDeflection), 0.0, 1e-12) << fall;
        const double w = b.Ergebnis.Get(kb, fall, kDeflection);
        const double r = b.Ergebnis.Get(kb, fall, kSupportForce);
        EXPECT_GT(std::fabs(w), 1e-6) << fall;
        EXPECT_NEAR(std::fabs(r), kFeder * std::fabs(w), 1e-6 * std::fabs(r) + 1e-9) << fall;
        // The softer support takes less, the line support more; the total stays the load.
        EXPECT_LT(std::fabs(r), std::fabs(a.Ergebnis.Get(ka, fall, kSupportForce))) << fall;
        EXPECT_NEAR(Summe(b, fall), Summe(a, fall), 1e-6 * std::fabs(Summe(a, fall))) << fall;
    }
}

// The grid shows a stiffness rounded to two digits ("%.2G": 2345 as 2.3E+03); what the engineer typed
// is what the position keeps, also after the cell has been opened again without a change.
TEST(AuflagerKelf, TypedStiffnessIsSavedAsTyped) {
    const char* src = std::getenv("KELF_SOURCE_DIR");
    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_TRUE(src && bin);
    os::PrivateTempFolder ordner("auflager-getippt");
    ASSERT_TRUE(ordner.valid());
    const struct {
        const char* getippt;
        double gespeichert;
    } faelle[] = {{"2345", 2345.0}, {"957000", 957000.0}, {"1234,5", 1234.5}, {"0.0123", 0.0123}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt);
        const fs::path pos = ordner.path() / "getippt.qxx";
        fs::remove(pos);
        fs::copy_file(fs::path(src) / "examples" / "deckenplatte.qxx", pos);
        ASSERT_EQ(
            kelftest::KelfInput(bin, pos,
                                std::string("tab 3\ndialog DlgPunktFeder\nok\nend\ncell 14057 2 2 [Feder]\n"
                                            "cell 14057 2 3 ") +
                                    f.getippt + "\ntab 2\ntab 3\nok\n",
                                ordner.path()),
            0);
        CKelfData d;
        ASSERT_TRUE(kelftest::LiesPosition(d, pos));
        const CKelfAuflager* l =
            d.Auflager.Find([](const CKelfAuflager& x) { return x.AuflagerNummer == 2; });
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->vz, f.gespeichert);
    }
}

}  // namespace
