#pragma once
// The steps of this folder in the form the finite-element driver calls them after a solution
// (fem::FemNachlauf): support lines, shear near line supports, node design on either path, and the
// beam combinations. Header only, for the calculation that runs the driver (it links the driver
// and kelf_fem_postproc); the bedding's steps (springs, soil pressure) are taken from `basis`.
//
// Use:
//     // more than 100 load cases: not calculated
//     if (!fem::postproc::PruefeLastfallGrenze(eingabe, meldungen)) return ...;
//     fem::postproc::BemessungZusammenfassung bemessung;   // status, failed nodes, As,max
//     const int code = fem::FemBerechnen(
//         {eingabe, lk, netz, ergebnisse}, progress,
//         fem::MitBettungsSchritten(fem::postproc::NachlaufSchritte(material, progress, {}, &bemessung)),
//         fem::FemOptionen{}, kontext);   // kontext: the caller's fem::FemKontext
// `material`, `progress` and `bemessung` must outlive every run of the driver with these steps; a
// run that stops before the design leaves `bemessung` as it was.

#include "fem/driver/fem_berechnen.h"
#include "fem/postproc/knoten_bemessung.h"
#include "fem/postproc/lager_linien.h"
#include "fem/postproc/querkraft_lagerlinien.h"

namespace fem::postproc {

inline FemNachlauf NachlaufSchritte(const design::MaterialQuelle& material, ProgressDlg* progress = nullptr,
                                    FemNachlauf basis = {}, BemessungZusammenfassung* bemessung = nullptr) {
    basis.RechneLagerLinien = [](const FemTeile& t, Diagnosen&) {
        RechneLagerLinien(t.Eingabe, t.Netz, t.Ergebnisse);
    };
    basis.RechneQuerkraftLagerlinien = [](const FemTeile& t, Diagnosen&) {
        RechneQuerkraftLagerlinien(t.Eingabe, t.Netz, t.Ergebnisse);
    };
    // The design's messages join the run's where the design ran.
    const auto ablegen = [bemessung](BemessungZusammenfassung z, Diagnosen& d) {
        d.insert(d.end(), z.Meldungen.begin(), z.Meldungen.end());
        if (bemessung != nullptr) *bemessung = std::move(z);
    };
    basis.BemessungLinear = [&material, progress, ablegen](const FemTeile& t, Diagnosen& d) {
        ablegen(BemessungLinear(t.Eingabe, t.LKDaten, t.Netz, t.Ergebnisse, material, progress), d);
    };
    basis.BemessungIterativ = [&material, progress, ablegen](const FemTeile& t, const FemUngueltig& u,
                                                             Diagnosen& d) {
        const CKelfEingabe& eingabe = t.Eingabe;
        ablegen(BemessungIterativ(eingabe, t.Netz, t.Ergebnisse, material, progress,
                                  [&eingabe, &u](int slot) { return u.SlotUngueltig(eingabe, slot); }),
                d);
    };
    basis.UeberlagereBalkenErgebnisse = [](const FemTeile& t, Diagnosen& d) {
        UeberlagereBalkenErgebnisse(t.Eingabe, t.Netz, t.Ergebnisse, d);
    };
    return basis;
}

}  // namespace fem::postproc
