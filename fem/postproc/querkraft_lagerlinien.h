#pragma once
// Design shear force next to line supports.
//
// For each side of every support line that carries a plate, a line parallel to the support line
// at the plate thickness d bounds a strip. Every node inside the strip gets as design shear force
// (component 7, kN/m) the resultant shear force (component 6) interpolated on the parallel line,
// when that is smaller: the shear is taken as constant across the strip and linear along it
// between the points where the parallel line crosses the element edges.
//
// Geometry in m; angles in radians from the x axis, counter-clockwise. The right side of a
// support line (from its first to its last node) is the side of the right-hand normal
// (sin φ, −cos φ).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/kelf_eingabe.h"
#include "model/kelf_ergebnisse.h"
#include "model/kelf_netz.h"

namespace fem::postproc {

// One side of one support line: its parallel line, the points where the parallel line crosses
// element edges (with the crossed edge), and the elements that overlap its strip.
struct CFemLinie {
    std::vector<int> PunktIndex;    // per point, its position when it was recorded
    std::vector<int> Elemente;      // positions in the mesh's element array
    std::vector<int> KanteKnotenA;  // per point, first node of the crossed edge
    std::vector<int> KanteKnotenB;  // per point, second node of the crossed edge
    std::vector<double> PunktX, PunktY;
    std::vector<double> Abstand;  // per point, distance along the parallel line (after SortPunkte)
    std::vector<double>
        ElementAbstand;    // per point, distance of the finding element's centroid from the strip's
    int LinienNummer = 0;  // the support line's number, negated for the left side
    int Aktiv = 1;         // 1 when a plate lies on this side
    int StartKnoten = 0, EndKnoten = 0;  // nodes giving the direction of this side
    double LinienLaenge = 0.0;           // m
    double Versatz = 0.0;                // offset of the parallel line = plate thickness, m
    double Winkel = 0.0;                 // polar angle of the support line, rad

    void Clear() { *this = CFemLinie{}; }
    int AnzahlPunkte() const { return static_cast<int>(PunktX.size()); }

    // Records a crossing at (x, y) of the edge knotenA → knotenB, found by the element with centroid
    // (cx, cy); (sx, sy) is the strip centroid. A point within 1e-5 m in x and y of a recorded one
    // replaces its edge only when the finding element lies nearer to the strip.
    void AddPunkt(double x, double y, int knotenA, int knotenB, double cx, double cy, double sx, double sy);
    // Orders the points by their parameter on the line (ax, ay) → (ex, ey), Abstand = t · LinienLaenge.
    // Points at one distance keep their order. Elemente and ElementAbstand stay as they are.
    void SortPunkte(double ax, double ay, double ex, double ey);

private:
    // Recorded points by raster cell (cells wider than the matching distance, so that a match lies
    // in one of the nine cells around a point): the search of AddPunkt without a pass over all.
    std::unordered_map<std::uint64_t, std::vector<int>> raster_;
};

// Stage 1: the two records (right side first) of every support-line record of the mesh with at
// least two nodes, in array order; an inactive side is listed too.
std::vector<CFemLinie> BildeFemLinien(const CKelfEingabe& eingabe, const CKelfNetz& netz);

// Component 7 of node `knoten` in every solved case := the shear on the parallel line between the
// points i − 1 and i of `linie`, weighted by the node's weights in the cell (corners Q0, Q1, F1, F0),
// when that is not above the present value.
void KorrigiereQuerkraftKnoten(const CFemLinie& linie, int i, int knoten, const double gewichte[4],
                               const CKelfEingabe& eingabe, const CKelfNetz& netz,
                               CKelfErgebnisse& ergebnisse);

// The whole step: stage 1, then every node inside a strip cell is corrected by the first record
// (in order) whose cell holds it, once. Solved cases are the load cases, and on the iterative path
// also the combinations (which there are solved by themselves and are not superposed from the
// reduced load cases). Changes component 7 only.
void RechneQuerkraftLagerlinien(const CKelfEingabe& eingabe, const CKelfNetz& netz,
                                CKelfErgebnisse& ergebnisse);

}  // namespace fem::postproc
