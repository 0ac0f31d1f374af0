// Writes the square test slab of the calculation benchmark (bench/fem_calc) as a position file:
// side a m, meshed at the given size, 20 cm, EC2 C30/37 B500B, line supports on the four edges,
// five load cases and four combinations. 12.7 m at 0.1 m gives about 20,000 nodes, at 0.05 m about
// 80,000.
//
// With a fourth argument the combinations are left to `kelf combinations`: load case 1 is the
// permanent action 1, load cases 2 … 5 (the area load and the three point loads) are the four load
// cases of one variable action 2 (category B), split field by field ("feldweise") or acting
// together ("zusammen", "Last nicht feldweise aufteilen"). With FELDER 6 two more point loads
// (load cases 6 and 7) join the action: six load cases, every choice of them 63 variants.
//
//   bench_report_platte DATEI.qxx SEITE_M NETZ_M [feldweise|zusammen [4|6]]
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
    const std::string art = argc >= 5 ? argv[4] : "";
    const std::string felder = argc == 6 ? argv[5] : "4";
    if (argc < 4 || argc > 6 || (argc >= 5 && art != "feldweise" && art != "zusammen") ||
        (felder != "4" && felder != "6")) {
        std::cerr << "Aufruf: bench_report_platte DATEI.qxx SEITE_M NETZ_M [feldweise|zusammen [4|6]]\n";
        return 2;
    }
    const double seite = Zahl(argv[2]), netz = Zahl(argv[3]);
    if (!(seite > 0.0) || !(netz > 0.0)) {
        std::cerr << "Seite und Netzgröße müssen positiv sein\n";
        return 2;
    }
    CKelfData d;
    Platte(d, seite, netz);
    if (!art.empty()) {
        d.Kollektive.clear();
        CLKData& lk = d.m_lkData;
        lk.lastfaelle = {{1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}};
        if (felder == "6") {
            Punkt(d, 8, 0.20 * seite, 0.80 * seite);
            Punkt(d, 9, 0.85 * seite, 0.60 * seite);
            Last(d, 6, CKelfLast::kPunktlast, "8", 6);
            Last(d, 7, CKelfLast::kPunktlast, "9", 7);
            d.AnzahlLastfaelle = 7;
            d.Lastfaelle.assign(7, CKelfLastfall{});
            lk.lastfaelle.push_back({6, 2});
            lk.lastfaelle.push_back({7, 2});
        }
        LKEinwirkung g, q;
        g.einw = 1;
        q.einw = 2;
        q.indexGruppe = q.indexGruppeHHHH = 1;
        q.indexKategorie = 1;  // EN 1990: B offices
        q.einwNichtAufteilen = art == "zusammen";
        lk.einwirkungen = {g, q};
        lk.SetNorm(CKelfData::LKCodeAusNorm(d.Norm));
    }
    const QXDOM_HANDLE doc = QXDOM_CreateDoc(argv[1]);
    d.WriteData(doc);
    const int ok = QXDOM_SaveDoc(doc);
    QXDOM_CloseDoc(doc);
    return ok == 1 ? 0 : 1;
}
