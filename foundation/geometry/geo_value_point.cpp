/*
 * Extends the point's comparison, setters and binary transfer by a fourth number w, with the
 * coordinate part of comparing and setting left to CGeoPoint.
 */
#include "foundation/geometry/geo_value_point.h"

#include <cmath>

#include "foundation/geometry/geo_binary.h"

bool CGeoValuePoint::operator==(const CGeoValuePoint& p) const {
    return CGeoPoint::operator==(p) && std::fabs(w - p.w) <= GEO_TOL;
}

CGeoValuePoint& CGeoValuePoint::Set(double nx, double ny, double nz, double nw) {
    CGeoPoint::Set(nx, ny, nz);
    w = nw;
    return *this;
}

CGeoValuePoint& CGeoValuePoint::Set(const double xyz[3], double nw) {
    return Set(xyz[0], xyz[1], xyz[2], nw);
}

CGeoValuePoint& CGeoValuePoint::Set(const CGeoPoint& p, double nw) {
    return Set(p.x, p.y, p.z, nw);
}

int CGeoValuePoint::ReadFields(CGeoInput& in) {
    double v[4];
    // The order x, y, z, w must match WriteFields; a failed read changes neither the coordinates
    // nor w.
    if (!in.ReadDoubles(v, 4)) return 0;
    Set(v[0], v[1], v[2], v[3]);
    return 1;
}

int CGeoValuePoint::WriteFields(CGeoOutput& out) const {
    const double v[4] = {x, y, z, w};
    return out.WriteDoubles(v, 4) ? 1 : 0;
}
