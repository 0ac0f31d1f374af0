#pragma once
// The openings near a punching point, searched in the slab geometry: holes of
// the model and gaps that the plates leave free without a hole (closed
// contours of free edges other than the slab's outer boundary).
//
// Units: model coordinates m; searchBase cm (six times the plate thickness);
// the record's openings cm, relative to the point.
//
// An opening counts when its outline passes closer than searchBase/100 m (six
// plate thicknesses) to the point: at a corner, or along an edge (a long hole
// beside a column whose corners lie farther away weakens the perimeter all the
// same). An outline that is a rectangle parallel to the axes is stored as that
// rectangle; any other as a square of the same area: side s = √A, one corner
// on the nearest corner, the centre half a side towards the opening's
// centroid. Up to five openings; each further one is reported by its number (a
// hole's region number, a gap's first line).
// Areas and lengths come from the point coordinates, never from stored copies.

#include "punching/modell/durchstanz_meldungen.h"

class CKelfEingabe;
class CPurnDaten;

namespace kelf::durchstanz {

// Replaces the openings of `fall` by those found around (x, y). Free edges
// that do not close into contours end the search for gaps with a message;
// the holes found before stay.
void FindAussparungen(const CKelfEingabe& eingabe, CPurnDaten& fall, double x, double y, double searchBase,
                      Meldungen& meldungen);

}  // namespace kelf::durchstanz
