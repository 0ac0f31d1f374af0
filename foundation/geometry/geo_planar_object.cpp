/*
 * Default answers for a figure without a border: no hits, with output arguments left untouched.
 */
#include "foundation/geometry/geo_planar_object.h"

int CGeoPlanarObject::IsOnBorder(const CGeoPoint&, double*, int) const {
    return 0;
}

int CGeoPlanarObject::IntersectLine(const CGeoLine&, CGeoPointArray&) const {
    return 0;
}

int CGeoPlanarObject::Contains(const CGeoPoint&) const {
    return 0;
}
