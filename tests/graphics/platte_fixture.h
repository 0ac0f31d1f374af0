#pragma once
// A small slab for the drawing tests: an L-shaped plate (6 × 6 m less the
// 3 × 3 m corner at the top right) with a 1 × 1 m hole from (1, 1) to (2, 2),
// a free point P11 at (1, 2.5) on a rigid point support RB1, a line support RB2
// (vz spring 2 kN/m/m) along the bottom edge L1, loads of every drawn kind
// and a dimension chain.
// The plate's lines are listed counter-clockwise, or clockwise when asked.

#include <utility>
#include <vector>

#include "model/kelf_data.h"
#include "tests/fem/mesh/test_modell.h"

namespace grafik_test {

inline void Platte(CKelfData& m, bool uhrzeigersinn) {
    const std::vector<std::pair<double, double>> ecken{{0, 0}, {6, 0}, {6, 3}, {3, 3}, {3, 6}, {0, 6}};
    for (int i = 0; i < 6; ++i) testmodell::Punkt(m, i + 1, ecken[i].first, ecken[i].second);
    for (int i = 0; i < 6; ++i) testmodell::Linie(m, i + 1, i + 1, (i + 1) % 6 + 1, 1);
    const std::vector<std::pair<double, double>> loch{{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    for (int i = 0; i < 4; ++i) testmodell::Punkt(m, i + 7, loch[i].first, loch[i].second);
    for (int i = 0; i < 4; ++i) testmodell::Linie(m, i + 7, i + 7, (i + 1) % 4 + 7, 2);
    testmodell::Punkt(m, 11, 1.0, 2.5);
    if (uhrzeigersinn)
        testmodell::Region(m, 1, {6, 5, 4, 3, 2, 1});
    else
        testmodell::Region(m, 1, {1, 2, 3, 4, 5, 6});
    m.GetRegion(1)->RegionHatLoch = 1;
    testmodell::Region(m, 2, {7, 8, 9, 10}, 20.0f, 1);
}

inline void Lager(CKelfData& m) {
    testmodell::Auflager(m, 1, CKelfAuflager::kPunktlager, "11,");
    testmodell::Auflager(m, 2, CKelfAuflager::kLinienlager, "1,");
    m.Auflager.GetTail()->vz = 2.0;
}

inline void Last(CKelfData& m, int nr, int fall, int typ, const char* liste, double pza, double pze = 0.0) {
    testmodell::Last(m, nr, typ, liste, fall);
    m.Lasten.GetTail()->Pza = pza;
    m.Lasten.GetTail()->Pze = pze;
}

inline void Lasten(CKelfData& m) {
    Last(m, 1, 1, CKelfLast::kFlaechenlast, "1,", 5.0);
    Last(m, 2, 2, CKelfLast::kPunktlast, "11,", 10.0);
    Last(m, 3, 1, CKelfLast::kLinienlast, "1,", 2.0, 3.0);
    Last(m, 4, 1, CKelfLast::kGeomLinienlast, "3,4,5,", 1.5);
    Last(m, 5, 3, CKelfLast::kTemperaturlast, "1,", 10.0);
}

// Horizontal chain under the plate over P1, P2 and a station at (3, 0) that names a deleted point 50.
inline void Masskette(CKelfData& m) {
    CKelfMasskette k;
    k.Nummer = 1;
    k.UID = 1 * 9 + 6;
    k.PktArray = {1, 50, 2};
    k.XArray = {9.0, 3.0, 9.0};  // stale positions of P1 and P2: the points' own count
    k.YArray = {9.0, 0.0, 9.0};
    k.vy = -0.5;
    m.Massketten.AddTail(k);
}

inline void Fixture(CKelfData& m, bool uhrzeigersinn = false) {
    Platte(m, uhrzeigersinn);
    Masskette(m);
    Lager(m);
    Lasten(m);
}

}  // namespace grafik_test
