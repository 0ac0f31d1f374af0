#pragma once
// Equivalent rectangle of the slab outline for the bedding modulus from layered
// soil: the rectangle with the same area and the same ratio of principal second
// moments as the plates (holes subtracted). For a rectangle b × l with
// I_min = l·b³/12 and I_max = b·l³/12:  b = √(A·√(I_min/I_max)), l = A / b.
//
// Area, centroid and second moments come from the outlines (the chain of each
// region's boundary lines, point coordinates in m); plates count positive,
// holes negative, whatever the direction of their outline.

#include <optional>
#include <string_view>
#include <vector>

#include "model/kelf_geometrie.h"
#include "model/results/fem_diagnose.h"

class CKelfEingabe;
struct CKelfRegion;

namespace bedding {

struct ErsatzRechteck {
    double Breite = 0.0;   // b, the smaller side, m
    double Laenge = 0.0;   // l, the larger side, m
    double Flaeche = 0.0;  // b·l = net area of the plates, m²
    double xs = 0.0;       // centroid of the net area, m
    double ys = 0.0;
};

// Area and second moments of one closed polygon (vertex list without repeating
// the first), about its own centroid. Area positive for any orientation.
struct PolygonWerte {
    double A = 0.0;
    double xc = 0.0, yc = 0.0;
    double Ix = 0.0, Iy = 0.0, Ixy = 0.0;  // ∫y², ∫x², ∫xy about the centroid
};
using Eckpunkt = kelf::Ecke;
PolygonWerte PolygonMomente(const std::vector<Eckpunkt>& ecken);

// Over every region of the input, or, with a plate list (the value set's
// "RegionsListe"), over those plates and their holes. Nothing (after the
// message "Keine Flächen vorhanden. Berechnung nicht möglich!") for an input
// without regions, and nothing (with a message) when the net area or a
// principal moment does not come out above 0. The messages are added to `meldungen`.
std::optional<ErsatzRechteck> CalcErsatzRechteck(const CKelfEingabe& eingabe, std::string_view plattenListe,
                                                 fem::Diagnosen& meldungen);

}  // namespace bedding
