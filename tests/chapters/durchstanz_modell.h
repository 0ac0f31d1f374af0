#pragma once
// A small calculated slab for the punching take-over, built in memory.
//
// Plate 1: 4 × 4 m, 25 cm, covers bottom 3 (x) and 4 (y) cm, top 2 and 2.5 cm,
// concrete 4, steel 1. Points 1–4 the corners; point 5 (2, 2) under a rigid
// point support, point 6 (1, 1) a load point, point 7 (3, 3) under a free
// point support (vz = 0). FE mesh: nodes on a 1 m grid (node = 5·iy + ix),
// 16 elements. Two load cases and the combination entries 0 (extremum),
// 1 "1,35*(1)+1,5*(2)" (ultimate) and 2 "1,0*(1+2)" (type 3, serviceability):
// LF = 2, N = 3; combination entry j at case 2 + j, the extremum at case 5.
#include <cstddef>

#include "model/kelf_data.h"
#include "tests/fem/mesh/test_modell.h"

namespace durchstanztest {

inline constexpr int kLF = 2;
inline constexpr int kN = 3;
inline constexpr int kExtremum = kLF + kN;
inline int Knoten(int ix, int iy) {
    return 5 * iy + ix;
}

inline void Netz(CKelfData& d) {
    for (int iy = 0; iy < 5; ++iy)
        for (int ix = 0; ix < 5; ++ix) {
            CKelfFEKnoten k;
            k.Nummer = Knoten(ix, iy);
            k.RegionsNummer = 1;
            k.x = ix;
            k.y = iy;
            d.FEKnoten.push_back(k);
        }
    for (int iy = 0; iy < 4; ++iy)
        for (int ix = 0; ix < 4; ++ix) {
            CKelfFEElement e;
            e.Nummer = 4 * iy + ix;
            e.RegionsNummer = 1;
            e.Knoten = {Knoten(ix, iy), Knoten(ix + 1, iy), Knoten(ix + 1, iy + 1), Knoten(ix, iy + 1)};
            d.FEElemente.push_back(e);
        }
    d.maxNode = static_cast<int>(d.FEKnoten.size());
}

inline void Platte(CKelfData& d, int norm = 1) {
    using namespace testmodell;
    Rechteck(d, 4.0, 4.0, 25.0f);
    CKelfRegion& r = *d.GetRegion(1);
    r.RegionCux = 3.0f;
    r.RegionCuy = 4.0f;
    r.RegionCox = 2.0f;
    r.RegionCoy = 2.5f;
    r.RegionBetonID = 4;
    r.RegionStahlID = 1;
    Punkt(d, 5, 2, 2);
    Punkt(d, 6, 1, 1);
    Punkt(d, 7, 3, 3);
    Auflager(d, 1, CKelfAuflager::kPunktlager, "5");
    Auflager(d, 2, CKelfAuflager::kPunktlager, "7");
    d.Auflager.GetTail()->vz = 0.0;
    d.Norm = norm;
    d.AnzahlLastfaelle = kLF;
    d.Kollektive = {{"", "Extremum", 0}, {"1,35*(1)+1,5*(2)", "GZT", 0}, {"1,0*(1+2)", "GZG", 3}};
    Netz(d);
    d.Ergebnis.Alloc(d.maxNode, kLF, kN, CKelfData::kErgebnisKomponenten);
    d.PurnAZmaxLK.assign(d.FEKnoten.size(), 0);
}

}  // namespace durchstanztest
