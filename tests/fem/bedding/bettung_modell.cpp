/*
 * Builds slab models in memory: corner lists become points, lines and regions, and grids become
 * nodes and elements. Outline and mesh are tied together only by the plate number, which AddRegion
 * assigns in call order and AddNetz stamps on its elements without looking the region up.
 */
#include "tests/fem/bedding/bettung_modell.h"

#include <cmath>
#include <numbers>

namespace bettungtest {

CKelfListPos<CKelfRegion> AddRegion(CKelfData& m, const Ecken& ecken, CKelfListPos<CKelfRegion> platte) {
    std::vector<int> punkte;
    for (const auto& [x, y] : ecken) punkte.push_back(m.AddPunkt(x, y));
    CKelfRegion r;
    // Holes use up numbers too: plate 1, its hole 2, the next plate 3.
    r.RegionsNummer = static_cast<int>(m.Regionen.GetCount()) + 1;
    r.RegionGeschlossen = 1;
    r.LochinRegion = platte;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        CKelfLinie l;
        l.LinienNummer = m.NeueLinienNummer();
        l.Region1 = r.RegionsNummer;
        l.StartPunkt = m.Punkte.PosOf(m.GetPunkt(punkte[i]));
        // The modulo closes the outline: with four corners the last line runs from corner 3 to
        // corner 0.
        l.EndPunkt = m.Punkte.PosOf(m.GetPunkt(punkte[(i + 1) % punkte.size()]));
        r.RegLinienNummer[static_cast<std::size_t>(r.RegionMaxLinien++)] = l.LinienNummer;
        m.Linien.AddTail(l);
    }
    return m.Regionen.AddTail(r);
}

// Rotates about the centre, counterclockwise for positive angles: at 90° the corner (w/2, −h/2)
// moves to (h/2, w/2).
Ecken Rechteck(double w, double h, double cx, double cy, double grad) {
    const double a = grad * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    Ecken e;
    for (const auto& [u, v] : Ecken{{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
        e.emplace_back(cx + c * u - s * v, cy + s * u + c * v);
    return e;
}

void AddNetz(CKelfData& m, int platte, double x0, double y0, int nx, int ny, double dx, double dy) {
    // Returns the zero-based index, while Nummer is one higher. A shared node keeps the plate
    // number of the grid that created it.
    auto knoten = [&](double x, double y) {
        for (std::size_t k = 0; k < m.FEKnoten.size(); ++k)
            if (std::abs(m.FEKnoten[k].x - x) < 1e-9 && std::abs(m.FEKnoten[k].y - y) < 1e-9)
                return static_cast<int>(k);
        CKelfFEKnoten n;
        n.Nummer = static_cast<int>(m.FEKnoten.size()) + 1;
        n.RegionsNummer = platte;
        n.DOFKnoten = static_cast<int>(m.FEKnoten.size());
        n.x = x;
        n.y = y;
        m.FEKnoten.push_back(n);
        return static_cast<int>(m.FEKnoten.size()) - 1;
    };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            CKelfFEElement e;
            e.Nummer = static_cast<int>(m.FEElemente.size()) + 1;
            e.RegionsNummer = platte;
            const double x = x0 + i * dx, y = y0 + j * dy;
            // Counterclockwise from the lower left for positive dx and dy.
            e.Knoten = {knoten(x, y), knoten(x + dx, y), knoten(x + dx, y + dy), knoten(x, y + dy)};
            m.FEElemente.push_back(e);
        }
    m.maxNode = static_cast<int>(m.FEKnoten.size());
}

}  // namespace bettungtest
