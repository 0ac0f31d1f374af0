#pragma once
// Small slab models built in memory for the mesh tests.
#include <cmath>
#include <initializer_list>
#include <string>

#include "model/kelf_data.h"

namespace testmodell {

inline void Punkt(CKelfData& d, int nr, double x, double y) {
    CKelfPunkt p;
    p.PunktNummer = nr;
    p.X = x;
    p.Y = y;
    d.Punkte.AddTail(p);
}

// Line from point a to point b bounding region r1 (0 for an interior line).
inline void Linie(CKelfData& d, int nr, int a, int b, int r1 = 0, int r2 = 0) {
    CKelfLinie l;
    l.LinienNummer = nr;
    l.Region1 = r1;
    l.Region2 = r2;
    const CKelfPunkt* pa = d.GetPunkt(a);
    const CKelfPunkt* pb = d.GetPunkt(b);
    l.StartPunkt = d.Punkte.PosOf(pa);
    l.EndPunkt = d.Punkte.PosOf(pb);
    l.Laenge = std::hypot(pb->X.GetValue() - pa->X.GetValue(), pb->Y.GetValue() - pa->Y.GetValue());
    d.Linien.AddTail(l);
}

inline CKelfRegion& Region(CKelfData& d, int nr, std::initializer_list<int> linien, float dicke = 20.0f,
                           int inPlatte = 0) {
    CKelfRegion r;
    r.RegionsNummer = nr;
    r.RegionDicke = dicke;
    r.RegionGeschlossen = 1;
    for (const int l : linien) r.RegLinienNummer[r.RegionMaxLinien++] = l;
    if (inPlatte != 0) r.LochinRegion = d.Regionen.PosOf(d.GetRegion(inPlatte));
    d.Regionen.AddTail(r);
    return *d.GetRegion(nr);
}

inline void Auflager(CKelfData& d, int nr, int typ, const std::string& liste) {
    CKelfAuflager a;
    a.AuflagerNummer = nr;
    a.AuflagerTyp = typ;
    a.vz = -1;
    a.Liste = liste;
    d.Auflager.AddTail(a);
}

inline void Last(CKelfData& d, int nr, int typ, const std::string& liste, int lastfall = 1) {
    CKelfLast l;
    l.LastNummer = nr;
    l.LastTyp = typ;
    l.LastFallnummer = lastfall;
    l.Pza = 10.0;
    l.Liste = liste;
    d.Lasten.AddTail(l);
}

// A rectangle a × b with corner points 1–4 and lines 1–4 listed counter-clockwise as plate 1.
inline void Rechteck(CKelfData& d, double a, double b, float dicke = 20.0f) {
    Punkt(d, 1, 0, 0);
    Punkt(d, 2, a, 0);
    Punkt(d, 3, a, b);
    Punkt(d, 4, 0, b);
    Linie(d, 1, 1, 2, 1);
    Linie(d, 2, 2, 3, 1);
    Linie(d, 3, 3, 4, 1);
    Linie(d, 4, 4, 1, 1);
    Region(d, 1, {1, 2, 3, 4}, dicke);
}

// C30/37 and B500B of the database's EC2 lists (ids 4 and 1) with their values for the
// calculation (E 33,000 N/mm², ν 0.2, fck 30 N/mm²), covers `deckung` cm on both faces and in
// both directions, reinforcement along x and y.
inline void BetonC30(CKelfRegion& r, float deckung = 3.0f) {
    r.RegionBetonID = 4;
    r.RegionStahlID = 1;
    r.RegionCux = r.RegionCox = r.RegionCuy = r.RegionCoy = deckung;
    r.Winkel_xu = 0.0;
    r.Winkel_xv = 90.0;
    r.Material.EModulBeton = 33000.0f;
    r.Material.nue = 0.2f;
    r.Material.fck = 30.0f;
}

// The small slab of the tests that calculate through kelf: 4 × 3 m, 20 cm, C30/37, on its four
// edges (line supports on lines 1 to 4, line 1 along y = 0) under one area load on plate 1 (load
// case 1, no collectives), mesh size 0.5 m.
inline void Platte4x3(CKelfData& d) {
    Rechteck(d, 4.0, 3.0);
    BetonC30(*d.GetRegion(1));
    Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
    Last(d, 1, CKelfLast::kFlaechenlast, "1", 1);
    d.AnzahlLastfaelle = 1;
    d.Netzgroesse = 0.5;
}

}  // namespace testmodell
