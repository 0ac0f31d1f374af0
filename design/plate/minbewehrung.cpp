// Minimum and crack reinforcement of slabs.
#include "design/plate/minbewehrung.h"

#include <algorithm>
#include <cmath>

#include "design/crack/riss.h"
#include "design/material/material_gesetze.h"
#include "design/plate/flaechenbemessung.h"

namespace design {

namespace {
// A face of the uncracked strip cracks above this stress [N/mm²].
constexpr double kRissGrenze = -1.0;

// Running result of one face over the load cases: area in cm²/m, diameter and spacing in mm, and
// the steel stress.
struct Flaeche {
    double as, durchmesser, abstand, spannung;
};

// A case governs a face when it needs at least the area, or a smaller diameter or
// spacing; the collected area is the largest required by any governing case.
void Sammle(Flaeche& f, double a, double d, double s, double sigma) {
    // An equal area also passes, so a case that gets by with the starting reinforcement still
    // hands on its stress.
    if (!(a >= f.as || d < f.durchmesser || s < f.abstand)) return;
    f.as = std::max(f.as, a);
    f.durchmesser = std::max(f.durchmesser, d);
    f.abstand = std::max(f.abstand, s);
    f.spannung = std::max(f.spannung, sigma);
}
}  // namespace

// Entry i of the table belongs to diameter i of kMinbewehrungDurchmesser, so both must keep the
// same order. An unknown first diameter returns -1 and leaves a2 at 0, an unknown second one
// returns -2; the face concerned gets the first entry.
int WaehleMinbewehrung(int ds1, int ds2, const std::array<double, 9>& tabelle, double& a1, double& a2) {
    a1 = a2 = 0.0;
    auto suche = [](int ds) {
        for (std::size_t i = 0; i < kMinbewehrungDurchmesser.size(); ++i)
            if (std::fabs(kMinbewehrungDurchmesser[i] - ds) < 0.001) return static_cast<int>(i);
        return -1;
    };
    const int i1 = suche(ds1);
    if (i1 < 0) {
        a1 = tabelle[0];
        return -1;
    }
    a1 = tabelle[static_cast<std::size_t>(i1)];
    const int i2 = suche(ds2);
    if (i2 < 0) {
        a2 = tabelle[0];
        return -2;
    }
    a2 = tabelle[static_cast<std::size_t>(i2)];
    return 0;
}

// Takes the minimum steel from the table, drops it on faces that stay uncracked, and lets fb raise
// the rest per load case. risswahl reaches the table only; the crack checks use the class given to
// fb.Init. Early returns leave ergebnis untouched.
int HoleMinbewehrung(CFLAECHENBEMESSUNG& fb, int norm, int beton, int stahl, double dicke,
                     std::span<const double, 12> lagen, int anzahlLf, std::span<const double> kraefte,
                     Minbewehrungsergebnis ergebnis, int risswahl) {
    // The negative count is tested first, before the cast to an unsigned size could turn it into a
    // huge number. Zero load cases are allowed and yield the base reinforcement.
    if (anzahlLf < 0 || kraefte.size() < static_cast<std::size_t>(anzahlLf) * 6) return MINBEW_KEINE_TABELLE;
    Lagensatz lagensatz{};
    std::copy(lagen.begin(), lagen.end(), lagensatz.begin());
    const Querschnittssatz qs{100.0, dicke, 0.0, 0.0};
    // The cast cuts off instead of rounding: 0.85 cm becomes 8 mm, and this whole number is what
    // is looked up in the diameter list.
    const int dsU = static_cast<int>(lagen[4] * 10.0);
    const int dsO = static_cast<int>(lagen[5] * 10.0);

    std::array<double, 9> tabelle{};
    if (norm != NORM_DIN1045 && norm != NORM_SIA262) {
        double fct = 0.0;
        if (!fb.Quelle() ||
            HoleBetonwert(*fb.Quelle(), norm, beton, BETONWERT_FCTM, 0.0, 0, fct) != MaterialStatus::Ok)
            return MINBEW_KEINE_TABELLE;
        // The axial force of the first load case alone feeds the table; without load cases it is
        // 0.
        const double n0 = anzahlLf > 0 ? kraefte[0] : 0.0;
        if (RissMinbewehrung(norm, n0, fct, dicke * 0.01, tabelle, risswahl) != 0)
            return MINBEW_KEINE_TABELLE;
    }
    // Codes 0 and 3 have no minimum-reinforcement table: the base reinforcement stays, whatever
    // the bar diameter.
    double minU = 0.0, minO = 0.0;
    if (norm != NORM_DIN1045 && norm != NORM_SIA262) {
        const int wahl = WaehleMinbewehrung(dsU, dsO, tabelle, minU, minO);
        if (wahl < 0) return wahl;
    }

    bool untenReisst = false, obenReisst = false;
    for (int lf = 0; lf < anzahlLf; ++lf) {
        const double N = kraefte[static_cast<std::size_t>(lf * 6)],
                     M = kraefte[static_cast<std::size_t>(lf * 6 + 4)];
        // Stresses of a 100 cm wide strip in N/mm². For d = 20 cm, N = -200 and M = 10 give -1.0
        // and 1.5: the bottom has 0.5 and counts as cracked, the top has -2.5 and does not.
        const double sigM = 0.1 * N / dicke, sigB = 60.0 * M / (dicke * dicke);
        untenReisst = untenReisst || sigM + sigB > kRissGrenze;
        obenReisst = obenReisst || sigM - sigB > kRissGrenze;
    }
    if (!untenReisst) minU = 0.0;
    if (!obenReisst) minO = 0.0;
    const double grundU = std::max(lagen[0], minU), grundO = std::max(lagen[1], minO);
    // The crack design starts from these areas, so it never raises from less than the minimum of a
    // cracked face.
    lagensatz[0] = grundU;
    lagensatz[1] = grundO;

    Flaeche unten{grundU, lagen[4] * 10.0, lagen[8] * 10.0, 0.0};
    Flaeche oben{grundO, lagen[5] * 10.0, lagen[9] * 10.0, 0.0};
    int status = MINBEW_OK;
    double randLetzter = 0.0;
    for (int lf = 0; lf < anzahlLf; ++lf) {
        const auto f = kraefte.subspan(static_cast<std::size_t>(lf * 6), 6);
        if (std::fabs(f[4]) < 0.001 && std::fabs(f[0]) < 0.001) continue;
        Rissresultat r{};
        const int st =
            fb.Riss(norm, beton, stahl, qs, 1, std::span<const double, 6>(f.data(), 6), r, lagensatz);
        if (st != PLATTE_OK) {
            // A failed case does not stop the others. The larger status number wins, so the order
            // of the enum values decides which failure is reported.
            status = std::max(status, st == PLATTE_RISS_NICHT_ERFUELLT ? int{MINBEW_RISS_NICHT_ERFUELLT}
                                                                       : int{MINBEW_FEHLER});
            continue;
        }
        // The added 0.1 keeps the cast from slipping to the number below: 1.1 becomes 1.
        const int rand = static_cast<int>(r[0]);
        randLetzter = rand + 0.1;
        if (rand == 0) {
            Sammle(unten, r[1], r[8], r[2], r[6]);
        } else {
            Sammle(oben, r[1], r[8], r[2], r[6]);
            // With both edges in tension the first set of values belongs to the top, and the
            // bottom has its own in elements 3, 7, 5 and 4.
            if (rand == 2) Sammle(unten, r[3], r[7], r[5], r[4]);
        }
    }
    ergebnis[0] = unten.as;
    ergebnis[1] = oben.as;
    ergebnis[2] = unten.durchmesser;
    ergebnis[3] = oben.durchmesser;
    ergebnis[4] = unten.abstand;
    ergebnis[5] = oben.abstand;
    ergebnis[6] = unten.spannung;
    ergebnis[7] = oben.spannung;
    // Holds the edge of the last case that passed; 0.0 means none did, while 0.1 means the bottom.
    ergebnis[8] = randLetzter;
    ergebnis[9] = grundU;
    ergebnis[10] = grundO;
    return status;
}

}  // namespace design
