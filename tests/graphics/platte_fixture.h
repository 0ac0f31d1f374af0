#pragma once
// A small slab for the drawing tests: an L-shaped plate (6 × 6 m less the
// 3 × 3 m corner at the top right) with a 1 × 1 m hole from (1, 1) to (2, 2),
// a free point P11 at (1, 2.5) on a rigid point support RB1, a line support RB2
// (vz spring 2 kN/m/m) along the bottom edge L1, and loads of every drawn kind.
// The plate's lines run counter-clockwise, or clockwise when asked.

#include <utility>
#include <vector>

#include "model/kelf_data.h"

namespace grafik_test {

inline void Punkt(CKelfData& m, int nr, double x, double y) {
    CKelfPunkt p;
    p.PunktNummer = nr;
    p.X = x;
    p.Y = y;
    m.Punkte.AddTail(p);
}

inline void Linie(CKelfData& m, int nr, int von, int nach) {
    CKelfLinie l;
    l.LinienNummer = nr;
    l.Region1 = 1;
    for (auto it = m.Punkte.begin(); it != m.Punkte.end(); ++it) {
        if (it->PunktNummer == von) l.StartPunkt = m.Punkte.PosOf(&*it);
        if (it->PunktNummer == nach) l.EndPunkt = m.Punkte.PosOf(&*it);
    }
    m.Linien.AddTail(l);
}

inline void Platte(CKelfData& m, bool uhrzeigersinn) {
    const std::vector<std::pair<double, double>> ecken{{0, 0}, {6, 0}, {6, 3}, {3, 3}, {3, 6}, {0, 6}};
    for (int i = 0; i < 6; ++i) Punkt(m, i + 1, ecken[i].first, ecken[i].second);
    for (int i = 0; i < 6; ++i) Linie(m, i + 1, i + 1, (i + 1) % 6 + 1);
    const std::vector<std::pair<double, double>> loch{{1, 1}, {2, 1}, {2, 2}, {1, 2}};
    for (int i = 0; i < 4; ++i) Punkt(m, i + 7, loch[i].first, loch[i].second);
    for (int i = 0; i < 4; ++i) Linie(m, i + 7, i + 7, (i + 1) % 4 + 7);
    Punkt(m, 11, 1.0, 2.5);

    CKelfRegion p;
    p.RegionsNummer = 1;
    p.RegionGeschlossen = 1;
    p.RegionHatLoch = 1;
    p.RegionMaxLinien = 6;
    for (int i = 0; i < 6; ++i) p.RegLinienNummer[i] = uhrzeigersinn ? 6 - i : i + 1;
    const auto platte = m.Regionen.AddTail(p);
    CKelfRegion h;
    h.RegionsNummer = 2;
    h.RegionGeschlossen = 1;
    h.RegionMaxLinien = 4;
    for (int i = 0; i < 4; ++i) h.RegLinienNummer[i] = i + 7;
    h.LochinRegion = platte;
    m.Regionen.AddTail(h);
}

inline void Lager(CKelfData& m) {
    CKelfAuflager a;
    a.AuflagerNummer = 1;
    a.AuflagerTyp = CKelfAuflager::kPunktlager;
    a.vz = -1.0;
    a.Liste = "11,";
    m.Auflager.AddTail(a);
    a.AuflagerNummer = 2;
    a.AuflagerTyp = CKelfAuflager::kLinienlager;
    a.vz = 2.0;
    a.Liste = "1,";
    m.Auflager.AddTail(a);
}

inline void Last(CKelfData& m, int nr, int fall, int typ, const char* liste, double pza, double pze = 0.0) {
    CKelfLast l;
    l.LastNummer = nr;
    l.LastFallnummer = fall;
    l.LastTyp = typ;
    l.Liste = liste;
    l.Pza = pza;
    l.Pze = pze;
    m.Lasten.AddTail(l);
}

inline void Lasten(CKelfData& m) {
    Last(m, 1, 1, CKelfLast::kFlaechenlast, "1,", 5.0);
    Last(m, 2, 2, CKelfLast::kPunktlast, "11,", 10.0);
    Last(m, 3, 1, CKelfLast::kLinienlast, "1,", 2.0, 3.0);
    Last(m, 4, 1, CKelfLast::kGeomLinienlast, "3,4,5,", 1.5);
    Last(m, 5, 3, CKelfLast::kTemperaturlast, "1,", 10.0);
}

inline void Fixture(CKelfData& m, bool uhrzeigersinn = false) {
    Platte(m, uhrzeigersinn);
    Lager(m);
    Lasten(m);
}

}  // namespace grafik_test
