#pragma once
// The example slab of the calculation tests and of examples/deckenplatte.qxx: a plate of
// 6 × 4 m, 20 cm, C30/37 and B500B after EC2 (positions 4 and 1 of the material database's EC2
// lists), reinforcement centroids 3 cm from the faces, on a line support along every edge, with a
// point support at (3, 1), a point load there and a downstand beam along the line y = 2.
#include "model/kelf_data.h"
#include "tests/fem/mesh/test_modell.h"

namespace testmodell {

inline void Beispiel(CKelfData& d) {
    Punkt(d, 1, 0, 0);
    Punkt(d, 2, 6, 0);
    Punkt(d, 3, 6, 4);
    Punkt(d, 4, 0, 4);
    Punkt(d, 5, 1, 2);
    Punkt(d, 6, 5, 2);
    Punkt(d, 7, 3, 1);
    Linie(d, 1, 1, 2, 1);
    Linie(d, 2, 2, 3, 1);
    Linie(d, 3, 3, 4, 1);
    Linie(d, 4, 4, 1, 1);
    Linie(d, 5, 5, 6);
    CKelfRegion& r = Region(d, 1, {1, 2, 3, 4}, 20.0f);
    r.Material.EModulBeton = 33000.0f;
    r.Material.nue = 0.2f;
    r.Material.fck = 30.0f;
    r.RegionBetonID = 4;
    r.RegionStahlID = 1;
    r.RegionCux = r.RegionCox = r.RegionCuy = r.RegionCoy = 3.0f;
    r.Winkel_xu = 0.0;
    r.Winkel_xv = 90.0;
    Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
    Auflager(d, 2, CKelfAuflager::kPunktlager, "7");
    Last(d, 1, CKelfLast::kFlaechenlast, "1", 1);
    Last(d, 2, CKelfLast::kPunktlast, "7", 2);
    CKelfBalken b;
    b.Nummer = 1;
    b.Breite = 30.0;
    b.Hoehe = 50.0;
    b.Emod = 33000.0;
    b.Gmod = 13750.0;
    b.Liste = "5";
    d.Balken.AddTail(b);
    d.Netzgroesse = 0.5;
    d.AnzahlLastfaelle = 2;
    d.Lastfaelle.assign(2, CKelfLastfall{});
    d.Norm = 1;         // EC2
    d.ProgressDlg = 1;  // silent
}

}  // namespace testmodell
