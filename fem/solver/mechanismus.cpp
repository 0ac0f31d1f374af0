#include "fem/solver/mechanismus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace fem {

const char* RichtungsName(int richtung) {
    switch (richtung) {
        case 0:
            return "w";
        case 1:
            return "βx";
        case 2:
            return "βy";
    }
    return "?";
}

GleichgewichtBefund PruefeGleichgewicht(std::span<const double> residuum, std::span<const double> last,
                                        std::span<const std::uint8_t> gelagert, std::span<const double> x,
                                        std::span<const double> y, double toleranz) {
    const std::size_t neq =
        std::min({residuum.size(), last.size(), gelagert.size(), 3 * x.size(), 3 * y.size()});
    const std::size_t nn = neq / 3;
    // Lever arms from the nodes' mean point: the moment sums of a slab far from the origin would
    // otherwise cancel digits.
    double mx = 0.0, my = 0.0;
    for (std::size_t k = 0; k < nn; ++k) {
        mx += x[k];
        my += y[k];
    }
    if (nn > 0) {
        mx /= static_cast<double>(nn);
        my /= static_cast<double>(nn);
    }
    // One scale for all three motions, in kN: the loads and reactions, moments turned into forces
    // over the slab's half extent L (a temperature load, for one, is nodal moments whose forces
    // cancel: its vertical sum alone would be no scale).
    double L = 0.0;
    for (std::size_t k = 0; k < nn; ++k) L = std::max({L, std::abs(x[k] - mx), std::abs(y[k] - my)});
    if (!(L > 0.0)) L = 1.0;
    std::array<double, 3> fehler{};
    double massstab = 0.0;
    double groesster = -1.0;
    int dof = 0;
    for (std::size_t k = 0; k < nn; ++k) {
        const double dx = x[k] - mx, dy = y[k] - my;
        for (std::size_t j = 0; j < 3; ++j) {
            const std::size_t i = 3 * k + j;
            const double f = last[i], r = residuum[i];
            const double hebel = j == 0 ? 1.0 : 1.0 / L;
            massstab += hebel * (std::abs(f) + (gelagert[i] != 0 ? std::abs(r) : 0.0));
            if (gelagert[i] != 0) continue;
            // The three rigid-body motions at this DOF: w = 1; w = x, βx = 1; w = y, βy = 1.
            fehler[0] += j == 0 ? r : 0.0;
            fehler[1] += (j == 0 ? dx : (j == 1 ? 1.0 : 0.0)) * r / L;
            fehler[2] += (j == 0 ? dy : (j == 2 ? 1.0 : 0.0)) * r / L;
            if (!(std::abs(r) <= groesster)) {
                groesster = std::abs(r);
                dof = static_cast<int>(i) + 1;
            }
        }
    }
    GleichgewichtBefund befund;
    for (std::size_t m = 0; m < 3; ++m) {
        const double relativ =
            massstab > 0.0 ? std::abs(fehler[m]) / massstab : (fehler[m] == 0.0 ? 0.0 : INFINITY);
        if (std::isnan(relativ))
            befund.fehler = INFINITY;
        else
            befund.fehler = std::max(befund.fehler, relativ);
    }
    befund.ok = befund.fehler <= toleranz;
    if (!befund.ok) befund.dof = dof;
    return befund;
}

}  // namespace fem
