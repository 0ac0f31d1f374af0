#pragma once
// A slab node for the tests of the node area design: 23 cm slab, bars 3 cm from the faces
// (d = 0.20 m), orthogonal mesh along x and y, C30/37 and B500 of the test materials.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "design/plate/flaebem.h"
#include "tests/design/plate/test_materialien.h"

namespace design::test {

struct Knoten {
    MaterialTabelle material = test::TestMaterialien();
    // Copies of a node design with the same object, as one caller's designs do.
    std::shared_ptr<CFLAECHENBEMESSUNG> platte = std::make_shared<CFLAECHENBEMESSUNG>();
    std::vector<double> pool = std::vector<double>(10001, 0.0);
    std::array<double, 40> erg{};
    int masslf[4] = {0, 0, 0, 0};
    double dicke = 23.0;
    double abstand[4] = {3.0, 3.0, 3.0, 3.0};
    double alpha[2] = {0.0, 90.0};
    int stabNr[4] = {0, 0, 0, 0};
    double stabAbstand[4] = {100.0, 100.0, 100.0, 100.0};
    int risswahl = 2;

    // modus 0 bending, 1 shear, 3 minimum reinforcement; `quelle` null: the test materials.
    int Rechne(int norm, int modus, const std::vector<double>& schnitt, int beton = 0,
               const MaterialQuelle* quelle = nullptr) {
        Plattenquerschnitt q;
        q.norm = norm;
        q.beton = beton;
        q.dickeCm = dicke;
        std::copy(std::begin(abstand), std::end(abstand), q.achsabstandCm.begin());
        std::copy(std::begin(alpha), std::end(alpha), q.richtungGrad.begin());
        std::copy(std::begin(stabNr), std::end(stabNr), q.stabNr.begin());
        std::copy(std::begin(stabAbstand), std::end(stabAbstand), q.stababstandCm.begin());
        q.risswahl = risswahl;
        const MaterialQuelle& m = quelle != nullptr ? *quelle : material;
        auto& fb = *platte;
        if (modus == 1) return FlaeBemSchub(fb, m, q, schnitt, pool, erg, masslf);
        if (modus == 3) {
            std::fill(std::begin(masslf), std::end(masslf), -1);  // no governing case to name
            return FlaeBemMindestbewehrung(fb, m, q, schnitt, pool, erg);
        }
        return FlaeBemBiegung(fb, m, q, schnitt, pool, erg, masslf);
    }
};

// One load case: nxx, nyy, nxy, mxx, myy, mxy, vx, vy.
inline std::vector<double> Fall(double mxx, double myy = 0.0, double vx = 0.0, double vy = 0.0) {
    return {0.0, 0.0, 0.0, mxx, myy, 0.0, vx, vy};
}

// Parabola-rectangle block (eps_c2 = -2, eps_cu2 = -3.5 per mille, concrete failure governs):
//   alpha_R = 0.8095, k_a = 0.416; mu = M / (b d² fcd) = alpha_R xi (1 - k_a xi);
//   As = alpha_R xi b d fcd / fyd.
inline double AsHand(double M, double d, double fcd, double fyd) {
    const double mu = M / (d * d * fcd);
    const double a = 0.8095 * 0.416, b = 0.8095;
    const double xi = (b - std::sqrt(b * b - 4.0 * a * mu)) / (2.0 * a);
    return 0.8095 * xi * d * fcd / fyd * 1e4;
}

}  // namespace design::test
