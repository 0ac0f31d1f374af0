// Dimension chains: one dimension per pair of neighbouring stations, along x
// (BinX) from the first station's y, or along y from its x. A station follows
// its point while that exists, else it keeps its stored coordinates (m). Text
// size and offset from SchriftGroesseBemassung (offset × 0.025 m per point).
#include <algorithm>

#include "graphics/auswahl_regeln.h"
#include "graphics/system2d.h"
#include "model/kelf_data.h"
#include "model/kelf_objekt_id.h"
#include "platform/vistra/graph2d.h"

namespace kelf::grafik {

void DrawMassketten2D(const CKelfData& model, const Ansicht2D& a, CVistra2D& g) {
    const CKelfDarstellung& d = model.Darstellung;
    const bool waehlbar = Waehlbar(kObjektMasskette, a.Auswahlmodus);
    for (const CKelfMasskette& k : model.Massketten) {
        const std::size_t n = std::min(k.XArray.size(), k.YArray.size());
        std::vector<double> x(n), y(n);
        for (std::size_t i = 0; i < n; ++i) {
            const CKelfPunkt* p =
                i < k.PktArray.size() && k.PktArray[i] > 0 ? model.GetPunkt(k.PktArray[i]) : nullptr;
            x[i] = p != nullptr ? p->X.GetValue() : k.XArray[i];
            y[i] = p != nullptr ? p->Y.GetValue() : k.YArray[i];
        }
        // A chain read from an old document may carry no id yet: its number gives it one.
        if (waehlbar) g.SetPickId(k.UID > 1 ? k.UID : ObjektId(k.Nummer, kObjektMasskette), 3);
        for (std::size_t i = 1; i < n; ++i) {
            double x1 = k.BinX != 0 ? x[i - 1] : x[0], y1 = k.BinX != 0 ? y[0] : y[i - 1];
            double x2 = k.BinX != 0 ? x[i] : x[0], y2 = k.BinX != 0 ? y[0] : y[i];
            double dx = k.vx, dy = k.vy;
            if (k.vx > 0 || k.vy > 0) {
                x1 += 2 * k.vx, y1 += 2 * k.vy, x2 += 2 * k.vx, y2 += 2 * k.vy;
                dx = -k.vx, dy = -k.vy;
            }
            g.SetPen(d.ColorSymbolLinie, 0, 3, true);
            g.DrawDimension(x1, y1, x2, y2, dx, dy,
                            Schriftgroesse(d.SchriftGroesseBemassung, a.SchriftFaktor),
                            d.SchriftGroesseBemassung * 0.025, "", 2, false, 0);
        }
        g.SetPickId(0, 0);
    }
}

}  // namespace kelf::grafik
