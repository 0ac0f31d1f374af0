#pragma once
// The beam elements of one calculation: one two-node element per pair of consecutive nodes of
// every beam line (BalkenLinie, in the order of the beam design/result records
// CKelfErgebnisse::BalkenErgebnisse; the nodes from CKelfNetz::BalkenKnotenAn), counted over all
// lines (the first line's elements first). This running count is the index the temperature loads
// use.
//
// What the FE driver does with it, once per run:
//   auto balken = BalkenElementeAufstellen(eingabe, netz, linien);  // after the beam set-up
//   if (balken.NetzFehler) → abort ("mesh faulty"); show every text of balken.Meldungen;
//   for every element e with e.Aktiv: assemble e.Steifigkeit (21 packed values, upper triangle row
//   by row) with BalkenLokalisierung(e); keep e.Temperatur as its unit temperature vector.
// and per load case or combination, after the solution u (3 values per DOF node):
//   BalkenRueckrechnung(ergebnisse, linien, balken.Elemente, u, slot, dTBalken);
// where dTBalken holds the temperature difference of every beam element in that case (empty when
// the case has no temperature loads).
//
// Units as the element: m, kN, kNm; the lines carry moduli × 1000 and the height in m.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fem/beam/balken_element.h"
#include "fem/beam/balken_linie.h"
#include "model/kelf_eingabe.h"
#include "model/kelf_ergebnisse.h"
#include "model/kelf_netz.h"

namespace fem {

struct BalkenElement {
    std::size_t Balken = 0;    // index of the line (and of its record in BalkenErgebnisse)
    std::size_t Position = 0;  // the element joins the line's nodes Position and Position + 1
    int DofA = 0, DofB = 0;    // DOF nodes of its two nodes
    double ax = 0.0, ay = 0.0, bx = 0.0, by = 0.0;  // end points, m
    bool Torsion = false;
    bool Aktiv = false;           // stiffness and temperature vector formed (not degenerate)
    BalkenGepackt Steifigkeit{};  // global stiffness, packed
    BalkenVektor Temperatur{};    // global load vector for ΔT = 1 K (bottom minus top)
};

struct BalkenAufstellung {
    std::vector<BalkenElement> Elemente;
    // One translated text per skipped element of zero length, naming the beam and its line.
    std::vector<std::string> Meldungen;
    // A node of a record lies outside the mesh; no elements are formed then.
    bool NetzFehler = false;
};

// The elements of the beam lines `linien` on the nodes of `netz`; `eingabe` names the beam of a
// skipped element.
BalkenAufstellung BalkenElementeAufstellen(const CKelfEingabe& eingabe, const CKelfNetz& netz,
                                           std::span<const BalkenLinie> linien);

// Equation numbers (from 1) of the element's six DOFs: 3·Dof + j + 1.
std::array<std::int32_t, 6> BalkenLokalisierung(const BalkenElement& e);

// Recovers every element's end forces for result slot `slot` and writes them into the beam
// records (SpeichereBalkenErgebnisse), line i into record i; `elemente` as
// BalkenElementeAufstellen made them from `linien`, each line's elements together and all of them.
// `u`: the solution, three values per DOF node; `dT`: one temperature difference per element of
// `elemente` or empty. Inactive elements are skipped.
void BalkenRueckrechnung(CKelfErgebnisse& ergebnisse, std::span<const BalkenLinie> linien,
                         std::span<const BalkenElement> elemente, std::span<const double> u, int slot,
                         std::span<const double> dT);

}  // namespace fem
