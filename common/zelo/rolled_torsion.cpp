/*
 * Adds plate and junction terms in one closed expression. It divides by bo and to, so both must be
 * non-zero, as CheckShape ensures.
 */
#include "common/zelo/rolled_torsion.h"

namespace kelf::zelo {

double CalcRolledTorsion(double hs, double ts, double bo, double to, double r) {
    // With ts 7.1, to 10.7 and r 15, D is about 19.2.
    const double D = (ts * (0.25 * ts + r) + (to + r) * (to + r)) / (2.0 * r + to);
    const double alpha = (0.145 + 0.1 * r / to) * ts / to;
    const double D4 = D * D * D * D;
    return 2.0 * (alpha * D4 + bo * to * to * to * (1.0 - 0.63 * to / bo) / 3.0) + ts * ts * ts * hs / 3.0;
}

}  // namespace kelf::zelo
