#include "model/editing/linien_geometrie.h"

#include <cmath>
#include <numbers>

#include "model/editing/ebenen_geometrie.h"
#include "model/kelf_linie.h"

double RechneLinienWinkel(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dx == 0.0 && dy == 0.0) return 0.0;
    double winkel = std::atan2(dy, dx);
    if (winkel < 0.0) winkel += 2.0 * std::numbers::pi;
    winkel *= 180.0 / std::numbers::pi;
    // The upper end of the range belongs to the negative side.
    if (winkel > 179.9999) winkel -= 360.0;
    return winkel;
}

namespace kelf {

void RechneLinienMasse(CKelfLinie& linie) {
    const CKelfPunkt* a = linie.StartPunkt.Get();
    const CKelfPunkt* b = linie.EndPunkt.Get();
    if (a == nullptr || b == nullptr) return;
    const EbenenPunkt pa = PunktLage(*a);
    const EbenenPunkt pb = PunktLage(*b);
    linie.Winkel = RechneLinienWinkel(pa.x, pa.y, pb.x, pb.y);
    linie.Laenge = Abstand(pa, pb);
}

}  // namespace kelf
