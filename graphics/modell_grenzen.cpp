#include "graphics/modell_grenzen.h"

#include <algorithm>
#include <cmath>

#include "model/kelf_data.h"

namespace kelf::grafik {

ModellGrenzen CalcExtents(const CKelfData& model, bool mitRand) {
    ModellGrenzen g;
    for (const CKelfPunkt& p : model.Punkte) {
        const double x = p.X.GetValue(), y = p.Y.GetValue();
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        if (g.leer) {
            g.XMin = g.XMax = x;
            g.YMin = g.YMax = y;
            g.leer = false;
        }
        g.XMin = std::min(g.XMin, x), g.XMax = std::max(g.XMax, x);
        g.YMin = std::min(g.YMin, y), g.YMax = std::max(g.YMax, y);
    }
    if (g.leer) return g;
    g.ModellDiagonale = std::hypot(g.XMax - g.XMin, g.YMax - g.YMin);
    if (mitRand) {
        const double r = 0.1 * g.ModellDiagonale;
        g.XMin -= r, g.YMin -= r, g.XMax += r, g.YMax += r;
        g.ModellDiagonale = std::hypot(g.XMax - g.XMin, g.YMax - g.YMin);
    }
    return g;
}

}  // namespace kelf::grafik
