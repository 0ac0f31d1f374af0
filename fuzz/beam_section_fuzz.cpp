// The beam section record from its exchange text: the reader, and for a record it accepts the
// set-up of the beam section design and every check kind on it.
#include <array>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>

#include "design/beam/querschnitt_satz.h"
#include "design/beam/spannbeton_bemessung.h"
#include "fuzz/fuzz_support.h"

namespace {

// One concrete, one steel and a list of bar diameters, enough for the design to run without a
// material database.
design::MaterialTabelle Material() {
    design::MaterialTabelle t;
    design::BetonKennwerte b;
    b.name = "C30/37";
    b.fck = 30.0;
    b.fctm = 2.9;
    b.Ecm = 33000.0;
    b.epsilon_c2 = -2.0;
    b.epsilon_c2u = -3.5;
    b.gamma_cg = 1.5;
    b.gamma_ca = 1.3;
    b.tau_cd = 1.1;
    b.beta_r = 23.0;
    b.E = 30000.0;
    b.epsilon_d = -2.0;
    b.epsilon_u = -3.5;
    design::StahlKennwerte s;
    s.name = "B500B";
    s.fyk = 500.0;
    s.beta_s = 420.0;
    s.E = 200000.0;
    s.epsilon_szul = 25.0;
    s.gamma_sg = 1.15;
    s.gamma_sa = 1.0;
    // Strains are in per mille: 500 / 1.15 / 200000 gives 0.00217, hence 2.17.
    s.epsilon_yd = 2.17;
    // The same values go in under each norm number, so the norm changes the key but not the
    // strengths.
    for (int norm : {0, 1, 2, 3, 11, 12, 13}) {
        t.FuegeBetonHinzu(norm, b);
        t.FuegeStahlHinzu(norm, s);
    }
    // Diameters are in mm and areas in cm², hence 400 instead of 4: d = 10 gives 0.785.
    for (int d : {6, 8, 10, 12, 14, 16, 20, 25, 28})
        t.FuegeStabHinzu(design::StabKennwerte{std::to_string(d), std::numbers::pi * d * d / 400.0});
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietMessages();
    // Built on the first input and shared by the later ones; being static, it outlives each objekt
    // that is handed its address.
    static const design::MaterialTabelle material = Material();
    design::CQUERSCHNITT q;
    int n1 = 0, n2 = 0;
    if (q.Lese(std::string_view(reinterpret_cast<const char*>(data), size), n1, n2) != design::QLESE_OK)
        return 0;
    design::CQUERSCHNITT zurueck;
    // The accepted record is written as text and read back to exercise both directions; the
    // outcome is not compared.
    zurueck.Lese(q.Text(), n1, n2);
    design::CSPANNBETONBEMESSUNG objekt;
    objekt.SetzeMaterialQuelle(&material);
    objekt.SetzeFaktoren(1.0, 1.0, 1.0, 0);
    if (objekt.SetzeQuerAusCq(q, 1.0, 0.0) != design::BALKEN_OK) return 0;
    const double kraefte[6] = {-50.0, 0.0, 80.0, 5.0, 60.0, 0.0};
    objekt.SetzeLastfall(1, kraefte);
    // The mask reduces the input's value to 0 or 1: 3 becomes 1, 2 becomes 0.
    objekt.SetzeParameter(q.torsion.iwk & 1, 0, 0, 1);
    const std::array<int, 7> flags = {1, 1, 1, 1, 1, 1, 1};
    const int faelle[1] = {1};
    // The 7 must match the size of flags, and faelle names load case 1, which was set above.
    objekt.SetzeNachweise(1, flags, 7, faelle);
    objekt.RechneNachweise();
    std::array<double, 30> r{};
    for (int k = 0; k < objekt.AnzahlNachweise(); ++k) objekt.HoleErgebnisse(k, r);
    return 0;
}
