// Reference objects of the geometry kernel, built when the module loads and
// read-only afterwards: the origin, the null line, the three coordinate planes
// through the origin and the degenerate null plane.
#pragma once

#include "foundation/geometry/geo_line.h"
#include "foundation/geometry/geo_plane.h"
#include "foundation/geometry/geo_point.h"

extern const CGeoPoint theGeoOrigin;
// From the origin to the origin: null direction.
extern const CGeoLine theGeoNullLine;
// Kind 0: axes (1,0,0) and (0,1,0); the plane of the kernel's polar angles.
extern const CGeoPlane theGeoPlaneXY;
// Kind 1: axes (0,0,1) and (1,0,0).
extern const CGeoPlane theGeoPlaneZX;
// Kind 2: axes (0,1,0) and (0,0,1).
extern const CGeoPlane theGeoPlaneYZ;
// Through three copies of the origin: all axes null, degenerate.
extern const CGeoPlane theGeoNullPlane;
