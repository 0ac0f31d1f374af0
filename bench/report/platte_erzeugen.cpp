// Writes the square test slab of the calculation benchmark (bench/fem_calc) as a position file:
// side a m, meshed at the given size, 20 cm, EC2 C30/37 B500B, line supports on the four edges,
// five load cases and four combinations. 12.7 m at 0.1 m gives about 20,000 nodes, at 0.05 m about
// 80,000.
//
//   bench_report_platte DATEI.qxx SEITE_M NETZ_M
#include <charconv>
#include <iostream>
#include <string>

#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "tests/fem/mesh/test_modell.h"

namespace {

using namespace testmodell;

void Platte(CKelfData& d, double a, double netz) {
    Rechteck(d, a, a);
    Punkt(d, 5, 0.31 * a, 0.42 * a);
    Punkt(d, 6, 0.70 * a, 0.25 * a);
    Punkt(d, 7, 0.55 * a, 0.78 * a);
    CKelfRegion& r = *d.GetRegion(1);
    r.RegionBetonID = 4;
    r.RegionStahlID = 1;
    r.RegionCux = r.RegionCox = r.RegionCuy = r.RegionCoy = 3.0f;
    r.Winkel_xu = 0.0;
    r.Winkel_xv = 90.0;
    r.Material.EModulBeton = 33000.0f;
    r.Material.nue = 0.2f;
    r.Material.fck = 30.0f;
    Auflager(d, 1, CKelfAuflager::kLinienlager, "1,2,3,4");
    Last(d, 1, CKelfLast::kFlaechenlast, "1", 1);
    Last(d, 2, CKelfLast::kFlaechenlast, "1", 2);
    Last(d, 3, CKelfLast::kPunktlast, "5", 3);
    Last(d, 4, CKelfLast::kPunktlast, "6", 4);
    Last(d, 5, CKelfLast::kPunktlast, "7", 5);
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

double Zahl(const std::string& s) {
    double v = 0.0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Aufruf: bench_report_platte DATEI.qxx SEITE_M NETZ_M\n";
        return 2;
    }
    const double seite = Zahl(argv[2]), netz = Zahl(argv[3]);
    if (!(seite > 0.0) || !(netz > 0.0)) {
        std::cerr << "Seite und Netzgröße müssen positiv sein\n";
        return 2;
    }
    CKelfData d;
    Platte(d, seite, netz);
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(argv[1]);
    d.WriteData(doc);
    const int ok = QXDOM_SaveDoc(doc);
    QXDOM_CloseDoc(doc);
    return ok == 1 ? 0 : 1;
}
