#pragma once
// The averaged support reaction along one support line: the one averaging of
// the nodal support forces that the result pictures, the report's averaged
// support reactions, the results chapter and the section tables all use, so
// that a line shows the same averaged values wherever it appears.
//
// Inputs: a support-line record (its FE nodes ordered along the line, its
// length L in m, its averaging form and the number of support lines that share
// its first and last node) and the nodal values v_i of one component and case
// (support force Az in kN, support moments Rx, Ry in kNm).
//
// Weighted sum S = Σ v_i / w_i with w_0 = AnzAnfang and w_last = AnzEnde (a
// corner node shared by two lines enters each with half its value; a count
// below 1 counts as 1, the line always meets its own end) and w_i = 1 inside.
// Per-metre value along the line (kN/m, kNm/m), by form:
//   1 constant:   S / L over the whole length;
//   2 trapezoid:  rises from 0 over the first quarter to the peak
//                 1.3333333 · S / L, level over the middle half, falls over
//                 the last quarter;
//   3 triangle:   rises from 0 to the peak 2 · S / L at mid-length, falls to
//                 0 at the end.
// The shape is one continuous function of the position s (0 ≤ s ≤ L) along
// the line. A line of no length, or a form other than 1, 2 or 3, has no
// average (gueltig false): callers show nothing for it.

#include <span>
#include <vector>

#include "model/kelf_lager_linie.h"

class CKelfData;

namespace kelf::grafik {

// Form factor of the peak over the mean S / L: 1, 1.3333333 or 2; 0 for an unknown form.
double Spitzenfaktor(int mittelungstyp);

struct GemittelteReaktion {
    bool gueltig = false;
    int form = 1;
    double laenge = 0.0;  // m
    double summe = 0.0;   // weighted sum S, kN or kNm
    double spitze = 0.0;  // peak of the per-metre shape, kN/m or kNm/m

    // Per-metre value at the position s (m from the line's first node); 0 outside 0 … L.
    double WertBei(double s) const;
    // The same at the relative position t = s / L.
    double WertBeiAnteil(double t) const { return WertBei(t * laenge); }
};

// From the values of the line's nodes in line order (one per entry of Knotendaten).
GemittelteReaktion Mittele(const CKelfLagerLinie& linie, std::span<const double> knotenwerte);

// The same for a line of the model's mesh. Along an interior supported line the mesh splits a node
// into one copy per side; the copies share one node's degrees of freedom and each carries that
// node's whole support force. Each place of the line therefore counts once: a copy at a place
// counted before adds nothing, and the weights 1/AnzAnfang and 1/AnzEnde go to the place at the
// line's first and last node, however many copies stand there. Copies are told by their place.
GemittelteReaktion Mittele(const CKelfData& model, const CKelfLagerLinie& linie,
                           std::span<const double> knotenwerte);

// From the model's result array: component `komponente` (8, 9 or 10) of the line's nodes in case
// slot `fall`, each place once as above.
GemittelteReaktion Mittele(const CKelfData& model, const CKelfLagerLinie& linie, int fall, int komponente);

// The values of the line's nodes taken from per-node values of the whole mesh (index = FE node);
// a node outside the array counts 0.
std::vector<double> LinienKnotenwerte(const CKelfLagerLinie& linie, std::span<const double> alleKnoten);

}  // namespace kelf::grafik
