#pragma once
// A meshed rectangle with hand-set results for the result-view tests: plate 1
// of a × b m (points 1-4, lines 1-4), ex × ey square elements, nodes row by
// row from the lower left corner (node k = j·(ex + 1) + i at (i·a/ex, j·b/ey)),
// one load case and the combination list entry 0 in the result array.

#include <functional>

#include "model/kelf_data.h"
#include "model/results/ergebnis_feld.h"
#include "tests/fem/mesh/test_modell.h"

namespace ergebnis_test {

inline int Knoten(int ex, int i, int j) {
    return j * (ex + 1) + i;
}

inline void Netz(CKelfData& m, double a, double b, int ex, int ey) {
    testmodell::Rechteck(m, a, b);
    for (int j = 0; j <= ey; ++j)
        for (int i = 0; i <= ex; ++i) {
            CKelfFEKnoten k;
            k.Nummer = k.DOFKnoten = Knoten(ex, i, j);
            k.RegionsNummer = 1;
            k.x = i * a / ex;
            k.y = j * b / ey;
            m.FEKnoten.push_back(k);
        }
    for (int j = 0; j < ey; ++j)
        for (int i = 0; i < ex; ++i) {
            CKelfFEElement e;
            e.Nummer = static_cast<int>(m.FEElemente.size()) + 1;
            e.RegionsNummer = 1;
            e.Knoten = {Knoten(ex, i, j), Knoten(ex, i + 1, j), Knoten(ex, i + 1, j + 1),
                        Knoten(ex, i, j + 1)};
            m.FEElemente.push_back(e);
        }
    m.maxNode = static_cast<int>(m.FEKnoten.size());
    m.Ergebnis.Alloc(m.maxNode, 1, 1, CKelfData::kErgebnisKomponenten);
}

// Component c of case slot s at every node from f(x, y), with the extreme rows the node design writes.
inline void Setze(CKelfData& m, int c, const std::function<double(double, double)>& f, int s = 0) {
    const int n = m.maxNode;
    double hi = -1e300, lo = 1e300;
    for (int k = 0; k < n; ++k) {
        const double v = f(m.FEKnoten[k].x, m.FEKnoten[k].y);
        m.Ergebnis.Set(k, s, c, v);
        hi = std::max(hi, v), lo = std::min(lo, v);
    }
    m.Ergebnis.Set(n + 1, s, c, hi);
    m.Ergebnis.Set(n + 2, s, c, lo);
}

}  // namespace ergebnis_test
