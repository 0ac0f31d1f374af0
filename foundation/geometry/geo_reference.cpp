#include "foundation/geometry/geo_reference.h"

// Built from literals only, so that no reference object depends on another
// being initialised first.
const CGeoPoint theGeoOrigin(0.0, 0.0, 0.0);
const CGeoLine theGeoNullLine(CGeoPoint(0.0, 0.0, 0.0), CGeoPoint(0.0, 0.0, 0.0));
const CGeoPlane theGeoPlaneXY(0, CGeoPoint(0.0, 0.0, 0.0));
const CGeoPlane theGeoPlaneZX(1, CGeoPoint(0.0, 0.0, 0.0));
const CGeoPlane theGeoPlaneYZ(2, CGeoPoint(0.0, 0.0, 0.0));
const CGeoPlane theGeoNullPlane(CGeoPoint(0.0, 0.0, 0.0), CGeoPoint(0.0, 0.0, 0.0), CGeoPoint(0.0, 0.0, 0.0));
