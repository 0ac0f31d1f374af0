#include "punching/purn_beta.h"

#include <cmath>
#include <limits>

#include "punching/purn_norm.h"

namespace purn {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Column-type classes of `Fall`.
enum class Lage { Innen, Rand, Ecke, Wandecke, Wandende };

bool LageVon(int fall, Lage& lage) {
    switch (fall) {
        case 0:
        case 4:
            lage = Lage::Innen;
            return true;
        case 1:
        case 2:
        case 5:
            lage = Lage::Rand;
            return true;
        case 3:
        case 6:
            lage = Lage::Ecke;
            return true;
        case 7:
            lage = Lage::Wandecke;
            return true;
        case 8:
            lage = Lage::Wandende;
            return true;
        default:
            return false;
    }
}

}  // namespace

double BetaStandard(int bemV, int fall) {
    Lage lage{};
    if (!LageVon(fall, lage) || !GueltigeNorm(bemV)) return kNaN;
    // Rows: interior, edge, corner, wall corner, wall end.
    struct Zeile {
        double innen, rand, ecke, wandecke, wandende;
    };
    Zeile z{};
    switch (bemV) {
        case kDin1045:
            z = {1.0, 1.0, 1.0, 1.5, 1.5};
            break;
        case kDin1045_1:
            z = {1.05, 1.4, 1.5, 1.20, 1.35};
            break;
        case kSia262:
            z = {1.11, 1.43, 1.54, 1.20, 1.35};
            break;
        case kEc2De:
            z = {1.10, 1.4, 1.5, 1.20, 1.35};
            break;
        default:  // EC2, French and British annex
            z = {1.15, 1.4, 1.5, 1.15, 1.15};
            break;
    }
    switch (lage) {
        case Lage::Innen:
            return z.innen;
        case Lage::Rand:
            return z.rand;
        case Lage::Ecke:
            return z.ecke;
        case Lage::Wandecke:
            return z.wandecke;
        case Lage::Wandende:
            return z.wandende;
    }
    return kNaN;
}

double LastErhoehungProzent(int bemV, int fall) {
    return (BetaStandard(bemV, fall) - 1.0) * 100.0;
}

double StandardErhoehung(int bemV, int fall) {
    const double p = LastErhoehungProzent(bemV, fall);
    return std::isfinite(p) ? std::round(p * 1e9) / 1e9 : 0.0;
}

}  // namespace purn
