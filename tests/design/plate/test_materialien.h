#pragma once
// Material records for the tests of the shear, crack and plate design, from the
// published tables: EN 1992-1-1, Table 3.1 (C30/37: fck 30, fctm 2.9, Ecm 33000)
// with gamma_c = 1.5 and gamma_s = 1.15; SIA 262, Table 8 (C30/37: tau_cd 1.1);
// DIN 1045 (1988): B 35 (beta_R 23), BSt 420 (beta_s 420). Bars of DIN 488.

#include <cmath>
#include <numbers>
#include <string>

#include "design/material/material_kennwerte.h"

namespace design::test {

inline BetonKennwerte C30(double epsCu = -3.5) {
    BetonKennwerte b;
    b.name = "C30/37";
    b.fck = 30.0;
    b.fctm = 2.9;
    b.Ecm = 33000.0;
    b.epsilon_c2 = -2.0;
    b.epsilon_c2u = epsCu;
    b.gamma_cg = 1.5;
    b.gamma_ca = 1.3;
    b.tau_cd = 1.1;
    return b;
}

inline StahlKennwerte B500() {
    StahlKennwerte s;
    s.name = "B500B";
    s.fyk = 500.0;
    s.E = 200000.0;
    s.epsilon_szul = 45.0;  // ultimate strain beyond the concrete-governed range of the tests
    s.gamma_sg = 1.15;
    s.gamma_sa = 1.0;
    s.epsilon_yd = 500.0 / 1.15 / 200.0;
    return s;
}

// Material source with C30/37 and B500 under codes 1, 2, 3, 11, 12, 13, and for code 0
// the grades B 15 ... B 55 (index 2 = B 35) with BSt 420.
inline MaterialTabelle TestMaterialien() {
    MaterialTabelle t;
    for (int norm : {1, 2, 3, 11, 12, 13}) {
        t.FuegeBetonHinzu(norm, C30());
        t.FuegeStahlHinzu(norm, B500());
    }
    const double betaR[5] = {10.5, 17.5, 23.0, 27.0, 30.0};
    const char* namen[5] = {"B 15", "B 25", "B 35", "B 45", "B 55"};
    for (int i = 0; i < 5; ++i) {
        BetonKennwerte b;
        b.name = namen[i];
        b.beta_r = betaR[i];
        b.E = 30000.0;
        b.epsilon_d = -2.0;
        b.epsilon_u = -3.5;
        t.FuegeBetonHinzu(0, b);
    }
    StahlKennwerte s;
    s.name = "BSt 420";
    s.beta_s = 420.0;
    s.E = 210000.0;
    s.epsilon_szul = 5.0;
    t.FuegeStahlHinzu(0, s);
    for (int d : {6, 8, 10, 12, 14, 16, 20, 25, 28}) {
        t.FuegeStabHinzu(StabKennwerte{std::to_string(d), std::numbers::pi * d * d / 400.0});
    }
    return t;
}

}  // namespace design::test
