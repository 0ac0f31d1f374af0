#pragma once
// A slab model's geometry as text, to compare two models (or one before and
// after an input): points with their coordinates, lines with their end points
// and regions, regions with their lines, holes marked. And the L-shaped plate
// with its hole that the graphic input's sessions draw and type.
#include <string>
#include <vector>

#include "model/editing/edit_ergebnis.h"
#include "model/kelf_data.h"

namespace grafiktest {

// Corners of the L (6 × 6 m less its 3 × 3 m top right quarter) and of the 1 × 1 m hole.
inline const std::vector<kelf::EbenenPunkt> kL{{0, 0}, {6, 0}, {6, 3}, {3, 3}, {3, 6}, {0, 6}};
inline const std::vector<kelf::EbenenPunkt> kLoch{{1, 1}, {2, 1}, {2, 2}, {1, 2}};

inline std::string Abbild(const CKelfData& m) {
    std::string s;
    for (const CKelfPunkt& p : m.Punkte)
        s += std::string("P") + std::to_string(p.PunktNummer) + "(" + std::to_string(p.X.GetValue()) + "," +
             std::to_string(p.Y.GetValue()) + ")";
    for (const CKelfLinie& l : m.Linien)
        s += " L" + std::to_string(l.LinienNummer) + ":" + std::to_string(l.StartPunkt.Get()->PunktNummer) +
             "-" + std::to_string(l.EndPunkt.Get()->PunktNummer) + "/" + std::to_string(l.Region1) + "," +
             std::to_string(l.Region2);
    for (const CKelfRegion& r : m.Regionen) {
        s += " R" + std::to_string(r.RegionsNummer) + (r.IstLoch() ? "h" : "") + ":";
        for (int i = 0; i < r.RegionMaxLinien; ++i) s += std::to_string(r.RegLinienNummer[i]) + ",";
    }
    return s;
}

}  // namespace grafiktest
