#pragma once
// Critical perimeters around the column of a punching case (lengths cm, areas
// cm², angles degrees; plan coordinates x to the right, y downwards as in the
// pictures, the column centre at the origin; "oben" is the side of negative y).
//
// KritRundschnitt computes the length of the control perimeter at a × hm from
// the column face (a ≤ 0: the code's critical perimeter at Abstandsfaktor × hm)
// for the column type, the design code, free slab edges, a column-head
// strengthening and nearby openings, and leaves its pieces (werte.ukr), the
// free-side flags, the loaded area Aload and, on request, the area Acrit in
// the working record. A case that fails PruefeEingaben gets no perimeter: the
// status says why and the length is 0. A perimeter entirely hidden by
// openings is 0.01 cm, never less.
//
// Near a free edge the perimeter runs straight to the edge, unless that gives
// a longer perimeter than the one of the column without the edge (the edge is
// then too far away to matter). SIA 262 edge and corner columns: around their
// reduced loaded area on the slab side only (see SiaRandStuecke).
//
// Acrit as the report prints it: for a circular perimeter the area inside it,
// column included; for pieces the area between the column and the perimeter
// (plus Aload for a wall corner under DIN 1045-1, EC2 and EC2 with the German
// annex). UmschlosseneFlaeche gives the area the perimeter and the free edges
// enclose with the loaded area counted once, for every shape: soil pressure
// deductions use it.

#include "punching/purn_daten.h"
#include "punching/purn_status.h"

struct PurnUmfang {
    PurnStatus status;
    double u = 0.0;  // cm
};

// `auflagerkraft` (kN) is used by SIA 262 only.
PurnUmfang KritRundschnitt(CPurnDaten& fall, double auflagerkraft, double a, bool mitFlaeche);

// The legs of a wall corner (Fall 7) or wall end (Fall 8) under design code `norm`: how far the loaded
// area reaches along each wall from its outer corner or its end face, in cm (h the effective depth, d the
// wall's thickness). DIN 1045-1 and EC2 with the German annex: corner max(min(2.8·h, d), min(1.4·h, 2·d)),
// end min(1.4·h, d); every other code min(2.8·h, 2·d). The loaded area is that length times the
// thickness along each wall; the perimeters run around it on the slab's side. NaN for other types.
double WandSchenkel(int norm, int fall, double h, double d);

// Length of a stored perimeter: arcs by their angle and radius, straight parts
// by their length, quarter circles as π/2 × radius.
double UkrLaenge(const Rundschnitt& ukr);
// Area of a stored perimeter as KritRundschnitt's Acrit (see above).
double UkrFlaeche(const Rundschnitt& ukr);
// The area enclosed by the perimeter (and the free edges where it ends there),
// the loaded area counted once.
double UmschlosseneFlaeche(const Rundschnitt& ukr);

// SIA 262: area of the column A_c and the reduced loaded area A_r = 10 ×
// force / fcd (A_c / 4 without a force, never above A_c), with the reduced
// sides b (along Bst) and d (along Dst) in cm. Circular edge and corner
// columns: the segment of the circle cut off by a chord whose central angle θ
// is the smallest multiple of 0.1° that exceeds A_r; b is its height and d its
// chord, θ is kept for the picture's arc. Interior circular columns keep no
// reduced sides.
struct SiaFlaeche {
    double ac = 0.0;
    double ar = 0.0;
    double b = 0.0;
    double d = 0.0;
    double theta = 0.0;  // degrees
};
SiaFlaeche StuetzeSia262(const CPurnDaten& fall, double auflagerkraft);
