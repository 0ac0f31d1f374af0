// A simply supported square slab through `kelf calc`: at every node whose bottom reinforcement
// lies above the minimum, the saved reinforcement is the strip design of that node's Wood-Armer
// moments, both computed here by hand from the saved moments.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/kelf_data.h"
#include "model/results/ergebnis_komponenten.h"
#include "platform/qxdom/qxdom.h"
#include "tests/fem/mesh/test_modell.h"
#include "tests/tools/kelf/kelf_aufruf.h"

namespace {

namespace fs = std::filesystem;
namespace rk = kelf::results;
using namespace testmodell;

constexpr double kA = 6.0;             // span [m]
constexpr double kQ = 30.0;            // uniform load [kN/m²]
constexpr double kD = 0.17;            // h = 0.20 m less 3 cm to the bar axis
constexpr double kFcd = 30.0 / 1.5;    // C30/37, alpha_cc = 1.0 (EN 1992-1-1, 3.1.6)
constexpr double kFyd = 500.0 / 1.15;  // B500B, horizontal top branch
constexpr double kEpsCu = 3.5;         // per mille, fck <= 50
constexpr double kEpsUd = 45.0;        // per mille, 0.9 * 50 (EN 1992-1-1, 3.2.7 (2))
// EN 1992-1-1, 9.3.1.1 with 9.2.1.1 (1): As,min = max(0.26 fctm / fyk, 0.0013) b d
//   = max(0.26 * 2.9 / 500, 0.0013) * 1.0 * 0.17 = 0.001508 * 0.17 m² = 2.564 cm²/m.
constexpr double kAsMin = 0.26 * 2.9 / 500.0 * kD * 1e4;

// Wood-Armer sagging moments of an orthogonal mesh along x and y:
//   m_xb = mx + |mxy|, m_yb = my + |mxy|; a negative one becomes 0 and the other
//   my + mxy² / |mx| (or mx + mxy² / |my|); both at least 0.
void WoodArmerUnten(double mx, double my, double mxy, double& xb, double& yb) {
    xb = mx + std::fabs(mxy);
    yb = my + std::fabs(mxy);
    if (xb < 0.0 && yb < 0.0) {
        xb = yb = 0.0;
    } else if (xb < 0.0) {
        xb = 0.0;
        yb = std::max(0.0, my + mxy * mxy / std::fabs(mx));
    } else if (yb < 0.0) {
        yb = 0.0;
        xb = std::max(0.0, mx + mxy * mxy / std::fabs(my));
    }
}

// Strip of 1 m by hand: the strain state has the steel at eps_ud (xi below eps_cu / (eps_cu +
// eps_ud)) or the concrete at eps_cu, xi = eps_c / (eps_c + eps_s); the parabola-rectangle block
// (EN 1992-1-1, 3.1.7) gives the fullness alpha_R and the resultant depth k_a x:
//   eps_c <= 2: alpha_R = eps_c / 2 - eps_c² / 12, k_a = (8 - eps_c) / (4 (6 - eps_c));
//   above:      alpha_R = 1 - 2 / (3 eps_c),     k_a = (3 eps_c² - 4 eps_c + 2) / (2 eps_c (3 eps_c - 2)).
// mu = m / (d² fcd) = alpha_R xi (1 - k_a xi) by bisection; As = m / (d (1 - k_a xi) fyd).
double StreifenVonHand(double m) {
    const double mu = m / 1000.0 / (kD * kD * kFcd);
    const double grenze = kEpsCu / (kEpsCu + kEpsUd);
    auto muVon = [&](double xi, double& ka) {
        const double e = xi < grenze ? kEpsUd * xi / (1.0 - xi) : kEpsCu;
        const double alphaR = e <= 2.0 ? e / 2.0 - e * e / 12.0 : 1.0 - 2.0 / (3.0 * e);
        ka = e <= 2.0 ? (8.0 - e) / (4.0 * (6.0 - e))
                      : (3.0 * e * e - 4.0 * e + 2.0) / (2.0 * e * (3.0 * e - 2.0));
        return alphaR * xi * (1.0 - ka * xi);
    };
    double lo = 0.0, hi = 0.6, ka = 0.0;
    for (int i = 0; i < 100; ++i) {
        const double mitte = 0.5 * (lo + hi);
        (muVon(mitte, ka) < mu ? lo : hi) = mitte;
    }
    muVon(lo, ka);
    return m / 1000.0 / (kD * (1.0 - ka * lo) * kFyd) * 1e4;
}

// 6 x 6 m, h = 20 cm, C30/37 and B500B of the database's EC2 lists (positions 4 and 1), line
// supports on the four edges taking the deflection only, 30 kN/m², a 0.375 m mesh.
void Quadratplatte(CKelfData& d) {
    Rechteck(d, kA, kA);
    BetonC30(*d.GetRegion(1));
    Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
    Last(d, 1, CKelfLast::kFlaechenlast, "1");
    for (CKelfLast& l : d.Lasten) l.Pza = kQ;
    d.AnzahlLastfaelle = 1;
    d.Norm = 1;  // EC2
    d.Netzgroesse = 0.375;
    d.ProgressDlg = 1;
}

TEST(KelfCalcNormalmomente, QuadratplatteUntenWieWoodArmerVonHand) {
    // Hand checks of the reference: the centre moment of Kirchhoff's plate, (1 + nu) 0.03685 q a²
    // = 47.76 kNm/m, needs 6.76 cm²/m; a corner's twist of about 0.03 q a² = 32 kNm/m is designed
    // with m_xb = m_yb = |mxy|.
    EXPECT_NEAR(kAsMin, 2.564, 0.001);
    EXPECT_NEAR(StreifenVonHand(1.2 * 0.03685 * kQ * kA * kA), 6.76, 0.01);

    const char* bin = std::getenv("KELF_BINARY_DIR");
    ASSERT_NE(bin, nullptr) << "KELF_BINARY_DIR not set";
    const fs::path ordner = fs::temp_directory_path() / ("kelf_normalmomente_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path pos = ordner / "platte.qxx";
    {
        CKelfData d;
        Quadratplatte(d);
        ASSERT_TRUE(kelftest::SchreibePosition(d, pos));
    }
    const auto [rc, ausgabe] = kelftest::KelfCalc(bin, pos, ordner);
    ASSERT_TRUE(WIFEXITED(rc)) << ausgabe;
    ASSERT_EQ(WEXITSTATUS(rc), 0) << ausgabe;
    EXPECT_NE(ausgabe.find("Nicht bemessene Knoten: 0\n"), std::string::npos) << ausgabe;

    CKelfData g;
    const QXDOM_HANDLE doc = QXDOM_OpenDoc(pos.string());
    ASSERT_NE(doc, 0u);
    ASSERT_NE(g.ReadData(doc), 0);
    QXDOM_CloseDoc(doc);
    fs::remove_all(ordner);
    ASSERT_TRUE(g.HatErgebnisse());

    int verglichen = 0, mitDrillung = 0;
    for (int k = 0; k < g.maxNode; ++k) {
        const double mx = g.Ergebnis.Get(k, 0, rk::kMxx), my = g.Ergebnis.Get(k, 0, rk::kMyy);
        const double mxy = g.Ergebnis.Get(k, 0, rk::kMxy);
        double xb = 0.0, yb = 0.0;
        WoodArmerUnten(mx, my, mxy, xb, yb);
        const double soll[2] = {StreifenVonHand(xb), StreifenVonHand(yb)};
        const double ist[2] = {g.Ergebnis.Get(k, 0, rk::kAsBottomU), g.Ergebnis.Get(k, 0, rk::kAsBottomV)};
        for (int r = 0; r < 2; ++r) {
            if (soll[r] < kAsMin) continue;
            EXPECT_NEAR(ist[r], soll[r], 0.02 * soll[r])
                << "node " << k << " dir " << r << " m = (" << mx << ", " << my << ", " << mxy << ")";
            ++verglichen;
            if (std::fabs(mxy) > 0.2 * std::max(std::fabs(mx), std::fabs(my))) ++mitDrillung;
        }
    }
    // Most of the slab lies above the minimum, the corners with a governing twist among them.
    EXPECT_GT(verglichen, 200);
    EXPECT_GT(mitDrillung, 20);
}

}  // namespace
