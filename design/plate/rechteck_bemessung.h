#pragma once
// Bending design of a rectangular strip by the stress block of the concrete law, with compression
// steel where the moment passes what the limited compression zone carries:
//   x_lim = xi_lim d, F_c = alpha_R b x_lim fcd, M_lim = F_c (d - k_a x_lim),
//   As2 = (M_Eds - M_lim) / (sigma_s2 (d - d2)), As1 = (F_c + As2 sigma_s2 + N) / fyd,
// M_Eds = M - N z_s1 the moment about the tension steel, sigma_s2 = E_s eps_cu (x_lim - d2) / x_lim
// at most fyd. Below M_lim the compression zone is solved for (steel at eps_su or concrete at eps_cu)
// and no compression steel is needed.

#include "design/material/material_gesetze.h"

namespace design {

struct RechteckBemessung {
    bool gueltig = false;     // false: the formulas do not apply (no tension steel, x_lim <= d2)
    double asZug = 0.0;       // tension face [cm² per strip]
    double asDruck = 0.0;     // compression face [cm² per strip]
    double xi = 0.0;          // x / d of the design
    double sigmaDruck = 0.0;  // stress of the compression steel [kN/m²]
    bool Druckbewehrung() const { return asDruck > 0.0; }
};

// Limit of the compression zone x/d: EN 1992-1-1 (and its annexes) and DIN 1045-1 0.45 up to fck
// 50 N/mm², 0.35 above, as for linear-elastic internal forces without redistribution; SIA 262 0.35,
// the limit under which the deformation capacity needs no check. `fck` in kN/m².
double DruckzonenGrenze(int norm, double fck);

// b, h, d1 (axis distance of the tension face) and d2 (of the compression face) in m; N [kN] tension
// positive, M [kNm] its magnitude, tension on the d1 face. `nurDoppelt`: a section that needs no
// compression steel is left undesigned (gueltig false).
RechteckBemessung BemesseRechteck(const BetonGesetz& beton, const StahlGesetz& stahl, double xiLim, double b,
                                  double h, double d1, double d2, double N, double M,
                                  bool nurDoppelt = false);

}  // namespace design
