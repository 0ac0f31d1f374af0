#pragma once
// What the steps after the finite-element solution share: the limit on load cases, the solution
// path of an input, which case slots were solved, and the messages of the steps.
//
// Case slots of the slab result array: load case k in slot k − 1, combination entry k in slot
// LF + k (entry 0, slot LF, is the load-case extremum case), then the combination extremum case
// (LF + LK) and a spare slot. The linear path solves the load cases only; the iterative path also
// solves every combination entry from 1 on, each by itself.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/kelf_eingabe.h"
#include "model/kelf_ergebnisse.h"
#include "model/kelf_netz.h"
#include "model/lastfall_grenze.h"
#include "model/results/fem_diagnose.h"

namespace fem::postproc {

// Combination formulas address load cases 1 … 100 only.
inline constexpr int kMaxLastfaelle = kelf::kHoechsterLastfall;

// True for the iterative path: bedding with tension exclusion (BettungsID ≥ 2) or a torsionally
// soft slab.
bool IstIterativerPfad(const CKelfEingabe& eingabe);

// Slots the driver solved: the load cases, and on the iterative path also the combinations.
std::vector<int> GeloesteSlots(const CKelfEingabe& eingabe);

// True when the result array has storage and the dimensions of the input's cases and the mesh's
// nodes.
bool ErgebnisPasst(const CKelfEingabe& eingabe, const CKelfNetz& netz, const CKelfErgebnisse& ergebnisse);

// Slots of cases the iterative path could not solve (no active support, unstable): their results
// are 0.0 and stay out of every design and envelope. Empty on the linear path.
using UngueltigerSlot = std::function<bool(int slot)>;

// Translated text (class name Kelf_Fem_Berechnen).
std::string NachlaufText(std::string_view text);
// printf-style filling with one int (the texts carry no floating-point values, so no locale).
std::string NachlaufFormat(const std::string& format, int a);

// The refusal of more than 100 load cases, before anything is solved: adds "Es dürfen max. 100
// Lastfälle definiert werden! Bitte Anzahl der Lastfälle reduzieren." to `meldungen` and returns
// false when the input has more than 100 load cases; true (no message) otherwise. The calculation
// must stop and report itself as not done on false.
bool PruefeLastfallGrenze(const CKelfEingabe& eingabe, Diagnosen& meldungen);

}  // namespace fem::postproc
