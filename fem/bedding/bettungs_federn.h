#pragma once
// Node springs of the elastic bedding (Winkler springs), built before the
// plate is assembled.
//
// Every element of a bedded plate spreads its bedding force ks·A onto its four
// corners with the interpolation weights of its centroid:
//   KnotenFedern[k] += ks · w_k · A      (kN/m, ks in kN/m³, A in m²)
// The weights sum to 1, so the springs of a plate sum to ks times its area.
// KnotenBettungsziffer[k] is the modulus that the node's spring stands for:
//   KnotenFedern[k] / Σ w_k·A   over the bedded elements at the node,
// so that the soil pressure p = KnotenBettungsziffer · w is the spring force per
// tributary area; where one modulus acts it is that modulus, at the border of
// two it is their area-weighted mean. 0.0 where no bedded plate reaches.
//
// The elements as meshed carry the springs (their corners own the degrees of
// freedom); a node split off along a line support gets no spring of its own and
// shows the modulus of its DOF node.
//
// A plate belongs to one value set: a plate that a later set lists again is
// refused there (with a message) and keeps the springs of the first set.

#include "model/kelf_eingabe.h"
#include "model/kelf_netz.h"
#include "model/results/fem_diagnose.h"

namespace bedding {

// Sizes both node arrays of the mesh to its node count and fills them from the
// input's value sets. False when a plate was listed in more than one value set
// or a set has a negative modulus (each added to `meldungen`; the set is left
// out for that plate); the arrays are filled from the remaining sets either way.
bool SetzeBettungsFedern(const CKelfEingabe& eingabe, CKelfNetz& netz, fem::Diagnosen& meldungen);

}  // namespace bedding
