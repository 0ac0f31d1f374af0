#pragma once
// FlaeBem: reinforcement of a slab at one finite-element node from the plate's
// internal forces, per reinforcement direction (xi, eta; need not be orthogonal).
//
// Force table per load case (eight doubles): nxx, nyy, nxy [kN/m], mxx, myy, mxy
// [kNm/m], vx, vy [kN/m]. Membrane forces tension positive; a positive moment puts
// the bottom face in tension (bottom reinforcement "Asu", top "Aso"). Results in
// cm²/m. Thickness and distances in cm, angles in degrees from the x axis.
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
// Result record `erg` (at least 31 doubles) by mode:
//  mode 0: 0, 1 Asu, Aso of xi; 2, 3 of eta; 4, 5 = 0.
//  mode 1: shear results of direction xi (see CFLAECHENBEMESSUNG::Schub): 0 marker + 0.1;
//          1 asw; 2 Asl' x; 3 cot theta; 4 VRd,c,min; 5 VRd,c; 6 VRd,max; 7 v; 8 aswy; 9 Asl' y;
//          10 d; 11 governing case + 1.1 (after success); 12 z; 13 MEd; 14 ratio rho_l (a
//          fraction); 15 sigma_cp; 16 N; 17 z0. Elements 10 and 11 are read on entry as the
//          bottom and top longitudinal reinforcement (codes 2, 11, 12, 13).
//  mode 3: 0 ... 10 minimum and crack reinforcement of xi, 20 ... 30 of eta (HoleMinbewehrung).
//  every mode: element kFlaeBemStatusIndex holds the returned status (0 designed,
//  kFlaeBemNichtBemessbar for a node that cannot be designed).

#include <span>

#include "design/material/material_kennwerte.h"
#include "design/plate/flaechenbemessung.h"

namespace design {

enum FlaeBemStatus : int {
    FLAEBEM_OK = 0,
    FLAEBEM_FEHLER = 1,               // a design step failed (any step fails the node)
    FLAEBEM_RISS_NICHT_ERFUELLT = 2,  // mode 3: crack check not met within the reinforcement limit
    FLAEBEM_ARBEITSFELD = -2,         // 12 anzLf + 9 > 10000 or the work array is smaller
    FLAEBEM_NICHT_BEMESSBAR = -3,    // skew transformation impossible (slab 7 cm or less, invalid directions)
    FLAEBEM_UNBEKANNTER_MODUS = -4,  // mode other than 0, 1, 3: nothing designed
    FLAEBEM_STAB_NICHT_IN_LISTE = -5,  // mode 3: a bar diameter outside the minimum-reinforcement list
    FLAEBEM_KEINE_TABELLE = -6,        // mode 3: crack-width class without table, or a record too short
};

inline constexpr int kFlaeBemStatusIndex = 19;
inline constexpr double kFlaeBemNichtBemessbar = FLAEBEM_NICHT_BEMESSBAR;
inline constexpr int kFlaeBemArbeitsfeld = 10000;

// German text of a status for the caller's messages ("" for FLAEBEM_OK).
const char* FlaeBemStatusText(int status);

// Principal values of the plane tensor in pool[i .. i+2] (xx, yy, xy) into pool[j .. j+2]:
// value along phi, value along phi + 90°, phi [rad] with |phi| <= pi/4.
int RechneHauptwerte(std::span<double> pool, int i, int j);

int FlaeBem(const MaterialQuelle& quelle, std::span<double> pool, int norm, int beton, int stahl,
            double dicke, const double abstand[4], const double alpha00[2], int anzLf,
            std::span<const double> schnitt, std::span<double> erg, int masslf[4], int modus, int ausgabe,
            const int stabNr[4], const double stabAbstand[4], int risswahl, int situation);
// The same with the given plate design object (the one above uses the calling thread's): a caller
// that designs on several threads gives each thread its own.
int FlaeBem(CFLAECHENBEMESSUNG& fb, const MaterialQuelle& quelle, std::span<double> pool, int norm, int beton,
            int stahl, double dicke, const double abstand[4], const double alpha00[2], int anzLf,
            std::span<const double> schnitt, std::span<double> erg, int masslf[4], int modus, int ausgabe,
            const int stabNr[4], const double stabAbstand[4], int risswahl, int situation);

}  // namespace design
