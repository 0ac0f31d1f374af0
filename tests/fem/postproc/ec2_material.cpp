/*
 * Fills a table with one concrete and one steel under the EC2 code, plus nine bar sizes, so that
 * node designs run on fixed values.
 */
#include "tests/fem/postproc/ec2_material.h"

#include <numbers>
#include <string>

#include "design/material/bem_norm.h"

namespace fem::postproc::test {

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
    design::StahlKennwerte s;
    s.name = "B500B";
    s.fyk = 500.0;
    s.E = 200000.0;
    s.epsilon_szul = 22.5;
    s.gamma_sg = 1.15;
    s.gamma_sa = 1.0;
    t.FuegeBetonHinzu(design::NORM_EC2, b);
    t.FuegeStahlHinzu(design::NORM_EC2, s);
    // With d in mm, π d² / 4 / 100 is the area in cm²: d = 10 gives 0.785.
    for (int d : {6, 8, 10, 12, 14, 16, 20, 25, 28})
        t.FuegeStabHinzu({std::to_string(d), std::numbers::pi * d * d / 400.0});
    return t;
}

}  // namespace fem::postproc::test
