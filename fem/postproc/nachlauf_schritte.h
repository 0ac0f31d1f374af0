#pragma once
// The steps of this folder in the form the finite-element driver calls them after a solution
// (fem::FemNachlauf): support lines, shear near line supports, node design on either path, and the
// beam combinations. Header only, for the calculation that runs the driver (it links the driver
// and kelf_fem_postproc); the bedding's steps (springs, soil pressure) are taken from `basis`.
//
// Use, before the driver runs:
//     if (!fem::postproc::PruefeLastfallGrenze(model)) return <not calculated>;   // > 100 load cases
//     fem::postproc::LoescheLetzteBemessung();
//     fem::SetzeFemNachlauf(fem::postproc::NachlaufSchritte(material, progress, bettungsSchritte));
//     const int code = fem::FemBerechnen(model, progress);
//     const auto& bemessung = fem::postproc::LetzteBemessung();   // status, failed nodes, As,max
// `material` and `progress` must outlive every run of the driver with these steps.

#include "fem/driver/fem_berechnen.h"
#include "fem/postproc/knoten_bemessung.h"
#include "fem/postproc/lager_linien.h"
#include "fem/postproc/querkraft_lagerlinien.h"

namespace fem::postproc {

inline FemNachlauf NachlaufSchritte(const design::MaterialQuelle& material, ProgressDlg* progress = nullptr,
                                    FemNachlauf basis = {}) {
    basis.RechneLagerLinien = [](CKelfData& m) { RechneLagerLinien(m); };
    basis.RechneQuerkraftLagerlinien = [](CKelfData& m) { RechneQuerkraftLagerlinien(m); };
    basis.BemessungLinear = [&material, progress](CKelfData& m) { BemessungLinear(m, material, progress); };
    basis.BemessungIterativ = [&material, progress](CKelfData& m, const FemUngueltig& u) {
        BemessungIterativ(m, material, progress, [&m, &u](int slot) { return u.SlotUngueltig(m, slot); });
    };
    basis.UeberlagereBalkenErgebnisse = [](CKelfData& m) { UeberlagereBalkenErgebnisse(m); };
    return basis;
}

}  // namespace fem::postproc
