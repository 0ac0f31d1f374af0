#pragma once
// FemTeile: the parts of a slab position that one calculation works on. The input and the
// position's load-combination settings are read only; the mesh and the results are made anew
// from them. Whoever runs the calculation owns the parts; the calculation keeps no reference to
// them beyond the run.

#include <span>

#include "common/loadcomb/lk_data.h"
#include "fem/beam/balken_linie.h"
#include "model/kelf_eingabe.h"
#include "model/kelf_ergebnisse.h"
#include "model/kelf_netz.h"

namespace fem {

struct FemTeile {
    const CKelfEingabe& Eingabe;
    const CLKData& LKDaten;  // the actions the support-line envelope sums
    CKelfNetz& Netz;
    CKelfErgebnisse& Ergebnisse;
    // The beam lines as the beam set-up read them from the input, one per beam record of
    // `Ergebnisse` and in its order; none without beams.
    std::span<const BalkenLinie> Balken = {};
};

}  // namespace fem
