// The benchmark slab of the calculation and report benchmarks: a square of side `a` m, 20 cm, EC2
// C30/37 B500B, meshed at `netz` m; line supports on the four edges, five load cases (two area
// loads, three point loads at fixed fractions of the side) and four combinations of types 0 … 2.
#pragma once

#include "model/kelf_data.h"
#include "tests/fem/mesh/test_modell.h"

namespace benchplatte {

inline void Platte(CKelfData& d, double a, double netz) {
    testmodell::Rechteck(d, a, a);
    testmodell::Punkt(d, 5, 0.31 * a, 0.42 * a);
    testmodell::Punkt(d, 6, 0.70 * a, 0.25 * a);
    testmodell::Punkt(d, 7, 0.55 * a, 0.78 * a);
    CKelfRegion& r = *d.GetRegion(1);
    r.RegionBetonID = 4;
    r.RegionStahlID = 1;
    r.RegionCux = r.RegionCox = r.RegionCuy = r.RegionCoy = 3.0f;
    r.Winkel_xu = 0.0;
    r.Winkel_xv = 90.0;
    r.Material.EModulBeton = 33000.0f;
    r.Material.nue = 0.2f;
    r.Material.fck = 30.0f;
    testmodell::Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
    testmodell::Last(d, 1, CKelfLast::kFlaechenlast, "1", 1);
    testmodell::Last(d, 2, CKelfLast::kFlaechenlast, "1", 2);
    testmodell::Last(d, 3, CKelfLast::kPunktlast, "5", 3);
    testmodell::Last(d, 4, CKelfLast::kPunktlast, "6", 4);
    testmodell::Last(d, 5, CKelfLast::kPunktlast, "7", 5);
    d.AnzahlLastfaelle = 5;
    d.Lastfaelle.assign(5, CKelfLastfall{});
    d.Kollektive.assign(1, CKelfKollektiv{});  // entry 0: the load-case extremum case
    d.Kollektive.push_back({"1,35*(1)+1,5*(2)", "LK 1", 0});
    d.Kollektive.push_back({"1,35*(1)+1,5*(2)+1,05*(3)", "LK 2", 1});
    d.Kollektive.push_back({"1,35*(1)+1,05*(2)+1,5*(4)+1,5*(5)", "LK 3", 2});
    d.Kollektive.push_back({"1*(1)+1*(2)+1*(3)+1*(4)+1*(5)", "LK 4", 1});
    d.Norm = 1;  // EC2
    d.Netzgroesse = netz;
    d.ProgressDlg = 1;
}

}  // namespace benchplatte
