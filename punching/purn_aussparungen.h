#pragma once
// Openings near the column (lengths cm, angles degrees, areas cm²; opening
// centres relative to the column centre).
//
// RechneAussparungen decides which openings of the case lie within reach of the
// column, how much of the critical perimeter each hides (the angle it covers
// seen from the column centre) and their area; it stores the per-opening angles
// in werte.winkelAus and sets Sal (Σ angles), Slf (perimeter length lost) and
// Fehlf (Σ areas within reach) as plain numbers. The reach is tested on the true
// distance from the column centre to the opening. A circle of radius R whose
// centre lies at distance r from the column centre hides 2·asin(R/r); a
// rectangle hides the largest angle between two of its corners outside the
// column. An opening whose angle is undefined (the column centre inside it, or
// a rectangle with fewer than two corners outside the column) is invalid
// input: the status says so and the sums are 0.

#include <array>

#include "punching/purn_daten.h"
#include "punching/purn_status.h"

struct AussparungsSummen {
    double winkel = 0.0;   // Σα
    double laenge = 0.0;   // Δu
    double flaeche = 0.0;  // ΣA
};

PurnStatus RechneAussparungen(CPurnDaten& fall, AussparungsSummen& summen);

// The largest angle (degrees) seen from the column centre between two corners
// of the rectangle x1..x2 × y1..y2 that lie outside the column (|x| ≥ hx or
// |y| ≥ hy); writes the x coordinates of the two corners to `xPaar` and their y
// coordinates to `yPaar`. 0, with both pairs untouched, when fewer than two
// corners count. Of equal angles the first pair in corner order wins.
double MaxEckenWinkel(std::array<double, 2>& xPaar, std::array<double, 2>& yPaar, double x1, double y1,
                      double x2, double y2, double hx, double hy);

// Half extents of the column (or wall end) in x and y, by column type.
struct Halbmasse {
    double hx = 0.0;
    double hy = 0.0;
};
Halbmasse StuetzenHalbmasse(const CPurnDaten& fall);

// Radius of the circle of equal area around which openings and their lost
// length are measured: half the diameter of a circular column, 0.5·√(Bst·Dst)
// otherwise.
double ErsatzRadius(const CPurnDaten& fall);

// Why opening `i` of the case has no defined angle; empty when it has one.
std::string AussparungUngueltig(const CPurnDaten& fall, int i);
// What the engineer does about a stored opening the check refuses: the openings come from the slab's
// holes, so the holes are checked and the point chosen again, which searches them anew.
std::string AussparungNeuBestimmen();
