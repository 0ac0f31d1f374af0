#pragma once
// ZeichneSituation: the plan of one punching point after its check, into a
// picture of integer logical units with y downwards (the report's picture is
// 240 × 240 with a margin of 5): the slab disc around the column, free edges,
// the column or wall with its column-head strengthening, the critical
// perimeter (grey) and the outer perimeter of the check (red), openings with
// the rays that bound the part of the perimeter they hide, and under SIA 262
// the reduced loaded area.
//
// World lengths are cm in the column's frame (x along Dst to the right, y
// along Bst downwards; opening centres Yaus upwards). The world shown is 12·hm
// wide (24·hm with a column-head strengthening), wider where the column or
// wall, its head, its stud rails, a perimeter or an opening reaches farther
// from the centre: then twice that reach plus one hm on each side, so that
// all of them stand whole in the picture. Scale s = BildSkala of it, every
// length is Runde(length/s). Later items cover earlier ones. Each opening is
// named "Aussparung N" (N its row in the report's table of openings).
//
// A case that cannot be calculated (hm ≤ 0, or any input the perimeter
// refuses) is not drawn: the status says why and nothing reaches the target.
// The record's calculation values are the same after the drawing as before.
// An opening whose rays have no defined end points is drawn without rays.
//
// Stud rails (`IbTyp` 3), blue: as many as the arrangement chosen within the
// column type's family, each `ls` long (1.5 × the larger column side before
// the stud-rail design ran); around circular columns radially at equal
// angles, around rectangular columns and walls from the middles of equal
// parts of the faces and diagonally from corners (families A, B: every face
// and corner; D: not the face at the free edge or, for a wall end, where the
// wall goes on, nor its corners; F: the two faces towards the slab and their
// corner).

#include <vector>

#include "punching/purn_daten.h"
#include "punching/purn_status.h"
#include "punching/purn_zeichenflaeche.h"

PurnStatus ZeichneSituation(IPurnZeichenflaeche* ziel, CPurnDaten& fall, int left, int top, int right,
                            int bottom, int rand);

// The points of a circular perimeter as the picture draws it, relative to the
// picture centre: with `sektor` the centre first, the arc start, every whole
// degree after it up to the end angle, and the centre again; without, the
// start and the whole degrees (a full circle: 361 points).
struct PurnBogenKette {
    std::vector<PurnBildPunkt> punkte;
};
PurnBogenKette BogenKette(double radius, double startGrad, double endGrad, bool sektor);
