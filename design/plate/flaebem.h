#pragma once
// Node area design: reinforcement of a slab at one finite-element node from the plate's
// internal forces, per reinforcement direction (xi, eta; need not be orthogonal), in three
// designs on one section description: bending, shear and minimum reinforcement.
//
// Force table per load case (eight doubles): nxx, nyy, nxy [kN/m], mxx, myy, mxy
// [kNm/m], vx, vy [kN/m]. Membrane forces tension positive; a positive moment puts
// the bottom face in tension (bottom reinforcement "Asu", top "Aso"). Results in
// cm²/m.
//
// Design forces: a load case without membrane forces (a plate node) is designed per face and
// direction with the normal-moment (Wood-Armer) design moments, their skew generalisation for a
// skew mesh, and N = 0 (normalmomente.h); a case with membrane forces gets the layered resolution
// of schiefe_bewehrung.h.
//
// Work array: 1-based like the finite-element work array (element 0 unused);
// elements 1-6 and 9 ... 9 + 12 anzLf - 1 are used; at most 10000 elements are addressed.
// Six elements per case and direction: 0 N, 4 M (layered) or the sagging design moment,
// 5 the hogging design moment (plate case), the rest 0.
//
// Result record `erg` (at least 31 doubles): elements 0 … 5 are cleared first, the layout is
// that of each design (below); element kFlaeBemStatusIndex holds the returned status (0 designed,
// kFlaeBemNichtBemessbar for a node that cannot be designed).

#include <array>
#include <span>

#include "design/material/material_kennwerte.h"
#include "design/plate/flaechenbemessung.h"

namespace design {

enum FlaeBemStatus : int {
    FLAEBEM_OK = 0,
    FLAEBEM_FEHLER = 1,               // a design step failed (any step fails the node)
    FLAEBEM_RISS_NICHT_ERFUELLT = 2,  // minimum reinforcement: crack check not met within the limit
    FLAEBEM_ARBEITSFELD = -2,      // 12 anzLf + 9 > 10000, the work array is smaller, or a case is incomplete
    FLAEBEM_NICHT_BEMESSBAR = -3,  // skew transformation impossible (slab 7 cm or less, invalid directions)
    FLAEBEM_STAB_NICHT_IN_LISTE = -5,  // a bar diameter outside the minimum-reinforcement list
    FLAEBEM_KEINE_TABELLE = -6,        // crack-width class without table, or a record too short
};

inline constexpr int kFlaeBemStatusIndex = 19;
inline constexpr std::size_t kFlaeBemDruckIndex = 20;
inline constexpr double kFlaeBemNichtBemessbar = FLAEBEM_NICHT_BEMESSBAR;
inline constexpr int kFlaeBemArbeitsfeld = 10000;

// German text of a status for the caller's messages ("" for FLAEBEM_OK).
const char* FlaeBemStatusText(int status);

// Principal values of the plane tensor in pool[i .. i+2] (xx, yy, xy) into pool[j .. j+2]:
// value along phi, value along phi + 90°, phi [rad] with |phi| <= pi/4.
int RechneHauptwerte(std::span<double> pool, int i, int j);

// The section of the slab at a node, as the node design reads it.
struct Plattenquerschnitt {
    int norm = 0;   // design code (NORM_…)
    int beton = 0;  // concrete of the material source
    int stahl = 0;  // reinforcing steel of the material source
    double dickeCm = 0.0;
    // Distance of each layer's bar axis from its face: xi bottom, xi top, eta bottom, eta top.
    std::array<double, 4> achsabstandCm{};
    // Directions xi and eta from the x axis.
    std::array<double, 2> richtungGrad{0.0, 90.0};
    // Bars of each layer (in the order of achsabstandCm): number in the bar list (0: the design
    // object's default) and their spacing (0: none).
    std::array<int, 4> stabNr{};
    std::array<double, 4> stababstandCm{};
    int risswahl = 0;   // crack-width class of the minimum reinforcement
    int situation = 0;  // design situation
    double DickeM() const { return dickeCm * 0.01; }
};

// Bending: erg 0, 1 Asu, Aso of xi; 2, 3 of eta; 4, 5 = 0; erg[kFlaeBemDruckIndex + p] 1.0 where the
// value p of the four is compression steel of a doubly reinforced section, else 0.0. masslf: the
// governing case (from 1) of each of the four, −1 for none.
int FlaeBemBiegung(CFLAECHENBEMESSUNG& fb, const MaterialQuelle& quelle, const Plattenquerschnitt& q,
                   std::span<const double> schnitt, std::span<double> pool, std::span<double> erg,
                   std::span<int, 4> masslf);

// Shear of direction xi under the case of the largest shear force (masslf[0], from 1; the others
// −1), see CFLAECHENBEMESSUNG::Schub: erg 0 marker + 0.1; 1 asw; 2 Asl' x; 3 cot theta;
// 4 VRd,c,min; 5 VRd,c; 6 VRd,max; 7 v; 8 aswy; 9 Asl' y; 10 d; 11 governing case + 1.1 (after
// success); 12 z; 13 MEd; 14 ratio rho_l (a fraction); 15 sigma_cp; 16 N; 17 z0. Elements 10 and
// 11 are read on entry as the bottom and top longitudinal reinforcement (codes 2, 11, 12, 13).
int FlaeBemSchub(CFLAECHENBEMESSUNG& fb, const MaterialQuelle& quelle, const Plattenquerschnitt& q,
                 std::span<const double> schnitt, std::span<double> pool, std::span<double> erg,
                 std::span<int, 4> masslf);

// Minimum and crack reinforcement under the last case: erg 0 ... 10 of xi, 20 ... 30 of eta
// (HoleMinbewehrung).
int FlaeBemMindestbewehrung(CFLAECHENBEMESSUNG& fb, const MaterialQuelle& quelle, const Plattenquerschnitt& q,
                            std::span<const double> schnitt, std::span<double> pool, std::span<double> erg);

}  // namespace design
