// CGeoValuePoint: a position (x, y, z) with a fourth number w, for contours the
// bulge of the segment to the next vertex. Equality takes all four values within
// GEO_TOL. The binary form is x, y, z, w (32 bytes).
#pragma once

#include <vector>

#include "foundation/geometry/geo_point.h"

class CGeoValuePoint : public CGeoPoint {
public:
    CGeoValuePoint() : CGeoPoint(GEO_VALUEPOINT, 0.0, 0.0, 0.0) {}
    CGeoValuePoint(double x, double y, double z, double w) : CGeoPoint(GEO_VALUEPOINT, x, y, z), w(w) {}
    CGeoValuePoint(const double xyz[3], double w) : CGeoPoint(GEO_VALUEPOINT, xyz[0], xyz[1], xyz[2]), w(w) {}
    CGeoValuePoint(const CGeoPoint& p, double w) : CGeoPoint(GEO_VALUEPOINT, p.x, p.y, p.z), w(w) {}
    CGeoValuePoint(const CGeoValuePoint& p) : CGeoPoint(GEO_VALUEPOINT, p.x, p.y, p.z), w(p.w) {}

    CGeoValuePoint& operator=(const CGeoValuePoint& p) {
        CGeoPoint::operator=(p);
        w = p.w;
        return *this;
    }

    bool operator==(const CGeoValuePoint& p) const;
    bool operator!=(const CGeoValuePoint& p) const { return !(*this == p); }

    // On x, y, z only; w is kept.
    CGeoValuePoint& operator+=(const CGeoPoint& p) {
        CGeoPoint::operator+=(p);
        return *this;
    }
    CGeoValuePoint& operator-=(const CGeoPoint& p) {
        CGeoPoint::operator-=(p);
        return *this;
    }
    CGeoValuePoint operator+(const CGeoPoint& p) const {
        return CGeoValuePoint(x + p.x, y + p.y, z + p.z, w);
    }
    CGeoValuePoint operator-(const CGeoPoint& p) const {
        return CGeoValuePoint(x - p.x, y - p.y, z - p.z, w);
    }

    using CGeoPoint::Set;
    CGeoValuePoint& Set(double nx, double ny, double nz, double nw);
    CGeoValuePoint& Set(const double xyz[3], double nw);
    CGeoValuePoint& Set(const CGeoPoint& p, double nw);

    std::size_t GetBinarySize() const override { return 32; }

    double w = 0.0;

protected:
    int ReadFields(CGeoInput& in) override;
    int WriteFields(CGeoOutput& out) const override;
};

using CGeoValuePointArray = std::vector<CGeoValuePoint>;
