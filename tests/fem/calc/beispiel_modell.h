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
    // The rectangular section 30 × 50 cm: Iz = b·h³/12 = 0.3 · 0.5³ / 12 m⁴; St. Venant torsion
    // It = β·b³·h with β = 0.21 for h/b = 1.67 (table of rectangular sections); full bending
    // stiffness.
    b.Iz = 0.3 * 0.5 * 0.5 * 0.5 / 12.0;
    b.It = 0.21 * 0.3 * 0.3 * 0.3 * 0.5;
    b.IyFakt = 100.0;
    b.Liste = std::string("5");
    d.Balken.AddTail(b);
    d.Netzgroesse = 0.5;
    d.AnzahlLastfaelle = 2;
    d.Lastfaelle.assign(2, CKelfLastfall{});
    d.Norm = 1;         // EC2
    d.ProgressDlg = 1;  // silent
}

// The two-field slab of examples/platte.qxx: 10 × 5 m, 22 cm, C30/37 and B500B after EC2, plates 1
// (x ≤ 5) and 2 (x ≥ 5) sharing line 5 from point 2 to point 5, with a line support along it and
// along all edges: a slab continuous over two fields of 5 × 5 m. Self weight 25 kN/m³ in load
// case 1, a live load of 3 kN/m² on both plates in load case 2.
inline void ZweiFelder(CKelfData& d) {
    Punkt(d, 1, 0, 0);
    Punkt(d, 2, 5, 0);
    Punkt(d, 3, 10, 0);
    Punkt(d, 4, 10, 5);
    Punkt(d, 5, 5, 5);
    Punkt(d, 6, 0, 5);
    Linie(d, 1, 1, 2, 1);
    Linie(d, 2, 2, 3, 2);
    Linie(d, 3, 3, 4, 2);
    Linie(d, 4, 4, 5, 2);
    Linie(d, 5, 2, 5, 1, 2);  // plate 1 walks it as stored, plate 2 backwards
    Linie(d, 6, 5, 6, 1);
    Linie(d, 7, 6, 1, 1);
    for (const int nr : {1, 2}) {
        CKelfRegion& r = Region(
            d, nr, nr == 1 ? std::initializer_list<int>{1, 5, 6, 7} : std::initializer_list<int>{2, 3, 4, 5},
            22.0f);
        r.Material.EModulBeton = 33000.0f;
        r.Material.nue = 0.2f;
        r.Material.fck = 30.0f;
        r.RegionBetonID = 4;
        r.RegionStahlID = 1;
        r.RegionCux = r.RegionCox = r.RegionCuy = r.RegionCoy = 3.0f;
        r.Winkel_xu = 0.0;
        r.Winkel_xv = 90.0;
    }
    Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4,5,6,7");
    Last(d, 1, CKelfLast::kVolumenlast, "1,2", 1);
    d.Lasten.GetTail()->Pza = 25.0;
    Last(d, 2, CKelfLast::kFlaechenlast, "1,2", 2);
    d.Lasten.GetTail()->Pza = 3.0;
    d.Netzgroesse = 0.5;
    d.AnzahlLastfaelle = 2;
    d.Lastfaelle.assign(2, CKelfLastfall{});
    d.Norm = 1;
    d.ProgressDlg = 0;
}

}  // namespace testmodell
