// Writes the square test slab of the calculation benchmark (bench/fem_calc) as a position file:
// side a m, meshed at the given size, 20 cm, EC2 C30/37 B500B, line supports on the four edges,
// five load cases and four combinations. 12.7 m at 0.1 m gives about 20,000 nodes, at 0.05 m about
// 80,000.
//
//   bench_report_platte DATEI.qxx SEITE_M NETZ_M
#include <charconv>
#include <iostream>
#include <string>

#include "bench/bench_platte.h"
#include "model/kelf_data.h"
#include "platform/qxdom/qxdom.h"
#include "tests/fem/mesh/test_modell.h"

namespace {

using namespace testmodell;

using benchplatte::Platte;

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
