#pragma once
// The steps of this folder in the form the finite-element driver calls them after a solution
// (fem::FemNachlauf): support lines, shear near line supports, node design on either path, and the
// beam combinations. Header only, for the calculation that runs the driver (it links the driver
// and kelf_fem_postproc); the bedding's steps (springs, soil pressure) are taken from `basis`.
//
// Use:
//     if (!fem::postproc::PruefeLastfallGrenze(model)) return <not calculated>;   // > 100 load cases
//     fem::postproc::BemessungZusammenfassung bemessung;   // status, failed nodes, As,max
//     const int code = fem::FemBerechnen(
//         model, progress, fem::MitBettungsSchritten(fem::postproc::NachlaufSchritte(material, progress, {},
//         &bemessung)), fem::FemOptionen{}, kontext);   // kontext: the caller's fem::FemKontext
// `material`, `progress` and `bemessung` must outlive every run of the driver with these steps; a
// run that stops before the design leaves `bemessung` as it was.

#include "fem/driver/fem_berechnen.h"
#include "fem/postproc/knoten_bemessung.h"
#include "fem/postproc/lager_linien.h"
#include "fem/postproc/querkraft_lagerlinien.h"

namespace fem::postproc {

inline FemNachlauf NachlaufSchritte(const design::MaterialQuelle& material, ProgressDlg* progress = nullptr,
                                    FemNachlauf basis = {}, BemessungZusammenfassung* bemessung = nullptr) {
    basis.RechneLagerLinien = [](CKelfData& m, Diagnosen&) { RechneLagerLinien(m); };
    basis.RechneQuerkraftLagerlinien = [](CKelfData& m, Diagnosen&) { RechneQuerkraftLagerlinien(m); };
    // The design's messages join the run's where the design ran.
    const auto ablegen = [bemessung](BemessungZusammenfassung z, Diagnosen& d) {
        d.insert(d.end(), z.Meldungen.begin(), z.Meldungen.end());
        if (bemessung != nullptr) *bemessung = std::move(z);
    };
    basis.BemessungLinear = [&material, progress, ablegen](CKelfData& m, Diagnosen& d) {
        ablegen(BemessungLinear(m, material, progress), d);
    };
    basis.BemessungIterativ = [&material, progress, ablegen](CKelfData& m, const FemUngueltig& u,
                                                             Diagnosen& d) {
        ablegen(
            BemessungIterativ(m, material, progress, [&m, &u](int slot) { return u.SlotUngueltig(m, slot); }),
            d);
    };
    basis.UeberlagereBalkenErgebnisse = [](CKelfData& m, Diagnosen& d) { UeberlagereBalkenErgebnisse(m, d); };
    return basis;
}

}  // namespace fem::postproc
