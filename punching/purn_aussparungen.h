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
#include <span>
#include <string>
#include <vector>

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

// The part of a control perimeter that an opening near the column makes ineffective, as
// EN 1992-1-1 6.4.2(3) and DIN 1045-1 draw it: the perimeter between the two tangents from the
// column centre to the opening's outline. Of a rectangular opening, l1 is its side across the line
// from the column (parallel to the column face it lies before) and l2 its side along that line;
// when l1 > l2 the tangents run to a width of √(l1·l2) about the opening's middle instead of l1.
// A circular opening has l1 = l2 = its diameter. Angles in radians in the perimeter's plan frame
// (x to the right, y downwards: the opening's Yaus, which points up, is negated).
struct AussparungsSektor {
    int index = 0;              // opening slot
    double mitte = 0.0;         // direction of the sector's middle
    double halb = 0.0;          // half its opening angle (below π)
    double l1 = 0.0, l2 = 0.0;  // cm
    double breite = 0.0;        // width the tangents run to: l1, or √(l1·l2) when l1 > l2 (cm)
    // Where the two tangents touch the opening (the ends of that width for l1 > l2), cm in the plan
    // frame: [0] on the bound at mitte − halb, [1] at mitte + halb.
    std::array<PurnPunkt, 2> beruehrung{};
};
// The sectors of the openings RechneAussparungen found within reach (werte.winkelAus not 0).
std::vector<AussparungsSektor> AussparungsSektoren(const CPurnDaten& fall);
// Whether the direction `phi` (radians, plan frame) from the column centre lies in one of the sectors.
bool ImAussparungsSektor(double phi, std::span<const AussparungsSektor> sektoren);
// Length of the stored perimeter inside any of the sectors (cm).
double UmfangInSektoren(const Rundschnitt& ukr, std::span<const AussparungsSektor> sektoren);
